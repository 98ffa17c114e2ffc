/*
 * Scales the circle into world units.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

namespace engine {

ColliderShape CircleCollider2D::ComputeShape(Vector2 scale) const {
    // Radius 50 under scale (0.01, -0.02) gives 1, so it stays round.
    float r = std::fabs(radius_) * std::max(std::fabs(scale.x), std::fabs(scale.y));
    Vector2 o = offset();
    return {ColliderShape::Kind::Circle, {o.x * scale.x, o.y * scale.y}, {r, r}};
}

}  // namespace engine
