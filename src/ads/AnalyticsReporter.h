#pragma once
// The static wrapper over the native analytics manager "com.dravik.thinking.ThinkingManager".
// Its object comes from the class's static "instance", fetched on first use; without it every
// report is dropped. Main thread only; each report is one synchronous native call.
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/native/NativeValue.h"

namespace Brindle {

class AnalyticsReporter {
public:
    static constexpr const char* kManagerClass = "com.dravik.thinking.ThinkingManager";

    // `args`: one object of text or whole-number values, a list of one such object, or null.
    static void LogShowEventWithPage(const std::string& page, const std::string& container,
                                     const std::string& action, const nlohmann::json& args);
    static void LogClickEventWithPage(const std::string& page, const std::string& container,
                                      const std::string& action, const nlohmann::json& args);
    static void LogTaskEventWithPageNew(const std::string& page, const std::string& container,
                                        const std::string& action, bool status, const nlohmann::json& args);
    static void LogPageViewBeginEventWithPage(const std::string& page, const nlohmann::json& args);

    // The manager's other reports; the game itself sends none of them.
    static void SetUserProperty(const std::string& key, const std::string& value);
    static void AddUserCounter(const std::string& key, int64_t amount);
    static void LogPurchaseEvent(const std::string& productId, const std::string& currency, double price);
    static std::string GetDistinctId();

    // Forgets the fetched manager, so the next report asks the class again (a manager
    // registered after the first report, tests).
    static void Rebind();

private:
    static void Send(const std::string& method, engine::NativeArgs args);
    static std::shared_ptr<engine::NativeObject>& Manager();
};

}  // namespace Brindle
