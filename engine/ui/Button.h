#pragma once
// A clickable control: calls its listeners when pressed and released on it.
#include "engine/core/Component.h"
#include "engine/ui/ListenerList.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Button : public Cloneable<Button>, public IPointerClickHandler {
public:
    ListenerList<> onClick;
    bool interactable = true;

    // Own flag, enabled, and no canvas group above forbids interaction.
    bool IsInteractable() const;

    // A button without a hit area could never be clicked; give it its rectangle.
    void Awake() override;
    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
