#pragma once
// The full-screen advert of the desktop advert stand-in: a dark cover with a caption, a
// countdown in whole seconds and a close button, drawn above every window. It counts down in
// unscaled game time, so a paused game still sees it end, and headless runs see it end on
// the simulated clock.
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {

class Button;
class GameObject;
class Text;

class DesktopAdsOverlay : public Cloneable<DesktopAdsOverlay> {
public:
    // closedEarly: the close button was pressed, or the video was broken off at `cutAt`.
    using Finished = std::function<void(bool closedEarly)>;

    // Builds the cover as a new persistent root; `cutAt` (seconds left) < 0 plays to the end.
    static DesktopAdsOverlay* Open(const std::string& caption, float seconds, float cutAt, Finished finished);

    float secondsLeft() const { return secondsLeft_; }
    Text* countdown() const { return countdown_; }
    Button* closeButton() const { return close_; }

    void Update() override;
    // As the close button: ends now, early.
    void Close();

private:
    void ShowSeconds();
    void Finish(bool closedEarly);

    float secondsLeft_ = 0.f;
    float cutAt_ = -1.f;
    int shown_ = -1;
    bool done_ = false;
    Text* countdown_ = nullptr;
    Button* close_ = nullptr;
    Finished finished_;
};

}  // namespace engine
