#include "src/screens/PressScaleButton.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenFactory.h"
#include "engine/ui/Button.h"

namespace ZemraGame {

bool PressScaleButton::Interactable() const {
    const engine::Button* button = gameObject()->GetComponent<engine::Button>();
    return button == nullptr || button->IsInteractable();
}

void PressScaleButton::Restore() {
    seq.Kill();
    transform().SetLocalScale({1.f, 1.f, 1.f});
}

void PressScaleButton::OnPointerDown(engine::PointerEventData& eventData) {
    if (eventData.button != 0 || !Interactable()) return;
    seq.Kill();
    seq = engine::DOScale(transform(), downScale, downDuration);
    // Just found interactable: an idle button's last answer may be old.
    wasInteractable_ = true;
}

void PressScaleButton::OnPointerUp(engine::PointerEventData& eventData) {
    if (eventData.button != 0) return;
    Restore();
}

void PressScaleButton::Update() {
    // At full size with no press running a restore would change nothing: an idle button asks
    // nothing of its Button or the groups above it.
    if (!seq.IsActive() && transform().localScale == engine::Vector3(1.f, 1.f, 1.f)) return;
    const bool interactable = Interactable();
    if (wasInteractable_ && !interactable) Restore();
    wasInteractable_ = interactable;
}

void PressScaleButton::OnDisable() {
    Restore();
    wasInteractable_ = true;
}

}  // namespace ZemraGame
