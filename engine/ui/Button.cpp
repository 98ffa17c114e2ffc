/*
 * Makes sure the object has a RaycastTarget, and passes a click on to onClick only for button 0
 * and only if the control is interactable at that moment.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroupRules.h"
#include "engine/ui/RaycastTarget.h"

namespace engine {

bool Button::IsInteractable() const {
    return interactable && isActiveAndEnabled() && GroupsAllowInteraction(*gameObject());
}

void Button::Awake() {
    if (gameObject()->GetComponent<RaycastTarget>() == nullptr) gameObject()->AddComponent<RaycastTarget>();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != 0 || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
