/*
 * Sends analytics reports to one native manager object, found on first use and then kept. Each
 * public report turns its JSON arguments into text, lines them up in the order the native method
 * takes them, and hands them to Send, which drops them when there is no manager. GetDistinctId is
 * the one call that reads an answer back.
 */
#include "src/ads/AnalyticsReporter.h"

#include <optional>

#include "engine/native/NativeBridge.h"
#include "src/ads/AnalyticsArgsWriter.h"

namespace Brindle {

namespace {

// Empty once fetched and found missing, so a missing manager is asked for only once.
std::optional<std::shared_ptr<engine::NativeObject>>& Fetched() {
    // Two levels of empty: no value means not asked yet, while a held null pointer means asked and
    // not found.
    static std::optional<std::shared_ptr<engine::NativeObject>> manager;
    return manager;
}

}  // namespace

// The reference points into the static above, so it must not be kept across Rebind, which destroys
// the pointer it refers to.
std::shared_ptr<engine::NativeObject>& AnalyticsReporter::Manager() {
    auto& fetched = Fetched();
    if (!fetched) {
        std::shared_ptr<engine::NativeObject> object;
        const engine::NativeValue value =
            engine::NativeBridge::Instance().Bind(kManagerClass).CallStatic("instance");
        // An answer of another type leaves the pointer null, which is stored all the same and ends
        // further lookups.
        if (auto* obj = std::get_if<std::shared_ptr<engine::NativeObject>>(&value)) object = *obj;
        fetched = std::move(object);
    }
    return *fetched;
}

void AnalyticsReporter::Rebind() {
    // Clears the outer level; storing a null pointer instead would read as "asked and not found"
    // and stop the next lookup.
    Fetched().reset();
}

// The arguments are built before this check, so a dropped report still pays for writing its JSON.
void AnalyticsReporter::Send(const std::string& method, engine::NativeArgs args) {
    const auto& manager = Manager();
    if (!manager) return;
    manager->Call(method, args);
}

void AnalyticsReporter::LogShowEventWithPage(const std::string& page, const std::string& container,
                                             const std::string& action, const nlohmann::json& args) {
    Send("logShowEventWithPage", {page, container, action, AnalyticsArgsWriter::Write(args)});
}

void AnalyticsReporter::LogClickEventWithPage(const std::string& page, const std::string& container,
                                              const std::string& action, const nlohmann::json& args) {
    Send("logClickEventWithPage", {page, container, action, AnalyticsArgsWriter::Write(args)});
}

void AnalyticsReporter::LogTaskEventWithPageNew(const std::string& page, const std::string& container,
                                                const std::string& action, bool status,
                                                const nlohmann::json& args) {
    // The native name has no "New", and the status sits between the action and the JSON text; a
    // changed order would no longer fit the native parameters.
    Send("logTaskEventWithPage", {page, container, action, status, AnalyticsArgsWriter::Write(args)});
}

void AnalyticsReporter::LogPageViewBeginEventWithPage(const std::string& page, const nlohmann::json& args) {
    Send("logPageViewBeginEventWithPage", {page, AnalyticsArgsWriter::Write(args)});
}

void AnalyticsReporter::SetUserProperty(const std::string& key, const std::string& value) {
    Send("setUserProperty", {key, value});
}

void AnalyticsReporter::AddUserCounter(const std::string& key, int64_t amount) {
    Send("addUserCounter", {key, amount});
}

void AnalyticsReporter::LogPurchaseEvent(const std::string& productId, const std::string& currency,
                                         double price) {
    Send("logPurchaseEvent", {productId, currency, price});
}

// Calls the manager directly because Send discards the answer. An empty result means no manager,
// an answer that is not text, or an empty id; the caller cannot tell which.
std::string AnalyticsReporter::GetDistinctId() {
    const auto& manager = Manager();
    if (!manager) return {};
    const engine::NativeValue value = manager->Call("getDistinctId", {});
    if (auto* id = std::get_if<std::string>(&value)) return *id;
    return {};
}

}  // namespace Brindle
