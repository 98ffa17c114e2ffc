/*
 * Scales the box into world units.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace engine {

ColliderShape BoxCollider2D::ComputeShape(Vector2 scale) const {
    // Size (2, 1) under scale (-3, 2) gives half extents (3, 1); the offset keeps its sign.
    Vector2 half{std::fabs(size_.x * scale.x) * 0.5f, std::fabs(size_.y * scale.y) * 0.5f};
    Vector2 o = offset();
    return {ColliderShape::Kind::Box, {o.x * scale.x, o.y * scale.y}, half};
}

}  // namespace engine
