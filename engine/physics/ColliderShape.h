#pragma once
// The geometry a collider hands to the physics world: in its body's frame, in world units.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

struct ColliderShape {
    enum class Kind : uint8_t { Circle, Box };
    Kind kind = Kind::Circle;
    Vector2 center;   // from the body origin (the object's pivot)
    Vector2 extents;  // circle: (radius, radius); box: half width and half height

    bool operator==(const ColliderShape&) const = default;
};

}  // namespace engine
