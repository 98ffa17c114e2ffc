/*
 * Ties a collider's settings to its Box2D fixture. Enabling registers it with the physics world;
 * disabling or destruction removes it. Friction and bounciness reach an existing fixture at once.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeTests.h"

namespace engine {

Collider2D::~Collider2D() {
    // The world pointer is set only while registered, so this does nothing after a normal disable.
    if (rt_.world != nullptr) rt_.world->RemoveCollider(*this);
}

void Collider2D::SetFriction(float friction) {
    friction_ = friction;
    if (rt_.fixture != nullptr) rt_.fixture->SetFriction(friction);
}

void Collider2D::SetBounciness(float bounciness) {
    bounciness_ = bounciness;
    if (rt_.fixture != nullptr) rt_.fixture->SetRestitution(bounciness);
}

bool Collider2D::inWorld() const {
    return rt_.fixture != nullptr && rt_.fixture->GetBody()->IsEnabled();
}

Vector2 Collider2D::worldCenter() const {
    // With a fixture the answer is the last synced place, which may lag behind the transform.
    if (rt_.fixture != nullptr) {
        b2Vec2 c = shapetests::Center(*rt_.fixture);
        return {c.x, c.y};
    }
    if (gameObject() == nullptr) return {};
    // Not in the world: where the shape would be now.
    const RectTransform& t = transform();
    Vector3 s = t.lossyScale();
    float rad = t.rotationZ() * mathf::kDeg2Rad;
    float cs = std::cos(rad), sn = std::sin(rad);
    Vector2 o{offset_.x * s.x, offset_.y * s.y};
    // Offset is scaled, then rotated: (1, 0) at scale 2 and 90 degrees adds (0, 2).
    return t.position().xy() + Vector2{o.x * cs - o.y * sn, o.x * sn + o.y * cs};
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    return inWorld() && shapetests::ContainsPoint(*rt_.fixture, {point.x, point.y}, 0.f);
}

void Collider2D::OnEnable() {
    PhysicsWorld::Instance().AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (rt_.world != nullptr) rt_.world->RemoveCollider(*this);
}

}  // namespace engine
