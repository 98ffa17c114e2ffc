#pragma once
// Plays one clip from start to end (an effect's timeline) and then calls its end hook, the
// way effects learn that they may go back to their pool. Plays on wake when `playOnAwake`.
#include <functional>
#include <memory>

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/PoseRig.h"
#include "engine/core/Component.h"

namespace engine {

class Timeline : public Cloneable<Timeline> {
public:
    std::string clip;
    bool playOnAwake = true;
    // Called once at the end of each play, after the last pose is applied.
    std::function<void()> stopped;

    void SetClips(std::shared_ptr<const ClipSet> clips) { player_.SetClips(std::move(clips)); }
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    float time() const;
    float duration() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    AnimationPlayer player_;
    PoseRig rig_;
    bool playing_ = false;
};

}  // namespace engine
