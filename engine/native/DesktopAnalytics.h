#pragma once
// Desktop stand-in of the native analytics manager "com.dravik.thinking.ThinkingManager":
// the static "instance" gives its single object, and every report becomes one JSON line in
// analytics.jsonl of the data folder, written and flushed before the call returns, so a crash
// loses no report.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/native/NativeValue.h"

namespace engine {

class DesktopAnalytics : public NativeObject {
public:
    static constexpr const char* kClassName = "com.dravik.thinking.ThinkingManager";
    static constexpr const char* kFileName = "analytics.jsonl";
    // Adds the class to the native bridge.
    static void Register();

    // One line: "kind" (pageview, show, click, task), "page", "container" and "action" (not for a
    // page view), "status" (task only) and "args", the parameter text exactly as sent.
    // Null when the method or its arguments are not a report's.
    static nlohmann::json Line(const std::string& method, const NativeArgs& args);

    NativeValue Call(const std::string& method, const NativeArgs& args) override;
    // The file the reports go to: analytics.jsonl in the data folder.
    static std::filesystem::path FilePath();
};

}  // namespace engine
