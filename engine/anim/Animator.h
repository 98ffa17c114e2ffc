#pragma once
// A small state machine driven by named triggers: each trigger plays its clip once, then the
// idle clip (if any) loops again. Firing a trigger while its clip plays restarts it.
#include <map>
#include <memory>
#include <string>

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/PoseRig.h"
#include "engine/core/Component.h"

namespace engine {

class Animator : public Cloneable<Animator> {
public:
    // Trigger name → clip name (a trigger without an entry plays the clip of its own name).
    std::map<std::string, std::string, std::less<>> triggers;
    std::string idleClip;
    float speed = 1.f;

    void SetClips(std::shared_ptr<const ClipSet> clips) { player_.SetClips(std::move(clips)); }
    // False (logged once per name) when no clip serves the trigger.
    bool SetTrigger(std::string_view trigger);
    // The clip playing now, or "" at rest.
    std::string_view currentClip() const;
    AnimationPlayer& player() { return player_; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    AnimationPlayer player_;
    PoseRig rig_;
};

}  // namespace engine
