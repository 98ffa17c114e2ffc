/*
 * Keeps timed actions sorted by their time in the cycle and, on each update, runs those that have
 * come due, oldest first.
 */
#include "src/app/GalleryLoop.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace ZemraGame {

void GalleryLoop::AddStep(float at, std::function<void()> action) {
    Step step{std::max(at, 0.f), std::move(action)};
    // The first later step marks the spot, so equal times keep their adding order.
    auto pos = std::upper_bound(steps_.begin(), steps_.end(), step.at,
                                [](float t, const Step& s) { return t < s.at; });
    steps_.insert(pos, std::move(step));
}

void GalleryLoop::Update() {
    if (cycleStart_ < 0.0) cycleStart_ = std::max(delay, 0.f);
    clock_ += engine::Time::deltaTime();
    // Bounded so a long frame catches up on at most a few cycles instead of spinning.
    for (int guard = 0; guard < 64 && IsAlive(); ++guard) {
        if (next_ < steps_.size()) {
            if (clock_ < cycleStart_ + steps_[next_].at) return;
            // Copied and counted before the call, so an action that adds steps can't destroy
            // itself while running.
            auto action = steps_[next_++].action;
            if (action) action();
        } else {
            if (period <= 0.f || clock_ < cycleStart_ + period) return;
            // Advancing by the period, not from the clock, avoids drift.
            cycleStart_ += period;
            next_ = 0;
        }
    }
}

}  // namespace ZemraGame
