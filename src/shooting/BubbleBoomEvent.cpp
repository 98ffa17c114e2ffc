/*
 * Forwards the end of a timeline to whichever callback is set at that moment, so the owner can
 * replace it before each new play.
 */
#include "src/shooting/BubbleBoomEvent.h"

#include "engine/anim/Timeline.h"
#include "engine/core/GameObject.h"

namespace ZemraGame::Games {

void BubbleBoomEvent::Awake() {
    if (auto* timeline = gameObject()->GetComponent<engine::Timeline>())
        timeline->stopped = [this] { TriggerEvent(); };
}

void BubbleBoomEvent::TriggerEvent() {
    if (onTriggerEvent) {
        auto callback = onTriggerEvent;  // the callback may put the effect away
        callback();
    }
}

}  // namespace ZemraGame::Games
