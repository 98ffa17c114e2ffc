#pragma once
// What a 2D ray cast found. Converts to false when nothing was hit.
#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;
class RectTransform;

struct RaycastHit2D {
    bool hit = false;
    Vector2 point;         // world contact point
    Vector2 normal;        // unit surface normal at the point, facing the ray
    float distance = 0.f;  // world units from the origin to the point
    float fraction = 0.f;  // distance / cast length
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // the collider's body when it has a Rigidbody2D
    GameObject* gameObject = nullptr;
    RectTransform* transform = nullptr;

    explicit operator bool() const { return hit; }
};

}  // namespace engine
