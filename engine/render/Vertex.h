#pragma once
#include "engine/core/Math.h"

namespace engine {

// One corner of drawn geometry: design units (y up), texture coordinates (0..1, y down), tint.
struct Vertex {
    Vector2 position;
    Vector2 uv;
    Color color;
};

}  // namespace engine
