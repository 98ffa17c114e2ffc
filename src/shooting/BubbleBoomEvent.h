#pragma once
// The end-of-animation hook of an effect: its timeline calls TriggerEvent when it ends.
#include <functional>

#include "engine/core/Component.h"

namespace ZemraGame::Games {

class BubbleBoomEvent : public engine::Cloneable<BubbleBoomEvent> {
public:
    std::function<void()> onTriggerEvent;

    BubbleBoomEvent() = default;
    // A copy listens to its own timeline, not to the template's callback.
    BubbleBoomEvent(const BubbleBoomEvent& other) : engine::Cloneable<BubbleBoomEvent>(other) {}

    // Hooks the timeline of this object, if it has one.
    void Awake() override;
    void TriggerEvent();
};

}  // namespace ZemraGame::Games
