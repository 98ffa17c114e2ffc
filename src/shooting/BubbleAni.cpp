/*
 * Applies shake and fall effects to groups of board records, acting only on those that are Bubble
 * pieces and skipping the rest. The motion itself is left to each piece.
 */
#include "src/shooting/BubbleAni.h"

#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "src/shooting/Bubble.h"

namespace ZemraGame::Games {

namespace {

// The callback is taken by value so the coroutine owns it across the wait. It must not be empty.
engine::Routine CallLater(int ms, std::function<void()> callback) {
    co_await engine::DelayMs(ms);
    callback();
}

}  // namespace

void BubbleAni::ShakeBubbles(const std::vector<BaseBubble*>& shakeBubble, const BaseBubble* targetBubble,
                             std::function<void()> callback) {
    // The direction runs from the target to the piece: an offset of (3, 4) becomes (0.6, 0.8), a
    // shake to the upper right. Without a target nothing shakes, but the callback still runs.
    if (targetBubble != nullptr) {
        const engine::Vector3 from = targetBubble->transform().position();
        for (BaseBubble* b : shakeBubble) {
            auto* piece = dynamic_cast<Bubble*>(b);
            if (piece == nullptr) continue;
            const engine::Vector2 dir = (piece->transform().position() - from).xy().Normalized();
            piece->ShakeBubble(dir, kShakeStrength);
        }
    }
    if (callback) engine::StartAsync(CallLater(kCallbackDelayMs, std::move(callback)));
}

void BubbleAni::RigidbodyFalling(const std::vector<BaseBubble*>& fallingBubble) {
    for (BaseBubble* b : fallingBubble) {
        auto* piece = dynamic_cast<Bubble*>(b);
        if (piece == nullptr) continue;
        // Reparented before the fall starts; without a falling parent the piece drops under its
        // current one.
        if (fallingParents != nullptr) piece->gameObject()->SetParent(fallingParents->gameObject(), true);
        piece->FallBall();
    }
}

}  // namespace ZemraGame::Games
