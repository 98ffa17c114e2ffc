/*
 * Connects the game to the native adverts object in both directions. Calls go out by method name
 * through AndroidAdsManager, which Awake binds once. Answers come back as text messages through
 * OnNativeMessage to Callback, which looks the text up in one table and runs the matching slot.
 * The static instance is the shared entry point, set in Awake and cleared when that object goes
 * away. Without a native object the calls do nothing and the availability questions answer false.
 */
#include "src/ads/AdsManager.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace AdsBridge {

namespace {

using SlotField = AdsManager::Slot AdsManager::*;

// The row count must equal the array size: a larger size would add rows with an empty name and a
// null member pointer, which an empty message would match. Slot names do not always follow the
// message text, for instance REWARD_CLOSE runs onRewardInterrupt.
constexpr std::array<std::pair<std::string_view, SlotField>, 33> kSlots{{
    {"INIT_SUCCEED", &AdsManager::onInitAdsSucceed},
    {"INIT_FAIL", &AdsManager::onInitAdsFailed},
    {"SPLASH_REQUEST", &AdsManager::onSplashRequest},
    {"SPLASH_LOADED", &AdsManager::onSplashLoaded},
    {"SPLASH_FAILED", &AdsManager::onSplashLoadedFailed},
    {"SPLASH_IMPRESSION", &AdsManager::onSplashImpression},
    {"BANNER_IMPRESSION", &AdsManager::onBannerImpression},
    {"BANNER_CLICK", &AdsManager::onBannerClick},
    {"BANNER_FAILED", &AdsManager::onBannerLoadedFailed},
    {"INTERSTITIAL_REQUESTING", &AdsManager::onInterstitialRequest},
    {"INTERSTITIAL_LOADED", &AdsManager::onInterstitialLoaded},
    {"INTERSTITIAL_FAILED", &AdsManager::onInterstitialLoadedFailed},
    {"INTERSTITIAL_OPEN", &AdsManager::onInterstitialOpen},
    {"INTERSTITIAL_CLOSE", &AdsManager::onInterstitialClose},
    {"INTERSTITIAL_CLICK", &AdsManager::onInterstitialClick},
    {"INTERSPAGE_LOADED", &AdsManager::onIntersPageLoaded},
    {"INTERSPAGE_FAILED", &AdsManager::onIntersPageLoadedFailed},
    {"INTERSPAGE_OPEN", &AdsManager::onIntersPageOpen},
    {"INTERSPAGE_CLOSE", &AdsManager::onIntersPageClose},
    {"INTERSPAGE_CLICK", &AdsManager::onIntersPageClick},
    {"NATIVE_LOADED", &AdsManager::onNativeLoaded},
    {"NATIVE_FAILED", &AdsManager::onNativeLoadedFailed},
    {"NATIVE_OPEN", &AdsManager::onNativeOpen},
    {"NATIVE_CLOSE", &AdsManager::onNativeClose},
    {"NATIVE_CLICK", &AdsManager::onNativeClick},
    {"REWARD_REQUESTING", &AdsManager::onRewardRequest},
    {"REWARD_LOADED", &AdsManager::onRewardLoaded},
    {"REWARD_FAILED", &AdsManager::onRewardLoadFailed},
    {"REWARD_OPEN", &AdsManager::onRewardOpen},
    {"REWARD_CLOSE", &AdsManager::onRewardInterrupt},
    {"REWARD_CLICK", &AdsManager::onRewardClick},
    {"REWARD_PLAY_ERROR", &AdsManager::onRewardPlayError},
    {"REWARD_COMPLETE", &AdsManager::onRewardComplete},
}};

}  // namespace

AdsManager* AdsManager::instance = nullptr;

// Returns instance rather than the added component, so it relies on Awake having run by the time
// AddComponent returns.
AdsManager* AdsManager::GetOrCreate() {
    if (instance != nullptr) return instance;
    engine::GameObject* obj = engine::GameObject::Create(kObjectName);
    engine::GameObject::DontDestroyOnLoad(obj);
    obj->AddComponent<AdsManager>();
    return instance;
}

// Repeats the check of OnDestroy, so instance cannot dangle if the object is deleted without that
// call. A second bridge going away leaves the first one registered.
AdsManager::~AdsManager() {
    if (instance == this) instance = nullptr;
}

void AdsManager::Awake() {
    // A later bridge leaves before binding, so its AndroidAdsManager stays null and its calls do
    // nothing.
    if (instance != nullptr && instance != this) return;
    // Set before the native class is looked up: with no native class the game still gets a bridge,
    // just one without an effect.
    instance = this;
    engine::NativeClass ads = engine::NativeBridge::Instance().Bind(kClassName);
    if (!ads.valid()) return;
    const engine::NativeValue made = ads.CallStatic("instance");
    if (const auto* object = std::get_if<std::shared_ptr<engine::NativeObject>>(&made))
        AndroidAdsManager = *object;
}

void AdsManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void AdsManager::Init() {
    if (!AndroidAdsManager) {
        engine::Log::Error("聚合初始化异常");
        return;
    }
    // Only starts the work; the result arrives later as INIT_SUCCEED or INIT_FAIL.
    engine::NativeBridge::Call(AndroidAdsManager, "initAds", {std::string()});
    engine::Log::Debug("初始化广告");
}

void AdsManager::ShowBanner(bool isTop) {
    if (AndroidAdsManager)
        engine::NativeBridge::Call(AndroidAdsManager, "showBanner", {std::string(), isTop});
}

void AdsManager::HideBanner() {
    if (AndroidAdsManager) engine::NativeBridge::Call(AndroidAdsManager, "hideBanner");
}

bool AdsManager::IsAvailableInterstitial() {
    return CallBool("hasInterstitial", {std::string()});
}

void AdsManager::ShowInterstitial(const std::string& scenes) {
    if (AndroidAdsManager)
        engine::NativeBridge::Call(AndroidAdsManager, "showInterstitial", {std::string(), scenes});
}

bool AdsManager::IsAvailableRewardVideo() {
    return CallBool("hasRewardVideo", {std::string()});
}

void AdsManager::ShowRewardVideo(const std::string& scenes) {
    if (AndroidAdsManager)
        engine::NativeBridge::Call(AndroidAdsManager, "showRewardVideo", {std::string(), scenes});
}

// False covers three cases: no native object, an answer that is not a bool, and a real false.
bool AdsManager::CallBool(const char* method, engine::NativeArgs args) {
    if (!AndroidAdsManager) return false;
    const engine::NativeValue answer = engine::NativeBridge::Call(AndroidAdsManager, method, args);
    const bool* yes = std::get_if<bool>(&answer);
    return yes != nullptr && *yes;
}

void AdsManager::Callback(const std::string& message) {
    // The flag changes before the lookup below, so a subscriber to either init slot already reads
    // the new value.
    if (message == "INIT_SUCCEED") isInitAdsSucceed = true;
    if (message == "INIT_FAIL") isInitAdsSucceed = false;
    for (const auto& [name, slot] : kSlots) {
        // The match is exact and names are unique, so the first hit ends the search. Messages are
        // not kept: one that arrives while its slot is empty is lost.
        if (name != message) continue;
        // A copy: the subscriber may change its subscriptions from inside.
        if (Slot run = this->*slot) run();
        return;
    }
}

void AdsManager::OnNativeMessage(const std::string& method, const std::string& payload) {
    if (method == "Callback") Callback(payload);
}

}  // namespace AdsBridge
