#pragma once
// A circle; the radius may change at run time (a piece switches between its normal and its
// check radius) and takes effect at the next sync, which every query and step does first.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Cloneable<CircleCollider2D, Collider2D> {
public:
    // Local units; the world radius is this times the larger of the object's lossy x and y scale.
    float radius() const { return radius_; }
    void SetRadius(float radius) {
        radius_ = radius;
        SettingsChanged();
    }

protected:
    ColliderShape ComputeShape(Vector2 scale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
