/*
 * Turns analytics calls that arrive by method name into JSON lines appended to a file in the data
 * folder. Register puts one shared object behind the bridge; callers fetch it with the static
 * "instance", and their calls then reach Call, which lets Line check and translate the arguments
 * before it writes the result. The object keeps no state between calls.
 */
#include "engine/native/DesktopAnalytics.h"

#include <array>
#include <fstream>
#include <memory>

#include "engine/native/NativeBridge.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// Arguments come in a fixed order: page, container, action, status, parameter text. The two flags
// say which of the middle ones a method carries, so a report that follows this order needs just a
// new table row.
struct ReportShape {
    const char* method;
    const char* kind;
    bool hasContainerAndAction;
    bool hasStatus;
};

constexpr std::array<ReportShape, 4> kReports{{
    {"logPageViewBeginEventWithPage", "pageview", false, false},
    {"logShowEventWithPage", "show", true, false},
    {"logClickEventWithPage", "click", true, false},
    {"logTaskEventWithPage", "task", true, true},
}};

// Null both for an index past the end and for a value of another type, so callers need one check.
// The pointer leads into args and is valid only as long as they are.
const std::string* Text(const NativeArgs& args, size_t index) {
    return index < args.size() ? std::get_if<std::string>(&args[index]) : nullptr;
}

}  // namespace

void DesktopAnalytics::Register() {
    // The registered function holds a share of the object, which keeps it alive while the class
    // stays registered.
    auto instance = std::make_shared<DesktopAnalytics>();
    NativeBridge::Instance().RegisterClass(
        kClassName, [instance](const std::string& method, const NativeArgs&) -> NativeValue {
            if (method == "instance") return std::static_pointer_cast<NativeObject>(instance);
            Log::Error(std::string("ThinkingManager has no static ") + method);
            return {};
        });
}

nlohmann::json DesktopAnalytics::Line(const std::string& method, const NativeArgs& args) {
    for (const ReportShape& shape : kReports) {
        if (method != shape.method) continue;
        // Page and parameter text are in each report, hence the 2: a page view takes 2 arguments,
        // a click 4, a task 5.
        const size_t count = 2 + (shape.hasContainerAndAction ? 2 : 0) + (shape.hasStatus ? 1 : 0);
        if (args.size() != count) return nullptr;
        size_t at = 0;
        nlohmann::json line = {{"kind", shape.kind}};
        const std::string* page = Text(args, at++);
        if (page == nullptr) return nullptr;
        line["page"] = *page;
        if (shape.hasContainerAndAction) {
            const std::string* container = Text(args, at++);
            const std::string* action = Text(args, at++);
            if (container == nullptr || action == nullptr) return nullptr;
            line["container"] = *container;
            line["action"] = *action;
        }
        if (shape.hasStatus) {
            // The count check above keeps this index in range. The type must match exactly: an
            // integer 1 is not taken as true, and the whole call is then no report.
            const bool* status = std::get_if<bool>(&args[at++]);
            if (status == nullptr) return nullptr;
            line["status"] = *status;
        }
        // Here at is the last index, 1 for a page view and 4 for a task.
        const std::string* text = Text(args, at);
        if (text == nullptr) return nullptr;
        line["args"] = *text;
        return line;
    }
    return nullptr;
}

std::filesystem::path DesktopAnalytics::FilePath() {
    return DataFolder::path() / kFileName;
}

NativeValue DesktopAnalytics::Call(const std::string& method, const NativeArgs& args) {
    const nlohmann::json line = Line(method, args);
    if (line.is_null()) {
        // The manager's other calls (user properties, counters, purchases) have no desktop use.
        Log::Debug("analytics sink ignores " + method);
        return {};
    }
    // Opened per report: the data folder may change (tests), and closing flushes the line.
    std::ofstream out(FilePath(), std::ios::app | std::ios::binary);
    // Indent -1 keeps the object on one line, and line breaks inside strings are escaped, so one
    // line is one report. With the replace handler invalid UTF-8 becomes a replacement character;
    // the default handler would throw.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out.flush();
    if (!out) Log::Warning("analytics sink cannot write " + FilePath().string());
    return {};
}

}  // namespace engine
