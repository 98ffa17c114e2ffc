#pragma once
// The portrait design canvas every layout is written in. It is always 1080 units across and at
// least 1920 high: on screens narrower than 9:16 it grows in height to fill the screen, on wider
// ones it stays 1920 high and sits centred with the screen's sides beside it.
#include <algorithm>

#include "engine/core/Math.h"
#include "engine/platform/Screen.h"

namespace engine {

inline constexpr int kDesignWidth = 1080;
inline constexpr int kDesignHeight = 1920;

// The canvas height, in design units, for a screen of that many pixels.
inline float CanvasHeightFor(int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return static_cast<float>(kDesignHeight);
    const float h = static_cast<float>(kDesignWidth) * static_cast<float>(screenHeight) / screenWidth;
    return std::max(h, static_cast<float>(kDesignHeight));
}

// The canvas height of the current screen.
inline float CanvasHeight() {
    return CanvasHeightFor(Screen::width(), Screen::height());
}

// World units per design unit under a root canvas. The game sets 0.01, so physics, ray casts and
// the aim see one world unit per 100 canvas units; drawing and pointer input stay in design units.
class DesignSpace {
public:
    static float worldPerDesign() { return Scale(); }
    static void SetWorldPerDesign(float scale) { Scale() = scale > 0.f ? scale : 1.f; }
    static Vector2 WorldToDesign(Vector2 world) { return {world.x / Scale(), world.y / Scale()}; }
    static Vector2 DesignToWorld(Vector2 design) { return {design.x * Scale(), design.y * Scale()}; }

private:
    static float& Scale() {
        static float scale = 1.f;
        return scale;
    }
};

}  // namespace engine
