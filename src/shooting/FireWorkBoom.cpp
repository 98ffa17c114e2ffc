/*
 * Places a firework at random, plays it once and schedules its return to the pool.
 */
#include "src/shooting/FireWorkBoom.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"

namespace ZemraGame::Games {

void FireWorkBoom::Awake() {
    skeletonGraphic = paths.Get<engine::SkeletonGraphic>(*this, "skeletonGraphic");
    engine::GameObject* r = paths.Object(*this, "rect_this");
    // Falling back to its own transform keeps rect_this non-null, which FireBoom relies on.
    rect_this = r != nullptr ? &r->transform() : &transform();
}

void FireWorkBoom::FireBoom() {
    transform().SetAsLastSibling();
    const int x = engine::Random::Range(-500, 500);
    const int y = engine::Random::Range(-240, 750);
    rect_this->SetAnchoredPosition({static_cast<float>(x), static_cast<float>(y)});
    if (skeletonGraphic != nullptr) skeletonGraphic->AnimationState().SetAnimation(1, "play", false);
    // The return is timed, not tied to the clip, so it happens even without a skeleton.
    InPool(kLifeSeconds);
}

}  // namespace ZemraGame::Games
