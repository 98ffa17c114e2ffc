#pragma once
// The portrait design canvas every layout is written in; the window shows it letterboxed.
#include "engine/core/Math.h"

namespace engine {

inline constexpr int kDesignWidth = 1080;
inline constexpr int kDesignHeight = 1920;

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
