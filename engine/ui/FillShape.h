#pragma once
// The part of a unit square an image's fill amount leaves visible, as triangles in the
// square's own coordinates (0..1, y up). Drawing maps them onto the rectangle and the sprite.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };

// Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
// Radial360: 0 bottom, 1 right, 2 top, 3 left (the direction from the centre).
struct FillSpec {
    FillMethod method = FillMethod::Radial360;
    int origin = 0;
    bool clockwise = true;  // radial only
    float amount = 1.f;     // 0..1
};

struct FillTriangles {
    std::vector<Vector2> points;  // unit-square coordinates
    std::vector<int> indices;     // three per triangle
};

FillTriangles BuildFill(const FillSpec& spec);

}  // namespace engine
