/*
 * Implements the facade with no advert component behind it. Advert requests are answered within
 * the call, true when the matching developer switch is set and false otherwise; banner calls only
 * log and record a flag. The event methods all end in Report, which writes one debug line.
 * SDKManagerAds.cpp and SDKManagerAnalytics.cpp define the same members, so one program can link
 * only one of the two sets.
 */
#include "src/ads/SDKManager.h"

#include "engine/platform/Log.h"

namespace ZemraGame {

// Leaves qorosdk null.
void SDKManager::Init() {}

void SDKManager::PlayRewardAd(AdCallback adIsReward, const std::string& adDes) {
    if (isPassRewardAd) {
        if (adIsReward) adIsReward(true);
        return;
    }
    engine::Log::Debug("rewarded advert not available: " + adDes);
    if (adIsReward) adIsReward(false);
}

bool SDKManager::GetRewardAdIsAvailiable() const {
    // Does not look at isPassRewardAd: with the switch set, PlayRewardAd still answers true while
    // this says false.
    return false;
}

void SDKManager::PlayInterstialAd(AdCallback adIsReward, const std::string& adDes) {
    if (isPassIntertialAd) {
        if (adIsReward) adIsReward(true);
        return;
    }
    engine::Log::Debug("interstitial not available: " + adDes);
    if (adIsReward) adIsReward(false);
}

void SDKManager::ShowBanner() {
    engine::Log::Debug("ShowBaner");
    bannerShown_ = true;
}

void SDKManager::HideBanner() {
    engine::Log::Debug("HideBaner");
    bannerShown_ = false;
}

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
    // The status is not passed on, so the log line does not show it.
    Report("task", page, container, action, args);
}

void SDKManager::Report(const char* kind, const std::string& page, const std::string& container,
                        const std::string& action, const AnalyticsArgs& args) {
    // Null parameters print as nothing instead of "null": the page view gives "analytics pageview
    // loding// ".
    engine::Log::Debug(std::string("analytics ") + kind + " " + page + "/" + container + "/" + action + " " +
                       (args.is_null() ? std::string() : args.dump()));
}

}  // namespace ZemraGame
