#pragma once
// Replays a showcase step by step on the game clock: after `delay` seconds the steps run at their
// times inside a cycle of `period` seconds, cycle after cycle, so an effect that ends by itself
// is started again and the gallery never stands still.
#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace ZemraGame {

class GalleryLoop : public engine::Cloneable<GalleryLoop> {
public:
    float delay = 0.f;   // seconds before the first cycle
    float period = 1.f;  // seconds per cycle; 0 or less runs the steps once

    // `at` is seconds into the cycle; steps at the same time run in the order added.
    void AddStep(float at, std::function<void()> action);
    void Update() override;

private:
    struct Step {
        float at = 0.f;
        std::function<void()> action;
    };
    std::vector<Step> steps_;
    double clock_ = 0.0;
    double cycleStart_ = -1.0;  // set from `delay` on the first update
    size_t next_ = 0;
};

}  // namespace ZemraGame
