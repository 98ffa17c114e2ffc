#include "engine/anim/Timeline.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

void Timeline::Awake() {
    rig_.Bind(*gameObject());
}

void Timeline::OnEnable() {
    if (playOnAwake) Play();
}

void Timeline::OnDisable() {
    // A pooled effect that is put away mid-play starts over next time, without an end call.
    playing_ = false;
    player_.ClearTracks();
}

void Timeline::Play() {
    if (clip.empty()) return;  // nothing assigned yet
    playing_ = player_.SetAnimation(0, clip, false) != nullptr;
    rig_.Apply(player_.Pose());
}

void Timeline::Stop() {
    playing_ = false;
    player_.ClearTracks();
    rig_.Rest();
}

float Timeline::time() const {
    const TrackEntry* e = player_.GetCurrent(0);
    return e ? e->time : 0.f;
}

float Timeline::duration() const {
    const TrackEntry* e = player_.GetCurrent(0);
    return e ? e->clip->duration : 0.f;
}

void Timeline::Update() {
    if (!playing_) return;
    player_.Update(Time::deltaTime());
    if (!IsAlive()) return;
    rig_.Apply(player_.Pose());
    const TrackEntry* e = player_.GetCurrent(0);
    if (e == nullptr || e->complete) {
        playing_ = false;
        if (stopped) {
            auto hook = stopped;  // the hook may replace itself or put the effect away
            hook();
        }
    }
}

}  // namespace engine
