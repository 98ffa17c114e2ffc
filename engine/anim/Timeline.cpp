#include "engine/anim/Timeline.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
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
    run_.clip = nullptr;
}

void Timeline::Play() {
    if (clip.empty()) return;  // nothing assigned yet
    const AnimationClip* found = nullptr;
    if (clips_) {
        if (auto it = clips_->find(clip); it != clips_->end()) found = &it->second;
    }
    if (found == nullptr) {
        Log::Warning("animation not found: " + clip);
        // What played before goes on (as a refused request to a track player leaves it).
        playing_ = false;
    } else {
        run_.clip = found;
        run_.time = 0.f;
        run_.complete = false;
        playing_ = true;
    }
    rig_.Apply(Pose());
}

void Timeline::Stop() {
    playing_ = false;
    run_.clip = nullptr;
    rig_.Rest();
}

float Timeline::time() const {
    return run_.clip != nullptr ? run_.time : 0.f;
}

float Timeline::duration() const {
    return run_.clip != nullptr ? run_.clip->duration : 0.f;
}

AnimationPose Timeline::Pose() const {
    // The clip's pose as it is: blending it onto the neutral pose would change no bit (sampled
    // offsets and angles are never -0).
    if (run_.clip == nullptr) return {};
    return run_.clip->Sample(std::min(run_.time, run_.clip->duration));
}

void Timeline::Update() {
    if (!playing_) return;
    if (run_.clip != nullptr) {
        run_.time += Time::deltaTime();
        if (run_.time >= run_.clip->duration || run_.clip->duration <= 0.f) run_.complete = true;
    }
    if (!IsAlive()) return;
    rig_.Apply(Pose());
    if (run_.clip == nullptr || run_.complete) {
        playing_ = false;
        if (stopped) {
            auto hook = stopped;  // the hook may replace itself or put the effect away
            hook();
        }
    }
}

}  // namespace engine
