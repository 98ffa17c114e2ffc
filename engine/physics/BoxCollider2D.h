#pragma once
// An axis-aligned box in the object's own frame (it turns with the object).
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Cloneable<BoxCollider2D, Collider2D> {
public:
    // Full width and height, local units.
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size) {
        size_ = size;
        SettingsChanged();
    }

protected:
    ColliderShape ComputeShape(Vector2 scale) const override;

private:
    Vector2 size_{1.f, 1.f};
};

}  // namespace engine
