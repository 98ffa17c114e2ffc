#pragma once
// The one entry of the game to adverts and analytics reports. Made and owned by the game manager.
//
// This is the facade the screens call. The pacing layer, the bridge to the native advertising
// component and the analytics wrapper plug in behind it; until a native component is bound no
// advert is available, and reports go to the log at debug level.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace ZemraGame {

// A report's parameters: one JSON object of text or whole-number values; null for none.
using AnalyticsArgs = nlohmann::json;

class SDKManager {
public:
    using AdCallback = std::function<void(bool)>;

    // Developer switches: a skipped advert counts as watched.
    bool isPassRewardAd = false;
    bool isPassIntertialAd = false;

    void Init();

    // `adIsReward(true)` when the video was watched to the end, false otherwise.
    void PlayRewardAd(AdCallback adIsReward, const std::string& adDes);
    bool GetRewardAdIsAvailiable() const;
    void PlayInterstialAd(AdCallback adIsReward, const std::string& adDes);
    void ShowBanner();
    void HideBanner();

    void LogPageViewBeginEventWithPage();
    void LogShowEventWithPage(const std::string& page, const std::string& container,
                              const std::string& action, const AnalyticsArgs& args = nullptr);
    void LogClickEventWithPage(const std::string& page, const std::string& container,
                               const std::string& action, const AnalyticsArgs& args = nullptr);
    void LogTaskEventWithPageNew(const std::string& page, const std::string& container,
                                 const std::string& action, bool status, const AnalyticsArgs& args = nullptr);

    bool bannerShown() const { return bannerShown_; }

private:
    void Report(const char* kind, const std::string& page, const std::string& container,
                const std::string& action, const AnalyticsArgs& args);
    bool bannerShown_ = false;
};

}  // namespace ZemraGame
