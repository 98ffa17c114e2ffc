/*
 * Decides when a full-screen advert may run and reports each step of the decision. Init gets the
 * bridge and fills its slots with handlers that keep the showing flags current. Interstitial
 * requests are checked against the time of the last rewarded video and of the last interstitial,
 * and are answered at once. Rewarded requests store their callback, and the native outcome runs it
 * later. The handlers hold a pointer to this object, so they must be removed before it dies.
 */
#include "src/ads/QoroSDKControl.h"

#include "engine/platform/Log.h"
#include "src/ads/AdsManager.h"
#include "src/app/TimeHelper.h"

namespace ZemraGame {

namespace {

// Outcomes of an interstitial request, as its last report names them.
constexpr int kHeldByReward = 1;
// These numbers go out in the from_id of the closing report, so renumbering them changes the
// meaning of the reported data.
constexpr int kShown = 2;
constexpr int kNoneLoaded = 3;
constexpr int kHeldByInterval = 4;

void Call(QoroSDKControl::AdCallback& callback, bool result) {
    // Taken out first: one outcome per request, even if the native side repeats itself.
    QoroSDKControl::AdCallback run = std::move(callback);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly. Doing this
    // before the run also keeps a new callback that the caller may store by asking again from
    // inside.
    callback = nullptr;
    if (run) run(result);
}

// Keeps only the pointer, so the text must outlive the slot; string literals do.
QoroSDK::AdsManager::Slot Logs(const char* line) {
    return [line] { engine::Log::Debug(line); };
}

// Calls both parts unchecked: an empty std::function here would throw when the message arrives.
QoroSDK::AdsManager::Slot Then(QoroSDK::AdsManager::Slot first, std::function<void()> next) {
    return [first = std::move(first), next = std::move(next)] {
        first();
        next();
    };
}

}  // namespace

QoroSDKControl::QoroSDKControl(TaskReport report, Clock clock)
    : report_(std::move(report)), clock_(std::move(clock)) {}

QoroSDKControl::~QoroSDKControl() {
    Unsubscribe();
}

// The value must be in the same unit as the two limit fields it is compared with.
int64_t QoroSDKControl::Now() const {
    return clock_ ? clock_() : TimeHelper::GetUTCTimeSpanUtick();
}

void QoroSDKControl::Task(const std::string& page, const std::string& action,
                          const AnalyticsArgs& args) const {
    if (report_) report_(page, "content", action, args);
}

void QoroSDKControl::Init() {
    QoroSDK::AdsManager* ads = QoroSDK::AdsManager::GetOrCreate();
    if (ads == nullptr) return;
    ads->Init();
    Subscribe(*ads);
}

void QoroSDKControl::Subscribe(QoroSDK::AdsManager& ads) {
    // Makes a repeated Init harmless: the old bridge, if still alive, lets go before the new one
    // is filled.
    Unsubscribe();
    subscribed_ = &ads;
    ads.onInitAdsSucceed = Logs("广告初始化完成");
    ads.onInitAdsFailed = Logs("广告初始化失败");
    ads.onInterstitialLoaded = Logs("插屏广告加载成功");
    // The showing flag is raised before the native open notice, so a failure has to lower it too,
    // or the game would go on counting as covered.
    ads.onInterstitialLoadedFailed =
        Then(Logs("插屏广告加载失败"), [this] { isInterstitialShowing = false; });
    ads.onInterstitialOpen = Then(Logs("插屏广告打开"), [this] { isInterstitialShowing = true; });
    ads.onInterstitialClose = Then(Logs("插屏广告关闭"), [this] { isInterstitialShowing = false; });
    ads.onInterstitialClick = Logs("插屏广告点击");
    ads.onRewardLoadFialed = Logs("激励视频加载失败");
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

// The stored pointer is compared with the live instance before it is followed, because the bridge
// may have been destroyed in the meantime and clears instance when it is.
void QoroSDKControl::Unsubscribe() {
    // Only a bridge that still lives, and still has our subscriptions, is touched.
    if (subscribed_ == nullptr || QoroSDK::AdsManager::instance != subscribed_) {
        subscribed_ = nullptr;
        return;
    }
    QoroSDK::AdsManager& ads = *subscribed_;
    // Must name the same slots as Subscribe: one left out would keep a handler pointing at a
    // destroyed object.
    for (QoroSDK::AdsManager::Slot* slot :
         {&ads.onInitAdsSucceed, &ads.onInitAdsFailed, &ads.onInterstitialLoaded,
          &ads.onInterstitialLoadedFailed, &ads.onInterstitialOpen, &ads.onInterstitialClose,
          &ads.onInterstitialClick, &ads.onRewardLoadFialed, &ads.onRewardLoaded, &ads.onRewardOpen,
          &ads.onRewardClick, &ads.onBannerLoadedFailed, &ads.onBannerImpression, &ads.onBannerClick,
          &ads.onRewardComplete, &ads.onRewardPlayError, &ads.onRewardInterrupt})
        *slot = nullptr;
    subscribed_ = nullptr;
}

void QoroSDKControl::EndInterstitial(const std::string& from, int outcome) const {
    // For example, from "shop" with outcome kShown gives "shop_2".
    Task("playinterstial", "paly", {{"from_id", from + "_" + std::to_string(outcome)}});
}

void QoroSDKControl::ShowInterstitiaAd(AdCallback callback, const std::string& from) {
    Task("enterinterstial", "paly", {{"from", from}});
    const int64_t now = Now();
    // The window is open-ended: with a limit of 60 and a last video at 1000, a request at 1059 is
    // held and one at 1060 goes on. A video still in progress holds it whatever the time.
    if (now - lastSeeRewardAdTime < rewardlAdvLimitTimeTime || isRewarding) {
        if (callback) callback(true);
        engine::Log::Debug("ADS======>ReardPass No Interstatal");
        EndInterstitial(from, kHeldByReward);
        return;
    }
    onInterstitalADReward = std::move(callback);
    // Sent before the interval check, so a request held by the interval reports should_show and
    // then should_not_show.
    Task("full", "should_show", {{"reason", 0}});
    if (now - lastSeeInterstatialAdTime < interstatialAdvLimitTimeTime) {
        Call(onInterstitalADReward, true);
        Task("full", "should_not_show");
        EndInterstitial(from, kHeldByInterval);
        engine::Log::Debug("ADS======>Not Need Play AD!");
        return;
    }
    QoroSDK::AdsManager* ads = QoroSDK::AdsManager::instance;
    if (ads != nullptr && ads->IsAvailableInterstitial()) {
        // Stamped before the callback runs, so another request made from inside it is measured
        // against this advert.
        lastSeeInterstatialAdTime = now;
        // Covered from now on: the native open notice comes a little later.
        isInterstitialShowing = true;
        // The caller continues before the advert is started; its answer says nothing about whether
        // one was shown.
        Call(onInterstitalADReward, true);
        Task("full", "show");
        ads->ShowInterstitial("");
        EndInterstitial(from, kShown);
        engine::Log::Debug("ADS======>Show Interstital Now!");
        return;
    }
    // The clock stays: the next request may show one.
    Call(onInterstitalADReward, true);
    // Reason numbers belong to their event: not loaded is 2 here but 1 for a rewarded video.
    Task("full", "fail", {{"reason", 2}});
    EndInterstitial(from, kNoneLoaded);
    engine::Log::Debug("ADS======>AD Interstital Load Not Ready!");
}

void QoroSDKControl::ShowRewardAd(AdCallback callback, const std::string& adType) {
    // Replaces a callback still waiting from an earlier request. If nothing is loaded, this one
    // stays stored without being run until the next request replaces it.
    onRewardADReward = std::move(callback);
    Task("reward", "ask", {{"from", adType}});
    QoroSDK::AdsManager* ads = QoroSDK::AdsManager::instance;
    if (ads != nullptr && ads->IsAvailableRewardVideo()) {
        Task("reward", "show");
        // Raised before the native call, so an outcome reported during that call is not
        // overwritten. While it is set, interstitials are held.
        isRewarding = true;
        ads->ShowRewardVideo("");
        return;
    }
    Task("reward", "fail", {{"reason", 1}});
    engine::Log::Debug("AD Reward Load Not Ready!");
}

void QoroSDKControl::OnRewardComplete() {
    engine::Log::Debug("激励用户");
    lastSeeRewardAdTime = Now();
    // Cleared before the caller runs, so a caller asking for the next advert is not held back.
    isRewarding = false;
    Call(onRewardADReward, true);
}

void QoroSDKControl::OnRewardPlayError() {
    engine::Log::Debug("激励视频播放失败");
    // A failed playback restarts the reward window just as a watched one does.
    lastSeeRewardAdTime = Now();
    isRewarding = false;
    Call(onRewardADReward, false);
    Task("reward", "fail", {{"reason", 2}});
}

// Neither runs the callback nor moves the reward time. The callback stays stored, so a completion
// message arriving afterwards would still run it.
void QoroSDKControl::OnRewardInterrupt() {
    engine::Log::Debug("中途关闭广告");
    isRewarding = false;
}

}  // namespace ZemraGame
