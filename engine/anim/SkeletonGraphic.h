#pragma once
// The named-animation player of effects and pieces: clips on tracks with queues (see
// AnimationPlayer), posing the object's rig each frame in scaled time, tinted by `color`.
#include <memory>
#include <string>

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/PoseRig.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/TintSource.h"

namespace engine {

class SkeletonGraphic : public Cloneable<SkeletonGraphic>, public TintSource {
public:
    // Played on track 0 when the object wakes, if set.
    std::string startingAnimation;
    bool startingLoop = false;
    float timeScale = 1.f;
    // Tint over the rig's pictures (the drawer multiplies it in).
    Color color{1.f, 1.f, 1.f, 1.f};

    AnimationPlayer& AnimationState() { return player_; }
    const AnimationPlayer& AnimationState() const { return player_; }
    void SetClips(std::shared_ptr<const ClipSet> clips) { player_.SetClips(std::move(clips)); }
    GameObject* rig() const { return rig_.rig(); }
    engine::Color tint() const override { return color; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    AnimationPlayer player_;
    PoseRig rig_;
};

}  // namespace engine
