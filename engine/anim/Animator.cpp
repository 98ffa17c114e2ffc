/*
 * Drives track 0 of the player from triggers and writes the resulting pose to the rig each frame.
 * Awake must bind the rig first, since applying a pose to an unbound rig does nothing.
 */
#include "engine/anim/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

void Animator::Awake() {
    rig_.Bind(*gameObject());
}

void Animator::OnEnable() {
    if (!idleClip.empty() && player_.GetCurrent(0) == nullptr) player_.SetAnimation(0, idleClip, true);
}

bool Animator::SetTrigger(std::string_view trigger) {
    std::string_view clip = trigger;
    if (auto it = triggers.find(trigger); it != triggers.end()) clip = it->second;
    if (!player_.HasClip(clip)) {
        // The failed call leaves the track alone, so the current clip plays on.
        player_.SetAnimation(0, clip, false);  // logs the missing clip
        return false;
    }
    // This also drops the idle queued by an earlier trigger, so repeated triggers don't pile up.
    player_.SetAnimation(0, clip, false);
    if (!idleClip.empty()) player_.AddAnimation(0, idleClip, true, 0.f);
    return true;
}

std::string_view Animator::currentClip() const {
    const TrackEntry* e = player_.GetCurrent(0);
    if (e == nullptr || (e->complete && !e->loop)) return {};
    return e->name;
}

void Animator::Update() {
    if (!idleClip.empty() && player_.GetCurrent(0) == nullptr) player_.SetAnimation(0, idleClip, true);
    player_.Update(Time::deltaTime() * speed);
    if (IsAlive()) rig_.Apply(player_.Pose());
}

}  // namespace engine
