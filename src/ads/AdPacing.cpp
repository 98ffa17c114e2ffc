/*
 * Decides on each request whether an interstitial may show, by comparing the clock with the times
 * of the last interstitial and the last rewarded video, and reports the steps through report_.
 * Init fills the bridge's slots with functions that point back at this object, and the native
 * notices then update its flags through them. ShowInterstitialAd settles its callback within the
 * call, while ShowRewardAd stores one for OnRewardComplete or OnRewardPlayError to run later. The
 * destructor empties the slots if that bridge is still the current instance.
 */
#include "src/ads/AdPacing.h"

#include "engine/platform/Log.h"
#include "src/ads/AdsManager.h"
#include "src/app/TimeHelper.h"

namespace ZemraGame {

namespace {

// Outcomes of an interstitial request, as its last report names them.
constexpr int kHeldByReward = 1;
constexpr int kShown = 2;
constexpr int kNoneLoaded = 3;
constexpr int kHeldByInterval = 4;

void Call(AdPacing::AdCallback& callback, bool result) {
    // Taken out first: one outcome per request, even if the native side repeats itself.
    AdPacing::AdCallback run = std::move(callback);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly; a second
    // call then finds nothing to run.
    callback = nullptr;
    if (run) run(result);
}

// Keeps the bare pointer, so the text must outlive the slot, as a string literal does.
AdsBridge::AdsManager::Slot Logs(const char* line) {
    return [line] { engine::Log::Debug(line); };
}

AdsBridge::AdsManager::Slot Then(AdsBridge::AdsManager::Slot first, std::function<void()> next) {
    return [first = std::move(first), next = std::move(next)] {
        first();
        next();
    };
}

}  // namespace

AdPacing::AdPacing(TaskReport report, Clock clock) : report_(std::move(report)), clock_(std::move(clock)) {}

AdPacing::~AdPacing() {
    Unsubscribe();
}

int64_t AdPacing::Now() const {
    return clock_ ? clock_() : TimeHelper::GetUTCTimeSpanUtick();
}

void AdPacing::Task(const std::string& page, const std::string& action, const AnalyticsArgs& args) const {
    if (report_) report_(page, "content", action, args);
}

void AdPacing::Init() {
    AdsBridge::AdsManager* ads = AdsBridge::AdsManager::GetOrCreate();
    if (ads == nullptr) return;
    ads->Init();
    Subscribe(*ads);
}

// Nearly every slot captures this object or a literal; those with this must be cleared before the
// object dies, which the destructor does through Unsubscribe.
void AdPacing::Subscribe(AdsBridge::AdsManager& ads) {
    Unsubscribe();
    subscribed_ = &ads;
    ads.onInitAdsSucceed = Logs("广告初始化完成");
    ads.onInitAdsFailed = Logs("广告初始化失败");
    ads.onInterstitialLoaded = Logs("插屏广告加载成功");
    // ShowInterstitialAd raises the flag before any open notice, so a failure has to lower it too,
    // since no close would follow.
    ads.onInterstitialLoadedFailed =
        Then(Logs("插屏广告加载失败"), [this] { isInterstitialShowing = false; });
    ads.onInterstitialOpen = Then(Logs("插屏广告打开"), [this] { isInterstitialShowing = true; });
    ads.onInterstitialClose = Then(Logs("插屏广告关闭"), [this] { isInterstitialShowing = false; });
    ads.onInterstitialClick = Logs("插屏广告点击");
    ads.onRewardLoadFailed = Logs("激励视频加载失败");
    ads.onRewardLoaded = Logs("激励加载成功");
    ads.onRewardOpen = Logs("激励打开");
    ads.onRewardClick = Logs("激励点击");
    ads.onBannerLoadedFailed = Then(Logs("Banner加载失败"), [this] { isBannerShowing = false; });
    ads.onBannerImpression = Then(Logs("banner展示成功"), [this] { isBannerShowing = true; });
    ads.onBannerClick = Logs("Banner点击");
    ads.onRewardComplete = [this] { OnRewardComplete(); };
    ads.onRewardPlayError = [this] { OnRewardPlayError(); };
    ads.onRewardInterrupt = [this] { OnRewardInterrupt(); };
}

void AdPacing::Unsubscribe() {
    // Only a bridge that still lives, and still has our subscriptions, is touched.
    if (subscribed_ == nullptr || AdsBridge::AdsManager::instance != subscribed_) {
        subscribed_ = nullptr;
        return;
    }
    AdsBridge::AdsManager& ads = *subscribed_;
    // Must name each slot that Subscribe fills; one left out would keep calling into this object
    // after its destruction.
    for (AdsBridge::AdsManager::Slot* slot :
         {&ads.onInitAdsSucceed, &ads.onInitAdsFailed, &ads.onInterstitialLoaded,
          &ads.onInterstitialLoadedFailed, &ads.onInterstitialOpen, &ads.onInterstitialClose,
          &ads.onInterstitialClick, &ads.onRewardLoadFailed, &ads.onRewardLoaded, &ads.onRewardOpen,
          &ads.onRewardClick, &ads.onBannerLoadedFailed, &ads.onBannerImpression, &ads.onBannerClick,
          &ads.onRewardComplete, &ads.onRewardPlayError, &ads.onRewardInterrupt})
        *slot = nullptr;
    subscribed_ = nullptr;
}

// The outcome number is joined to the origin, so a request from "shop" that shows an advert
// reports "shop_2".
void AdPacing::EndInterstitial(const std::string& from, int outcome) const {
    Task("playinterstial", "paly", {{"from_id", from + "_" + std::to_string(outcome)}});
}

void AdPacing::ShowInterstitialAd(AdCallback callback, const std::string& from) {
    Task("enterinterstial", "paly", {{"from", from}});
    const int64_t now = Now();
    // The limit is exclusive: after a video at 1000, a request at 1004 is held and one at 1005
    // goes on. This branch runs the callback directly and leaves the stored one alone.
    if (now - lastSeeRewardAdTime < rewardAdvLimitTime || isRewarding) {
        if (callback) callback(true);
        engine::Log::Debug("ADS======>ReardPass No Interstatal");
        EndInterstitial(from, kHeldByReward);
        return;
    }
    onInterstitialADReward = std::move(callback);
    Task("full", "should_show", {{"reason", 0}});
    // With the last interstitial at 1000, a request at 1069 is held and one at 1070 passes.
    if (now - lastSeeInterstitialAdTime < interstitialAdvLimitTime) {
        Call(onInterstitialADReward, true);
        Task("full", "should_not_show");
        EndInterstitial(from, kHeldByInterval);
        engine::Log::Debug("ADS======>Not Need Play AD!");
        return;
    }
    AdsBridge::AdsManager* ads = AdsBridge::AdsManager::instance;
    if (ads != nullptr && ads->IsAvailableInterstitial()) {
        // Stamped before the callback runs, so a request made from inside it is held by the
        // interval instead of showing a second advert.
        lastSeeInterstitialAdTime = now;
        // Covered from now on: the native open notice comes a little later.
        isInterstitialShowing = true;
        Call(onInterstitialADReward, true);
        Task("full", "show");
        ads->ShowInterstitial("");
        EndInterstitial(from, kShown);
        engine::Log::Debug("ADS======>Show Interstital Now!");
        return;
    }
    // The clock stays: the next request may show one.
    Call(onInterstitialADReward, true);
    Task("full", "fail", {{"reason", 2}});
    EndInterstitial(from, kNoneLoaded);
    engine::Log::Debug("ADS======>AD Interstital Load Not Ready!");
}

void AdPacing::ShowRewardAd(AdCallback callback, const std::string& adType) {
    onRewardADReward = std::move(callback);
    Task("reward", "ask", {{"from", adType}});
    AdsBridge::AdsManager* ads = AdsBridge::AdsManager::instance;
    if (ads != nullptr && ads->IsAvailableRewardVideo()) {
        Task("reward", "show");
        // Raised before the bridge is called, so an outcome reported during that call can still
        // lower it.
        isRewarding = true;
        ads->ShowRewardVideo("");
        return;
    }
    Task("reward", "fail", {{"reason", 1}});
    engine::Log::Debug("AD Reward Load Not Ready!");
}

void AdPacing::OnRewardComplete() {
    engine::Log::Debug("激励用户");
    // Starts the pause for interstitials: one requested from the callback below is already held,
    // its difference being 0.
    lastSeeRewardAdTime = Now();
    // Cleared before the caller runs, so a caller asking for the next advert is not held back.
    isRewarding = false;
    Call(onRewardADReward, true);
}

void AdPacing::OnRewardPlayError() {
    engine::Log::Debug("激励视频播放失败");
    lastSeeRewardAdTime = Now();
    isRewarding = false;
    Call(onRewardADReward, false);
    Task("reward", "fail", {{"reason", 2}});
}

// Only the flag changes here; the pause that follows a finished or failed video does not start.
void AdPacing::OnRewardInterrupt() {
    engine::Log::Debug("中途关闭广告");
    isRewarding = false;
}

}  // namespace ZemraGame
