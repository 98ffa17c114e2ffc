/*
 * Plays clips on numbered tracks, each with a current entry and a queue of followers. Update moves
 * the clocks, sends event and completion notices and starts queued entries; Pose then blends the
 * current entries' samples. Listeners run in the middle of these steps and may call back into the
 * player, so the code keeps the entry alive during a notice and checks that it is still current
 * before going on.
 */
#include "engine/anim/AnimationPlayer.h"

#include <cmath>

#include "engine/platform/Log.h"

namespace engine {

bool AnimationPlayer::HasClip(std::string_view name) const {
    return clips_ && clips_->find(name) != clips_->end();
}

std::shared_ptr<TrackEntry> AnimationPlayer::MakeEntry(int track, std::string_view name, bool loop,
                                                       float delay) {
    const AnimationClip* clip = nullptr;
    if (clips_) {
        if (auto it = clips_->find(name); it != clips_->end()) clip = &it->second;
    }
    if (clip == nullptr) {
        Log::Warning("animation not found: " + std::string(name));
        return nullptr;
    }
    auto e = std::make_shared<TrackEntry>();
    e->track = track;
    e->name = std::string(name);
    // The entry points into the clip set instead of copying the clip, so the set must outlive it.
    e->clip = clip;
    e->loop = loop;
    e->delay = delay;
    return e;
}

// The entry's own listener hears a notice before the player's.
void AnimationPlayer::Fire(const Notice& player, const Notice& own, TrackEntry& e) {
    if (own) own(e);
    if (player) player(e);
}

// The entry is current before onStart fires, so a listener that asks for the track's animation
// gets the new one. Holding it by value keeps it alive if that listener replaces it, in which case
// its events at time 0 are skipped.
void AnimationPlayer::Start(Track& t, std::shared_ptr<TrackEntry> entry) {
    t.current = entry;
    Fire(onStart, entry->onStart, *entry);
    // Events at time 0 belong to the start.
    if (t.current == entry) FireEvents(*entry, -1.f, 0.f);
}

// The track is emptied before the notice, so a listener that clears it again finds nothing to end
// and causes no second notice.
void AnimationPlayer::End(Track& t) {
    if (!t.current) return;
    auto old = std::move(t.current);
    Fire(onEnd, old->onEnd, *old);
}

// The entry is made first, so an unknown name leaves the track as it was. Null can also mean that
// a listener replaced the new animation while it was starting.
TrackEntry* AnimationPlayer::SetAnimation(int track, std::string_view name, bool loop) {
    auto entry = MakeEntry(track, name, loop, 0.f);
    if (!entry) return nullptr;
    Track& t = tracks_[track];
    t.queue.clear();
    End(t);
    TrackEntry* raw = entry.get();
    Start(t, std::move(entry));
    return t.current.get() == raw ? raw : nullptr;
}

// On a track with no current entry the animation starts at once and its delay is ignored. A
// finished one-shot still counts as current, so a follower waits in the queue for Update.
TrackEntry* AnimationPlayer::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    auto entry = MakeEntry(track, name, loop, delay);
    if (!entry) return nullptr;
    Track& t = tracks_[track];
    TrackEntry* raw = entry.get();
    if (!t.current) {
        Start(t, std::move(entry));
        return t.current.get() == raw ? raw : nullptr;
    }
    t.queue.push_back(std::move(entry));
    return raw;
}

TrackEntry* AnimationPlayer::GetCurrent(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? nullptr : it->second.current.get();
}

void AnimationPlayer::ClearTrack(int track) {
    auto it = tracks_.find(track);
    if (it == tracks_.end()) return;
    // Queued entries are dropped without notices, as they have not started.
    it->second.queue.clear();
    End(it->second);
}

void AnimationPlayer::ClearTracks() {
    for (auto& [id, t] : tracks_) {
        t.queue.clear();
        End(t);
    }
}

void AnimationPlayer::FireEvents(TrackEntry& e, float from, float to) {
    if (!onEvent || e.clip == nullptr) return;
    for (const auto& ev : e.clip->events)
        if (ev.time > from && ev.time <= to) onEvent(e, ev);
}

