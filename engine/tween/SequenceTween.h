#pragma once
// A timeline of tweens and callbacks. Children are placed at start times and driven by the
// sequence; within one update everything happens in time order, even when a long step
// passes several children's starts and ends and several callbacks.
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class SequenceTween final : public Tween {
public:
    SequenceTween() : Tween(0.0) {}

    // Placement, before the sequence starts. Times in seconds from the sequence's start.
    // `child` must be a free-running tween that has not started; the sequence now drives it.
    void Place(Tween& child, double at);
    void PlaceCallback(std::function<void()> fn, double at);
    void Extend(double seconds) { duration_ += seconds > 0.0 ? seconds : 0.0; }
    // Where Join places its tween: the start of the last placed one.
    double lastStart() const { return lastStart_; }
    double length() const { return duration_; }

private:
    struct Child {
        Tween* tween;
        double start;
        int order;
    };
    struct Event {
        double time;
        int callback;  // index into callbacks_, or -1 for a child's start or end
        int order;
    };

    void Startup() override;
    void Render(double playTime, bool atEnd, bool report) override;
    void RewindToStart() override;
    void OnDying() override;
    std::size_t childCount() const override { return children_.size(); }
    Tween* child(std::size_t i) const override { return children_[i].tween; }

    void RunRound(double position, bool report);
    void NextRound();
    void DriveChildren(double time, bool report);
    bool Forward() const { return loopType_ != LoopType::Yoyo || round_ % 2 == 0; }

    std::vector<Child> children_;
    std::vector<std::function<void()>> callbacks_;
    std::vector<Event> events_;  // built when the sequence starts, sorted by time
    double lastStart_ = 0.0;
    int placed_ = 0;
    long round_ = 0;
    std::size_t fired_ = 0;  // events passed in this round
    double position_ = 0.0;  // seconds into this round, in play direction
};

}  // namespace engine
