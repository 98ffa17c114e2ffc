#pragma once
// Desktop stand-in of the native advertising component "com.lumetta.ads.AdsManager": the
// static "instance" gives its single object, which answers the calls the game makes and sends
// its outcomes back by message to the game's bridge object, as the device does. What it does is
// set by the launch mode:
//   fill       adverts load and play to the end;
//   empty      none is ever available;
//   interrupt  a rewarded video is closed midway (closed, never completed);
//   error      a rewarded video fails to play.
// The banner is a strip at the bottom of the screen; interstitials and rewarded videos are
// full-screen covers with a countdown and a close button.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/native/NativeValue.h"

namespace engine {

class GameObject;
class DesktopAdsOverlay;

class DesktopAds : public NativeObject, public std::enable_shared_from_this<DesktopAds> {
public:
    static constexpr const char* kClassName = "com.lumetta.ads.AdsManager";
    // The bridge object's operation that receives every message.
    static constexpr const char* kCallbackMethod = "Callback";
    static constexpr float kRewardSeconds = 5.f;        // game seconds of a rewarded video
    static constexpr float kInterstitialSeconds = 3.f;  // game seconds of an interstitial
    // Height of the banner strip in design units along the bottom edge: a 50 dp banner on a
    // 360 dp wide phone, 1080 units across. It takes the taps that land on it, as a real one does.
    static constexpr float kBannerHeight = 150.f;

    enum class Mode { Fill, Empty, Interrupt, Error };
    // "fill", "empty", "interrupt", "error"; nothing for any other word.
    static std::optional<Mode> ParseMode(std::string_view name);

    // Adds the class to the native bridge with a new stand-in that sends its messages to the
    // scene object named `receiver`; returns it for the developer panel and tests.
    static std::shared_ptr<DesktopAds> Register(Mode mode, std::string receiver);

    DesktopAds(Mode mode, std::string receiver) : mode_(mode), receiver_(std::move(receiver)) {}
    ~DesktopAds() override;

    NativeValue Call(const std::string& method, const NativeArgs& args) override;

    Mode mode() const { return mode_; }
    // Changes how later adverts behave (the developer panel); a newly filled stock is announced.
    void SetMode(Mode mode);
    // How often the game called `method` so far.
    int CallCount(const std::string& method) const;
    bool initialised() const { return initialised_; }
    // The banner strip, or null while hidden.
    GameObject* banner() const;
    // The advert on screen, or null.
    DesktopAdsOverlay* overlay() const;

private:
    bool Loaded() const;
    void Send(const char* message) const;
    void ShowBanner();
    void HideBanner();
    bool ShowInterstitial();
    bool ShowRewardVideo();
    void OverlayEnded(bool rewarded, bool closedEarly);

    Mode mode_;
    std::string receiver_;
    bool initialised_ = false;
    std::map<std::string, int, std::less<>> calls_;
    std::weak_ptr<GameObject> banner_;
    std::weak_ptr<GameObject> overlay_;
};

}  // namespace engine