void AnimationPlayer::Update(float dt) {
    for (auto& entry : tracks_) {
        // Not a structured binding: the lambda below captures it, which some compilers refuse.
        auto& t = entry.second;
        if (!t.current) continue;
        TrackEntry* e = t.current.get();
        // A finished one-shot with nothing queued only holds its last pose: its events lie behind
        // it and its completion was sent, so its clock is all that moves.
        if (e->complete && !e->loop && t.queue.empty()) {
            // The clock has to go on because an entry queued later compares its start time with
            // it.
            e->time += dt;
            continue;
        }
        // A notice may replace the entry, so it is held from the first notice on; until then
        // nothing can, and most frames fire none (a shared count costs atomics every frame).
        std::shared_ptr<TrackEntry> hold;
        const bool events = onEvent && !e->clip->events.empty();
        auto holdIf = [&](bool firing) {
            if (firing && !hold) hold = t.current;
        };
        const float duration = e->clip->duration;
        const float before = e->time;
        e->time += dt;
        if (duration > 0.f) {
            if (e->loop) {
                // Every wrap completes a round; events of each round fire in order.
                float local = std::fmod(before, duration);
                // With a duration of 0.6, a clock at 0.5 and dt 0.3, the first step fires events
                // up to 0.6 and completes the round, and the second covers 0 to 0.2. A long frame
                // can complete several rounds; a listener that replaces the entry stops the loop.
                float left = dt;
                while (left > 0.f && t.current.get() == e) {
                    float step = std::min(left, duration - local);
                    holdIf(events);
                    FireEvents(*e, local, local + step);
                    left -= step;
                    local += step;
                    if (local >= duration) {
                        local = 0.f;
                        holdIf(true);
                        Fire(onComplete, e->onComplete, *e);
                        // A range starting at -1 takes in events at time 0, which the next step
                        // from 0 would leave out.
                        if (t.current.get() == e) FireEvents(*e, -1.f, 0.f);
                    }
                }
            } else {
                holdIf(events);
                // Events placed after the duration do not fire. Once the clock has passed the end,
                // the range is empty, so waiting for a queued entry repeats nothing.
                FireEvents(*e, before, std::min(e->time, duration));
                if (!e->complete && e->time >= duration && t.current.get() == e) {
                    e->complete = true;
                    holdIf(true);
                    Fire(onComplete, e->onComplete, *e);
                }
            }
        } else if (!e->complete) {
            // A clip of zero length completes once, on its first update, even when it loops.
            e->complete = true;
            holdIf(true);
            Fire(onComplete, e->onComplete, *e);
        }
        if (t.current.get() != e || t.queue.empty()) continue;
        TrackEntry& next = *t.queue.front();
        // A positive delay counts from the start of the current entry, not its end: 0.25 cuts a
        // 0.6 second clip short at 0.25. Otherwise the follower waits one duration, and since
        // e->time does not wrap, that also ends a loop after its first round.
        const float startAt = next.delay > 0.f ? next.delay : duration;
        // The small margin keeps rounding in the summed frame times from putting off the switch by
        // a frame.
        if (e->time + 1e-6f >= startAt) {
            // Taken off the queue before End and Start, whose listeners may change the queue. Time
            // past the switch point is not handed to the new entry.
            auto entry = std::move(t.queue.front());
            t.queue.erase(t.queue.begin());
            End(t);
            Start(t, std::move(entry));
        }
    }
}

AnimationPose AnimationPlayer::Pose() const {
    AnimationPose pose;
    for (const auto& [id, t] : tracks_) {
        if (!t.current) continue;
        const TrackEntry& e = *t.current;
        float d = e.clip->duration;
        // At 0.7 in a 0.6 second clip a loop samples 0.1 and a one-shot holds 0.6. The check on d
        // keeps fmod from dividing by zero.
        float time = e.loop && d > 0.f ? std::fmod(e.time, d) : std::min(e.time, d);
        Blend(pose, e.clip->Sample(time));
    }
    return pose;
}

// A finished one-shot counts as playing while something is queued behind it.
bool AnimationPlayer::IsPlaying() const {
    for (const auto& [id, t] : tracks_)
        if (t.current && (t.current->loop || !t.current->complete || !t.queue.empty())) return true;
    return false;
}

// False when no track has a current entry, and also when a one-shot is present, even a finished
// one.
bool AnimationPlayer::OnlyLoops() const {
    bool playing = false;
    for (const auto& [id, t] : tracks_) {
        if (!t.current) continue;
        if (!t.current->loop || !t.queue.empty()) return false;
        playing = true;
    }
    return playing;
}

}  // namespace engine
