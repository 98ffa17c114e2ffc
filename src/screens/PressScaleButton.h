#pragma once
// Press feedback for a button: the object shrinks while the pointer holds it down and snaps back
// to full size on release. Sits next to the object's Button and follows its interactable state:
// a disabled button takes no press and stands at full size.
#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Button;
}

namespace ZemraGame {

class PressScaleButton : public engine::Cloneable<PressScaleButton>,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler {
public:
    float downScale = 0.9f;
    float downDuration = 0.15f;  // seconds
    engine::TweenHandle seq;

    PressScaleButton() = default;
    // A copy keeps the tuning, not the running animation.
    PressScaleButton(const PressScaleButton& other)
        : Cloneable(other), downScale(other.downScale), downDuration(other.downDuration) {}

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    // Disabling the button (or hiding it mid-press) never leaves it shrunk.
    void Update() override;
    void OnDisable() override;

private:
    bool Interactable() const;
    void Restore();

    bool wasInteractable_ = true;  // as the last Update that looked found it
};

}  // namespace ZemraGame
