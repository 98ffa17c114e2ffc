/*
 * Adds a looping skeleton animation to the base bubble, found in Awake and started again by each
 * Init when the graphic names a starting animation.
 */
#include "src/shooting/DiamondBubble.h"

#include "engine/core/GameObject.h"

namespace ZemraGame::Games {

void DiamondBubble::Awake() {
    Bubble::Awake();
    diamond = paths.Get<engine::SkeletonGraphic>(*this, "diaMond");
}

void DiamondBubble::Init() {
    Bubble::Init();
    if (diamond == nullptr) return;
    diamond->gameObject()->SetActive(true);
    if (!diamond->startingAnimation.empty())
        diamond->AnimationState().SetAnimation(0, diamond->startingAnimation, true);
}

}  // namespace ZemraGame::Games
