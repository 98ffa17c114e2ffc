/*
 * Sets the rectangle's size delta from the canvas height on waking, and again in Update only when
 * that height changes.
 */
#include "src/ui/SelfAdaptionHelper.h"

#include "engine/core/GameObject.h"
#include "engine/render/DesignCanvas.h"

namespace ZemraGame {

void SelfAdaptionHelper::Awake() {
    layoutDelta_ = transform().sizeDelta;
    Adapt(engine::CanvasHeight());
}

void SelfAdaptionHelper::Update() {
    const float screenHeight = engine::CanvasHeight();
    if (screenHeight != appliedFor_) Adapt(screenHeight);
}

void SelfAdaptionHelper::Adapt(float screenHeight) {
    appliedFor_ = screenHeight;
    if (height >= screenHeight) {
        transform().sizeDelta = layoutDelta_;
        return;
    }
    const float extra = screenHeight - height;
    // With height 1920, screen 2340 and value 0.5, extra is 420 and the delta 210; value 0 gives
    // 420.
    transform().sizeDelta = {0.f, value == 0.f ? extra : extra * value};
}

}  // namespace ZemraGame
