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

    void SetClips(std::shared_ptr<const ClipSet> clips) { clips_ = std::move(clips); }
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
    // The one clip playing. A timeline fires no notices and queues nothing, so it keeps the play
    // inline rather than in a track player: dozens run at once during a cascade of pops.
    struct Run {
        Run() = default;
        // A copy (an instantiated template) plays nothing yet.
        Run(const Run&) {}
        Run& operator=(const Run&) = delete;
        const AnimationClip* clip = nullptr;
        float time = 0.f;
        bool complete = false;
    };
    AnimationPose Pose() const;

    std::shared_ptr<const ClipSet> clips_;
    Run run_;
    PoseRig rig_;
    bool playing_ = false;
};

}  // namespace engine
