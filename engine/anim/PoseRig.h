#pragma once
// Applies an animation pose to a rig object: its child named "Skeleton" when there is one (so
// code may move the animated object freely), else the object itself, relative to the rig's
// rest pose taken on first use. Alpha goes through a CanvasGroup on the rig.
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

class PoseRig {
public:
    PoseRig() = default;
    // A copy (an instantiated template) binds to its own tree on first use.
    PoseRig(const PoseRig&) {}
    PoseRig& operator=(const PoseRig&) = delete;
    void Bind(GameObject& owner);
    // Inline: every playing animation poses its rig each frame.
    void Apply(const AnimationPose& pose) {
        if (rig_ == nullptr) return;
        auto& t = rig_->transform();
        t.localScale = {restScale.x * pose.scaleX, restScale.y * pose.scaleY, restScale.z};
        t.localRotationZ = restRotation + pose.rotation;
        if (offsets_) t.SetAnchoredPosition({restPosition.x + pose.x, restPosition.y + pose.y});
        if (group_ != nullptr) group_->alpha = restAlpha * pose.alpha;
    }
    // Back to the rest pose.
    void Rest();
    GameObject* rig() const { return rig_; }

private:
    GameObject* rig_ = nullptr;
    CanvasGroup* group_ = nullptr;
    bool offsets_ = false;  // the rig is a child of its own, so offsets may move it
    Vector3 restScale{1.f, 1.f, 1.f};
    float restRotation = 0.f;
    Vector2 restPosition{};
    float restAlpha = 1.f;
};

}  // namespace engine
