#pragma once
// Shakes and drops groups of pieces for the turn flow.
#include <functional>
#include <vector>

#include "engine/core/RectTransform.h"

namespace ZemraGame::Games {

class BaseBubble;

class BubbleAni {
public:
    static constexpr float kShakeStrength = 0.05f;
    static constexpr int kCallbackDelayMs = 10;

    explicit BubbleAni(engine::RectTransform* fallingParent) : fallingParents(fallingParent) {}

    engine::RectTransform* fallingParents = nullptr;  // draws above the board

    // Each piece shakes away from `targetBubble`; `callback` runs 10 ms later.
    void ShakeBubbles(const std::vector<BaseBubble*>& shakeBubble, const BaseBubble* targetBubble,
                      std::function<void()> callback);
    // Moves the pieces under the falling parent, keeping their place on screen, and drops them.
    void RigidbodyFalling(const std::vector<BaseBubble*>& fallingBubble);
    engine::RectTransform* GetFallingParent() const { return fallingParents; }
};

}  // namespace ZemraGame::Games
