#pragma once
// Plays named clips on numbered tracks, each with a queue: set (replace now), add (play after
// the current one), loop or once, with start, complete, end and event notices. The pose of all
// tracks is combined in track order (scales and alphas multiply, offsets and angles add).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

using ClipSet = std::map<std::string, AnimationClip, std::less<>>;

struct TrackEntry {
    int track = 0;
    std::string name;
    const AnimationClip* clip = nullptr;
    bool loop = false;
    float delay = 0.f;  // queued: seconds into the previous entry (≤ 0: when it completes)
    float time = 0.f;   // seconds played
    bool complete = false;
    // Per-entry notices, besides the player's own.
    std::function<void(TrackEntry&)> onStart, onComplete, onEnd;
};

class AnimationPlayer {
public:
    AnimationPlayer() = default;
    // A copy shares the clips only: nothing playing, no notices.
    AnimationPlayer(const AnimationPlayer& other) : clips_(other.clips_) {}
    AnimationPlayer& operator=(const AnimationPlayer&) = delete;
    using Notice = std::function<void(TrackEntry&)>;
    using EventNotice = std::function<void(TrackEntry&, const AnimationEvent&)>;

    void SetClips(std::shared_ptr<const ClipSet> clips) { clips_ = std::move(clips); }
    const ClipSet* clips() const { return clips_.get(); }
    bool HasClip(std::string_view name) const;

    // Replaces whatever plays on `track` (its queue is dropped). Null (logged) for an unknown name.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    // Queues after the last entry of `track`, or plays at once when the track is empty.
    TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay);
    TrackEntry* GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();

    // Advances every track by `dt` seconds and fires the notices due.
    void Update(float dt);
    AnimationPose Pose() const;
    // Adds one track's pose onto `into` (scales and alphas multiply, offsets and angles add).
    static void Blend(AnimationPose& into, const AnimationPose& p) {
        into.scaleX *= p.scaleX;
        into.scaleY *= p.scaleY;
        into.rotation += p.rotation;
        into.x += p.x;
        into.y += p.y;
        into.alpha *= p.alpha;
    }
    bool IsPlaying() const;
    // Whether something plays and all of it loops with nothing queued: it moves without end.
    bool OnlyLoops() const;

    Notice onStart, onComplete, onEnd;
    EventNotice onEvent;

private:
    struct Track {
        // Shared so an entry outlives a notice that replaces it.
        std::shared_ptr<TrackEntry> current;
        std::vector<std::shared_ptr<TrackEntry>> queue;
    };
    std::shared_ptr<TrackEntry> MakeEntry(int track, std::string_view name, bool loop, float delay);
    void Start(Track& t, std::shared_ptr<TrackEntry> entry);
    void End(Track& t);
    void Fire(const Notice& player, const Notice& own, TrackEntry& e);
    void FireEvents(TrackEntry& e, float from, float to);

    std::shared_ptr<const ClipSet> clips_;
    std::map<int, Track> tracks_;
};

}  // namespace engine
