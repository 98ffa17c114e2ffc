/*
 * Plays a timeline by stepping through time-sorted events and moving the child tweens to each
 * event's time. Placement fills the lists and grows the length; Startup sorts them once, so
 * placing has to be finished by then. Render turns play time into a round and a position, plays
 * passed rounds to their end, then the current one. A child or callback may kill the sequence, so
 * the loops test killed_ as they go.
 */
#include "engine/tween/SequenceTween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

void SequenceTween::Place(Tween& child, double at) {
    at = at > 0.0 ? at : 0.0;
    // A sequence needs to know where each child ends before anything runs.
    if (child.loops_ < 0) {
        Log::Warning("Tween: endless loops inside a sequence play once; loop the sequence instead");
        child.loops_ = 1;
    }
    if (child.speedBased_) {
        Log::Warning("Tween: speed-based tweens inside a sequence use their speed as a duration in seconds");
        child.speedBased_ = false;
    }
    child.parent_ = this;
    TweenManager::Instance().NoteChanged();
    children_.push_back({&child, at, placed_++});
    lastStart_ = at;
    duration_ = std::max(duration_, at + child.FullTime());
}

void SequenceTween::PlaceCallback(std::function<void()> fn, double at) {
    at = at > 0.0 ? at : 0.0;
    callbacks_.push_back(std::move(fn));
    // Events get sorted later, so they hold an index, not the function. Sharing placed_ with the
    // children settles ties in placement order.
    events_.push_back({at, static_cast<int>(callbacks_.size()) - 1, placed_++});
    duration_ = std::max(duration_, at);
}

void SequenceTween::Startup() {
    // Earlier starts are driven first, so a later child reads the value an earlier one left.
    std::sort(children_.begin(), children_.end(), [](const Child& a, const Child& b) {
        return a.start != b.start ? a.start < b.start : a.order < b.order;
    });
    events_.reserve(events_.size() + children_.size() * 2);
    for (const auto& c : children_) {
        double end = c.start + c.tween->FullTime();
        // A child's options can still change through its handle after Place, so its end is
        // measured again; the length only grows.
        duration_ = std::max(duration_, end);
        events_.push_back({c.start + c.tween->delay_, -1, c.order});
        events_.push_back({end, -1, c.order});
    }
    std::sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) {
        return a.time != b.time ? a.time < b.time : a.order < b.order;
    });
}

void SequenceTween::Render(double playTime, bool atEnd, bool report) {
    const double d = duration_;
    long round = round_;
    double position = 0.0;
    if (atEnd) {
        round = std::max(loops_, 1) - 1;
        position = d;
    } else if (d > 0.0) {
        // With d = 2, a play time of 5 gives round 2 and position 1. The tolerance puts 3.999995
        // in round 2 as well, and clamp turns its slightly negative position into 0.
        round = static_cast<long>(std::floor((playTime + kTimeEpsilon) / d));
        position = std::clamp(playTime - static_cast<double>(round) * d, 0.0, d);
    }
    // Only a parent playing backwards moves us back; replay from the start in that case.
    if (round < round_ || (round == round_ && position + kTimeEpsilon < position_)) RewindToStart();
    while (round_ < round) {
        RunRound(d, false);
        if (killed_) return;
        NextRound();
        if (killed_) return;
    }
    RunRound(position, report);
}

void SequenceTween::RunRound(double position, bool report) {
    const bool forward = Forward();
    // Odd yoyo rounds walk the events from the back: with length 3 and position 1, time is 2 and
    // events from 3 down to 2 fire.
    const double time = forward ? position : duration_ - position;
    const std::size_t n = events_.size();
    while (fired_ < n) {
        const Event& e = forward ? events_[fired_] : events_[n - 1 - fired_];
        if (forward ? e.time > time + kTimeEpsilon : e.time < time - kTimeEpsilon) break;
        // Counted first, so a callback that completes the sequence, and so re-enters this method,
        // carries on with the next event.
        ++fired_;
        DriveChildren(e.time, false);
        if (killed_) return;
        if (e.callback >= 0) {
            Fire(callbacks_[static_cast<std::size_t>(e.callback)]);
            if (killed_) return;
        }
    }
    DriveChildren(time, report);
    position_ = position;
}

void SequenceTween::NextRound() {
    ++round_;
    fired_ = 0;
    position_ = 0.0;
    if (loopType_ != LoopType::Yoyo) {
        // Latest first, so a value touched by several children ends at the earliest start value.
        for (auto it = children_.rbegin(); it != children_.rend(); ++it)
            it->tween->Rewind();
    }
}

void SequenceTween::DriveChildren(double time, bool report) {
    for (const auto& c : children_) {
        Tween& t = *c.tween;
        if (t.killed_) continue;
        // A child whose target died drops out; the rest of the timeline plays on.
        if (!t.LinkAlive()) {
            t.Die();
            if (killed_) return;
            continue;
        }
        double local = time - c.start;
        if (local < 0.0) {
            // Not reached yet, or already shown at its start.
            if (!t.started_ || t.lastTime_ <= 0.0) continue;
            // Time has moved back past the start. A child at 2 with delay 0.5, last put at 0.5 by
            // its own event, goes to 0 once when time falls to 1.5, then is left alone.
            local = 0.0;
        } else if (t.completed_ && local + kTimeEpsilon >= t.FullTime()) {
            // A finished child shown again could overwrite a value that an earlier, longer child
            // is still moving.
            continue;
        }
        t.Goto(local, report);
        if (killed_) return;
    }
}

void SequenceTween::RewindToStart() {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it)
        it->tween->Rewind();
    round_ = 0;
    fired_ = 0;
    position_ = 0.0;
}

// The children's kill callbacks run before the sequence's own.
void SequenceTween::OnDying() {
    for (const auto& c : children_)
        c.tween->Die();
}

}  // namespace engine
