/*
 * Sets a rectangle's extra height once, from how far the screen exceeds the layout.
 */
#include "src/ui/SelfAdaptionHelper.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"

namespace ZemraGame {

void SelfAdaptionHelper::Awake() {
    const float screenHeight = static_cast<float>(engine::Screen::height());
    if (height >= screenHeight) return;
    const float extra = screenHeight - height;
    // With a 2400 screen and height 1920, value 0.5 gives 240 and value 0 gives 480.
    transform().sizeDelta = {0.f, value == 0.f ? extra : extra * value};
}

}  // namespace ZemraGame
