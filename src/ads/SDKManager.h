#pragma once
// The one entry of the game to adverts and analytics reports. Made and owned by the game manager.
//
// This is the facade the screens call. The pacing layer (AdPacing) and the bridge to the
// native advertising component sit behind its advert half; without a native component no advert
// is ever available and the game goes on without them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace ZemraGame {

// A report's parameters: one JSON object of text or whole-number values; null for none.
using AnalyticsArgs = nlohmann::json;

class AdPacing;

class SDKManager {
public:
    using AdCallback = std::function<void(bool)>;

    // The pacing and reporting layer, made by Init.
    std::shared_ptr<AdPacing> adPacing;
    // The pacing clock in whole seconds, for tests; empty: the game's UTC seconds. Read by Init.
    std::function<int64_t()> clock;

    // Developer switches: a skipped advert counts as watched.
    bool isPassRewardAd = false;
    bool isPassInterstitialAd = false;

    SDKManager();
    ~SDKManager();
    SDKManager(const SDKManager&) = delete;
    SDKManager& operator=(const SDKManager&) = delete;

    // Makes the pacing layer and starts the native component (its bridge object is made on a
    // surviving object when the scene holds none).
    void Init();

    // `adIsReward(true)` when the video was watched to the end, false when it failed to play;
    // nothing when it was closed midway or none was loaded.
    void PlayRewardAd(AdCallback adIsReward, const std::string& adDes);
    // A rewarded video is loaded now.
    bool GetRewardAdIsAvailable() const;
    // Calls back with true at once, whether an interstitial is shown or held back.
    void PlayInterstitialAd(AdCallback adIsReward, const std::string& adDes);
    // The banner at the bottom of the screen.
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
    // The banner was asked for and the native side reports it on screen.
    bool IsBannerOnScreen() const;
    // An interstitial or a rewarded video covers the game now.
    bool IsAdvertOnScreen() const;

private:
    void Report(const char* kind, const std::string& page, const std::string& container,
                const std::string& action, const AnalyticsArgs& args);
    bool bannerShown_ = false;
};

}  // namespace ZemraGame
