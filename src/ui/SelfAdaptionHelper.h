#pragma once
// Stretches its rectangle on screens taller than the layout's height, when it wakes. The screen
// height is the canvas height in design units (the canvas is 1080 across, so on a 1080-pixel-wide
// screen it is the screen's height in pixels); it is applied again if a window changes shape.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ZemraGame {

class SelfAdaptionHelper : public engine::Cloneable<SelfAdaptionHelper> {
public:
    float value = 0.f;      // share of the extra height taken; 0 takes all of it
    float height = 1920.f;  // the height the layout was made for, in pixels

    void Awake() override;
    void Update() override;

private:
    void Adapt(float screenHeight);

    float appliedFor_ = 0.f;
    engine::Vector2 layoutDelta_;  // the template's own size delta, kept on screens not taller
};

}  // namespace ZemraGame
