#pragma once
// Pacing of the adverts and the reports of their funnel. Interstitials never hold their caller
// up: every request calls back at once, whether one is shown or not. A rewarded video's caller
// hears only the outcome: true when watched to the end, false when it failed to play.
#include <cstdint>
#include <functional>
#include <string>

#include "src/ads/SDKManager.h"

namespace AdsBridge {
class AdsManager;
}

namespace ZemraGame {

class AdPacing {
public:
    using AdCallback = std::function<void(bool)>;
    // Whole seconds; only differences are used.
    using Clock = std::function<int64_t()>;
    // A task report (page, container, action, args); always with status true.
    using TaskReport = std::function<void(const std::string& page, const std::string& container,
                                          const std::string& action, const AnalyticsArgs& args)>;

    static constexpr int64_t interstitialAdvLimitTime = 70;  // seconds between interstitials
    static constexpr int64_t rewardAdvLimitTime = 5;         // seconds of silence after a video

    AdCallback onInterstitialADReward;
    int64_t lastSeeInterstitialAdTime = 0;
    AdCallback onRewardADReward;
    int64_t lastSeeRewardAdTime = 0;
    bool isRewarding = false;
    // An interstitial covers the game: from its start to its close (or a failure to show).
    bool isInterstitialShowing = false;
    // The native side reported the banner on screen, and no failure or hide since.
    bool isBannerShowing = false;

    // Without a clock, the game's UTC seconds.
    explicit AdPacing(TaskReport report, Clock clock = {});
    ~AdPacing();
    AdPacing(const AdPacing&) = delete;
    AdPacing& operator=(const AdPacing&) = delete;

    // Starts the native component through the bridge (made when missing) and subscribes to it.
    void Init();

    void ShowInterstitialAd(AdCallback callback, const std::string& from);
    void ShowRewardAd(AdCallback callback, const std::string& adType);

    // The three outcomes of a rewarded video, as the native side reports them.
    void OnRewardComplete();
    void OnRewardPlayError();
    void OnRewardInterrupt();

private:
    int64_t Now() const;
    void Task(const std::string& page, const std::string& action, const AnalyticsArgs& args = nullptr) const;
    void EndInterstitial(const std::string& from, int outcome) const;
    void Subscribe(AdsBridge::AdsManager& ads);
    void Unsubscribe();

    TaskReport report_;
    Clock clock_;
    AdsBridge::AdsManager* subscribed_ = nullptr;
};

}  // namespace ZemraGame
