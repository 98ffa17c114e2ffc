/*
 * Turns play time into a loop round and an eased position, then passes both to the value type's
 * Apply.
 */
#include "engine/tween/Tweener.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Tweener::Startup() {
    Capture();
    // Needs Capture first, since the distance depends on the captured values. 300 units at speed
    // 100 become 3 seconds.
    if (speedBased_) {
        double speed = duration_;
        duration_ = speed > 0.0 ? Distance() / speed : 0.0;
    }
}

void Tweener::Render(double playTime, bool atEnd, bool /*report*/) {
    long round = 0;
    double pos = 1.0;
    if (atEnd) {
        // The last round at its end: a yoyo with 2 loops has round 1, runs backwards and finishes
        // on the start value.
        round = std::max(loops_, 1) - 1;
    } else if (duration_ > 0.0) {
        // With duration 2, time 5 is round 2 at 0.5. The epsilon can push a time just below a
        // boundary into the next round, where the position would be slightly negative without the
        // clamp.
        round = static_cast<long>(std::floor((playTime + kTimeEpsilon) / duration_));
        pos = std::clamp((playTime - static_cast<double>(round) * duration_) / duration_, 0.0, 1.0);
    }
    bool backwards = loopType_ == LoopType::Yoyo && round % 2 == 1;
    float t = static_cast<float>(backwards ? 1.0 - pos : pos);
    Apply(EvaluateEase(ease_, t), loopType_ == LoopType::Incremental ? round : 0);
}

}  // namespace engine
