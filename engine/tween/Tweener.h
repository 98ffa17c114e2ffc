#pragma once
// A tween of one value: maps play time to a round and an eased progress, and hands that to
// the value type below. Speed-based tweens turn their speed into a duration when they start.
#include "engine/tween/Tween.h"

namespace engine {

class Tweener : public Tween {
protected:
    explicit Tweener(double duration) : Tween(duration) {}

    // Reads the start value (and the end, when relative).
    virtual void Capture() = 0;
    // Distance from start to end in the value's units (speed-based duration).
    virtual double Distance() const = 0;
    // `progress` is the eased position in the round (0 = start, 1 = end, may overshoot);
    // `rounds` is how many whole start-to-end changes to add (incremental loops).
    virtual void Apply(float progress, long rounds) = 0;

private:
    void Startup() final;
    void Render(double playTime, bool atEnd, bool report) final;
    void RewindToStart() final { Apply(0.f, 0); }
};

}  // namespace engine
