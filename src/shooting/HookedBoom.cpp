/*
 * Positions a pop and arms the hook that sends it back to its pool.
 */
#include "src/shooting/HookedBoom.h"

#include "engine/core/GameObject.h"

namespace ZemraGame::Games {

void HookedBoom::Awake() {
    ani = paths.Get<engine::Timeline>(*this, "ani");
    boomEvent = paths.Get<BubbleBoomEvent>(*this, "boomEvent");
}

void HookedBoom::ShowBoom(engine::Vector3 pos) {
    Place(pos);
}

void HookedBoom::Place(engine::Vector3 pos) {
    transform().SetPosition(pos);
    // Without the event component the pop is still placed, but no return is arranged here.
    if (boomEvent == nullptr) return;
    boomEvent->onTriggerEvent = [this] {
        InPool(0.f);
        // Resets the scale so the next use starts at full size.
        if (boomEvent != nullptr) boomEvent->transform().SetLocalScale(engine::Vector3::One());
    };
}

}  // namespace ZemraGame::Games
