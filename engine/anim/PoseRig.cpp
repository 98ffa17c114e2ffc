/*
 * Picks the object to pose and records its rest values, which later poses are applied on top of;
 * before Bind, Rest does nothing.
 */
#include "engine/anim/PoseRig.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void PoseRig::Bind(GameObject& owner) {
    // Binding again mid-play would record an animated pose as the rest pose.
    if (rig_ != nullptr) return;
    GameObject* child = owner.FindChild("Skeleton");
    rig_ = child != nullptr ? child : &owner;
    offsets_ = child != nullptr;
    auto& t = rig_->transform();
    restScale = t.localScale;
    restRotation = t.localRotationZ;
    restPosition = t.anchoredPosition();
    group_ = rig_->GetComponent<CanvasGroup>();
    if (group_ == nullptr) group_ = rig_->AddComponent<CanvasGroup>();
    restAlpha = group_->alpha;
}

void PoseRig::Rest() {
    Apply(AnimationPose{});
}

}  // namespace engine
