#pragma once
// The thin bridge to the native advertising component: forwards the game's calls to it and
// turns each message it sends back into one callback slot. Lives on one object that survives
// every scene change; the native side sends its messages to that object by name.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/native/NativeBridge.h"

namespace AdsBridge {

class AdsManager : public engine::Cloneable<AdsManager>, public engine::NativeMessageReceiver {
public:
    static constexpr const char* kClassName = "com.lumetta.ads.AdsManager";
    // The scene object the native component sends its messages to.
    static constexpr const char* kObjectName = "QoroSDK.AdsManager";
    using Slot = std::function<void()>;

    // The first instance made; later ones stay inert.
    static AdsManager* instance;
    // The instance, made on a new surviving object when there is none yet.
    static AdsManager* GetOrCreate();

    std::shared_ptr<engine::NativeObject> AndroidAdsManager;
    bool isInitAdsSucceed = false;

    Slot onInitAdsSucceed, onInitAdsFailed;
    Slot onSplashRequest, onSplashLoaded, onSplashLoadedFailed, onSplashImpression;
    Slot onBannerImpression, onBannerClick, onBannerLoadedFailed;
    Slot onInterstitialRequest, onInterstitialLoaded, onInterstitialLoadedFailed, onInterstitialOpen,
        onInterstitialClose, onInterstitialClick;
    Slot onIntersPageLoaded, onIntersPageLoadedFailed, onIntersPageOpen, onIntersPageClose, onIntersPageClick;
    Slot onNativeLoaded, onNativeLoadedFailed, onNativeOpen, onNativeClose, onNativeClick;
    Slot onRewardRequest, onRewardLoaded, onRewardLoadFailed, onRewardOpen, onRewardInterrupt, onRewardClick,
        onRewardPlayError, onRewardComplete;

    AdsManager() = default;
    // A copy binds its own native object when it wakes; the subscriptions stay with the original.
    AdsManager(const AdsManager& other) : Cloneable(other) {}
    ~AdsManager() override;

    // Binds the native object (from the class's static "instance").
    void Awake() override;
    void OnDestroy() override;

    // Starts loading adverts.
    void Init();
    void ShowBanner(bool isTop);
    void HideBanner();
    bool IsAvailableInterstitial();
    void ShowInterstitial(const std::string& scenes);
    bool IsAvailableRewardVideo();
    void ShowRewardVideo(const std::string& scenes);

    // One native message: runs its slot; unknown messages do nothing.
    void Callback(const std::string& message);
    // The native side calls "Callback" with the message as its payload.
    void OnNativeMessage(const std::string& method, const std::string& payload) override;

private:
    bool CallBool(const char* method, engine::NativeArgs args);
};

}  // namespace AdsBridge
