/*
 * Adds a looping skeleton animation to the ordinary bubble, found in Awake and restarted by each
 * Init.
 */
#include "src/shooting/DiamondBubble.h"

#include "engine/core/GameObject.h"

namespace ZemraGame::Games {

void DiamondBubble::Awake() {
    Bubble::Awake();
    diaMond = paths.Get<engine::SkeletonGraphic>(*this, "diaMond");
}

void DiamondBubble::Init() {
    Bubble::Init();
    if (diaMond == nullptr) return;
    diaMond->gameObject()->SetActive(true);
    // Without a configured starting clip, the skeleton is shown but no animation is set.
    if (!diaMond->startingAnimation.empty())
        diaMond->AnimationState().SetAnimation(0, diaMond->startingAnimation, true);
}

}  // namespace ZemraGame::Games
