/*
 * Answers the game's advert calls on desktop and reports each outcome as a text message to the
 * receiver object. Register puts one shared instance behind the bridge, and Call dispatches on the
 * method name. Nothing counts as loaded until initAds has run. An advert's life is split in two:
 * the Show methods open an overlay and announce it, then the overlay's callback reaches
 * OverlayEnded, which sends the closing messages. Banner and overlay are held by weak pointers, so
 * the scene owns them and this class merely observes.
 */
#include "engine/native/DesktopAds.h"

#include "engine/core/GameObject.h"
#include "engine/native/DesktopAdsOverlay.h"
#include "engine/native/NativeBridge.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Below the overlay's 30000 on the same "UI" layer, so a full-screen advert covers the banner.
constexpr int kBannerSortingOrder = 29000;

}  // namespace

std::optional<DesktopAds::Mode> DesktopAds::ParseMode(std::string_view name) {
    if (name == "fill") return Mode::Fill;
    if (name == "empty") return Mode::Empty;
    if (name == "interrupt") return Mode::Interrupt;
    if (name == "error") return Mode::Error;
    return std::nullopt;
}

std::shared_ptr<DesktopAds> DesktopAds::Register(Mode mode, std::string receiver) {
    auto instance = std::make_shared<DesktopAds>(mode, std::move(receiver));
    // The handler captures the shared pointer, so the instance lives at least as long as the
    // handler and each "instance" call yields the same object.
    NativeBridge::Instance().RegisterClass(
        kClassName, [instance](const std::string& method, const NativeArgs&) -> NativeValue {
            if (method == "instance") return std::static_pointer_cast<NativeObject>(instance);
            Log::Error(std::string("AdsManager has no static ") + method);
            return {};
        });
    return instance;
}

DesktopAds::~DesktopAds() = default;

// A destroyed object can stay allocated until the end of the frame, so a successful lock is not
// enough: the destroyed flag has to be checked too.
GameObject* DesktopAds::banner() const {
    auto obj = banner_.lock();
    return obj && !obj->destroyed() ? obj.get() : nullptr;
}

DesktopAdsOverlay* DesktopAds::overlay() const {
    auto obj = overlay_.lock();
    return obj && !obj->destroyed() ? obj->GetComponent<DesktopAdsOverlay>() : nullptr;
}

// Announces stock only on a change from not loaded to loaded. After initAds, Empty to Fill sends
// both messages, while Fill to Error sends none; before initAds nothing is sent, since Loaded is
// false on both sides.
void DesktopAds::SetMode(Mode mode) {
    const bool wasLoaded = Loaded();
    mode_ = mode;
    if (!wasLoaded && Loaded()) {
        Send("INTERSTITIAL_LOADED");
        Send("REWARD_LOADED");
    }
}

// Looks up with find, so asking about a method that was not called adds no entry.
int DesktopAds::CallCount(const std::string& method) const {
    auto it = calls_.find(method);
    return it == calls_.end() ? 0 : it->second;
}

NativeValue DesktopAds::Call(const std::string& method, const NativeArgs&) {
    // Counted before dispatch, so refused shows and unknown methods count as well.
    ++calls_[method];
    if (method == "initAds") {
        // Must be set before the sends below, because Loaded reads it to choose between LOADED and
        // FAILED.
        initialised_ = true;
        Send("INIT_SUCCEED");
        Send(Loaded() ? "INTERSTITIAL_LOADED" : "INTERSTITIAL_FAILED");
        Send(Loaded() ? "REWARD_LOADED" : "REWARD_FAILED");
        return {};
    }
    if (method == "showBanner") {
        ShowBanner();
        return {};
    }
    if (method == "hideBanner") {
        HideBanner();
        return {};
    }
    // Also true in Error mode: there a rewarded video looks available and fails only when shown,
    // with REWARD_PLAY_ERROR.
    if (method == "hasInterstitial" || method == "hasRewardVideo") return Loaded() && overlay() == nullptr;
    if (method == "showInterstitial") {
        if (!ShowInterstitial()) Send("INTERSTITIAL_FAILED");
        return {};
    }
    if (method == "showRewardVideo") {
        if (!ShowRewardVideo()) Send("REWARD_PLAY_ERROR");
        return {};
    }
    Log::Error("AdsManager has no method " + method);
    return {};
}

bool DesktopAds::Loaded() const {
    return initialised_ && mode_ != Mode::Empty;
}

