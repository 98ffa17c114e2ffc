/*
 * Advances the player and applies its pose each frame, after Awake has bound the rig.
 */
#include "engine/anim/SkeletonGraphic.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

void SkeletonGraphic::Awake() {
    rig_.Bind(*gameObject());
}

void SkeletonGraphic::OnEnable() {
    if (!startingAnimation.empty() && player_.GetCurrent(0) == nullptr)
        player_.SetAnimation(0, startingAnimation, startingLoop);
    // Poses the rig at once instead of waiting for the first Update.
    rig_.Apply(player_.Pose());
}

void SkeletonGraphic::Update() {
    player_.Update(Time::deltaTime() * timeScale);
    if (IsAlive()) rig_.Apply(player_.Pose());
}

}  // namespace engine
