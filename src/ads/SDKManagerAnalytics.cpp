/*
 * Gives each report two destinations: first a readable line in the debug log, then the native
 * analytics wrapper. Since the log line comes first, it is there even when the wrapper drops the
 * report for want of a manager.
 */
#include "engine/platform/Log.h"
#include "src/ads/AnalyticsReporter.h"
#include "src/ads/SDKManager.h"

// The analytics half of the facade: every report goes unchanged to the analytics wrapper.
namespace ZemraGame {

namespace {

// Goes out as the page name in the reports, so changing the spelling would change the reported
// data.
constexpr const char* kLoadingPage = "loding";

}  // namespace

void SDKManager::LogPageViewBeginEventWithPage() {
    // With empty container and action the line reads "analytics pageview loding// ".
    Report("pageview", kLoadingPage, "", "", nullptr);
    Brindle::AnalyticsReporter::LogPageViewBeginEventWithPage(kLoadingPage, nullptr);
}

void SDKManager::LogShowEventWithPage(const std::string& page, const std::string& container,
                                      const std::string& action, const AnalyticsArgs& args) {
    Report("show", page, container, action, args);
    Brindle::AnalyticsReporter::LogShowEventWithPage(page, container, action, args);
}

void SDKManager::LogClickEventWithPage(const std::string& page, const std::string& container,
                                       const std::string& action, const AnalyticsArgs& args) {
    Report("click", page, container, action, args);
    Brindle::AnalyticsReporter::LogClickEventWithPage(page, container, action, args);
}

void SDKManager::LogTaskEventWithPageNew(const std::string& page, const std::string& container,
                                         const std::string& action, bool status, const AnalyticsArgs& args) {
    // The status is not passed on here, so the log cannot tell a true task from a false one.
    Report("task", page, container, action, args);
    Brindle::AnalyticsReporter::LogTaskEventWithPageNew(page, container, action, status, args);
}

// The debug log keeps a readable trail of the reports on machines without the native manager.
void SDKManager::Report(const char* kind, const std::string& page, const std::string& container,
                        const std::string& action, const AnalyticsArgs& args) {
    // Null arguments add nothing, so the line ends in a space. Otherwise the JSON is written
    // compactly on one line, and the replace handler puts U+FFFD for invalid UTF-8 where the
    // default handler would throw.
    engine::Log::Debug(std::string("analytics ") + kind + " " + page + "/" + container + "/" + action + " " +
                       (args.is_null()
                            ? std::string()
                            : args.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
}

}  // namespace ZemraGame
