#include "src/ads/SDKManager.h"

#include "engine/platform/Log.h"

// The analytics half of the facade.
namespace ZemraGame {

void SDKManager::LogPageViewBeginEventWithPage() {
    Report("pageview", "loding", "", "", nullptr);
}

void SDKManager::LogShowEventWithPage(const std::string& page, const std::string& container,
                                      const std::string& action, const AnalyticsArgs& args) {
    Report("show", page, container, action, args);
}

void SDKManager::LogClickEventWithPage(const std::string& page, const std::string& container,
                                       const std::string& action, const AnalyticsArgs& args) {
    Report("click", page, container, action, args);
}

void SDKManager::LogTaskEventWithPageNew(const std::string& page, const std::string& container,
                                         const std::string& action, bool, const AnalyticsArgs& args) {
    Report("task", page, container, action, args);
}

void SDKManager::Report(const char* kind, const std::string& page, const std::string& container,
                        const std::string& action, const AnalyticsArgs& args) {
    engine::Log::Debug(std::string("analytics ") + kind + " " + page + "/" + container + "/" + action + " " +
                       (args.is_null() ? std::string() : args.dump()));
}

}  // namespace ZemraGame