void DesktopAds::Send(const char* message) const {
    NativeBridge::Instance().SendMessage(receiver_, kCallbackMethod, message);
}

void DesktopAds::ShowBanner() {
    if (!initialised_ || mode_ == Mode::Empty) {
        Send("BANNER_FAILED");
        return;
    }
    // A second showBanner while the strip is up does nothing and sends no second impression.
    if (banner() != nullptr) return;
    GameObject* root = GameObject::Create("DesktopBanner");
    GameObject::DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingLayerName = "UI";
    canvas->sortingOrder = kBannerSortingOrder;
    GameObject* strip = GameObject::Create("Strip", root);
    RectTransform& rect = strip->transform();
    rect.anchorMin = {0.f, 0.f};
    rect.anchorMax = {1.f, 0.f};
    rect.pivot = {0.5f, 0.f};
    // The anchors already span the full width, so x adds 0; they meet at the bottom edge, so y is
    // the whole height of 150.
    rect.sizeDelta = {0.f, kBannerHeight};
    rect.SetAnchoredPosition({0.f, 0.f});
    auto* stripImage = strip->AddComponent<Image>();
    stripImage->color = Color{0.95f, 0.78f, 0.2f, 0.9f};
    stripImage->raycastTarget = true;
    GameObject* labelObj = GameObject::Create("txt_Banner", strip);
    RectTransform& labelRect = labelObj->transform();
    labelRect.anchorMin = {0.f, 0.f};
    labelRect.anchorMax = {1.f, 1.f};
    labelRect.sizeDelta = {-40.f, -8.f};
    auto* label = labelObj->AddComponent<Text>();
    label->text = "Advert banner";
    label->fontSize = 36;
    label->alignment = TextAnchor::MiddleCenter;
    label->color = Color{0.15f, 0.1f, 0.05f, 1.f};
    label->raycastTarget = false;
    banner_ = root->shared_from_this();
    Send("BANNER_IMPRESSION");
}

// The handle is dropped at once, so a showBanner later in the same frame builds a new strip.
void DesktopAds::HideBanner() {
    if (GameObject* obj = banner()) GameObject::Destroy(obj);
    banner_.reset();
}

bool DesktopAds::ShowInterstitial() {
    if (!Loaded() || overlay() != nullptr) return false;
    // The overlay keeps only a weak reference: it does not prolong this object's life, and if the
    // object is gone by the end, no closing messages are sent.
    std::weak_ptr<DesktopAds> self = weak_from_this();
    DesktopAdsOverlay* shown =
        DesktopAdsOverlay::Open("Advert", kInterstitialSeconds, -1.f, [self](bool closedEarly) {
            if (auto ads = self.lock()) ads->OverlayEnded(false, closedEarly);
        });
    // Stored before the message goes out, so a receiver that reacts by asking hasInterstitial is
    // told false.
    overlay_ = shown->gameObject()->shared_from_this();
    Send("INTERSTITIAL_OPEN");
    return true;
}

bool DesktopAds::ShowRewardVideo() {
    if (!Loaded() || overlay() != nullptr || mode_ == Mode::Error) return false;
    // Broken off halfway through, as a player who gives up.
    const float cutAt = mode_ == Mode::Interrupt ? kRewardSeconds / 2.f : -1.f;
    std::weak_ptr<DesktopAds> self = weak_from_this();
    DesktopAdsOverlay* shown =
        DesktopAdsOverlay::Open("Rewarded video", kRewardSeconds, cutAt, [self](bool closedEarly) {
            if (auto ads = self.lock()) ads->OverlayEnded(true, closedEarly);
        });
    overlay_ = shown->gameObject()->shared_from_this();
    Send("REWARD_OPEN");
    return true;
}

void DesktopAds::OverlayEnded(bool rewarded, bool closedEarly) {
    // Cleared before the messages, since a receiver may open the next advert in reply and a later
    // reset would forget that one.
    overlay_.reset();
    if (rewarded) {
        // A video closed early sends REWARD_CLOSE without REWARD_COMPLETE, so the close message
        // alone does not mean the reward was earned.
        if (!closedEarly) Send("REWARD_COMPLETE");
        Send("REWARD_CLOSE");
        Send("REWARD_LOADED");
    } else {
        Send("INTERSTITIAL_CLOSE");
        Send("INTERSTITIAL_LOADED");
    }
}

}  // namespace engine
