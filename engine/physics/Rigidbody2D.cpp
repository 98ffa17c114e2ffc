/*
 * Keeps a body's settings in members and mirrors them into its Box2D body while one exists. The
 * setters for settings store the value first, so a change made without a body is not lost.
 * OnEnable hands the component to PhysicsWorld; OnDisable and the destructor take it out. Mass and
 * simulation changes go through the world, while velocity and damping go straight to the body.
 * Angles are degrees here and radians in Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/b2_body.h>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Any value other than Kinematic or Static ends up as a dynamic body.
b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

}  // namespace

// The world keeps pointers to its bodies, so an object destroyed while still in it must be taken
// out first.
Rigidbody2D::~Rigidbody2D() {
    if (rt_.world != nullptr) rt_.world->RemoveBody(*this);
}

void Rigidbody2D::ApplySettings() {
    b2Body* body = rt_.body;
    if (body == nullptr) return;
    if (body->GetType() != ToB2(bodyType_)) {
        body->SetType(ToB2(bodyType_));
        rt_.world->MarkMoved(*this);  // which trigger pairs count depends on the type
    }
    body->SetGravityScale(gravityScale_);
    body->SetLinearDamping(drag_);
    body->SetAngularDamping(angularDrag_);
    // Box2D zeroes the angular velocity when this flag changes, so a spinning body stops.
    if (body->IsFixedRotation() != fixedRotation_) body->SetFixedRotation(fixedRotation_);
    body->SetBullet(detection_ == CollisionDetectionMode2D::Continuous);
    // SetType and SetFixedRotation recompute the mass from the shapes; ours is set by hand.
    rt_.world->ApplyMass(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    bodyType_ = type;
    ApplySettings();
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (rt_.body != nullptr) {
        rt_.body->SetGravityScale(scale);
        // Gravity does not act on a sleeping body, so without this a resting one would hang in
        // place after a change from 0 to 1.
        rt_.body->SetAwake(true);
    }
}

void Rigidbody2D::SetMass(float mass) {
    mass_ = mass;
    if (rt_.world != nullptr) rt_.world->ApplyMass(*this);
}

void Rigidbody2D::SetDrag(float drag) {
    drag_ = drag;
    if (rt_.body != nullptr) rt_.body->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    if (rt_.body != nullptr) rt_.body->SetAngularDamping(drag);
}

void Rigidbody2D::SetFixedRotation(bool fixed) {
    fixedRotation_ = fixed;
    ApplySettings();
}

void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    if (rt_.world != nullptr) rt_.world->SimulatedChanged(*this);
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
    detection_ = mode;
    if (rt_.body != nullptr) rt_.body->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

Vector2 Rigidbody2D::velocity() const {
    // SetVelocity leaves velocity_ untouched while a body exists, so the body's own value takes
    // precedence.
    if (rt_.body == nullptr) return velocity_;
    b2Vec2 v = rt_.body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (rt_.body == nullptr) {
        velocity_ = velocity;
        return;
    }
    // Box2D ignores velocities of static bodies.
    rt_.body->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::angularVelocity() const {
    if (rt_.body == nullptr) return angularVelocity_;
    return rt_.body->GetAngularVelocity() * mathf::kRad2Deg;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (rt_.body == nullptr) {
        angularVelocity_ = degreesPerSecond;
        return;
    }
    rt_.body->SetAngularVelocity(degreesPerSecond * mathf::kDeg2Rad);
}

// An impulse acts at once, while forces add up in pendingImpulse until the next step. With a
// reference step of 1/60 s, a force of 60 queues an impulse of 1, which gives a body of mass 1 one
// more unit per second.
void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (rt_.body == nullptr || rt_.body->GetType() != b2_dynamicBody) return;
    if (mode == ForceMode2D::Impulse)
        rt_.body->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else
        rt_.pendingImpulse += force * PhysicsWorld::kMaxStepSeconds;
}

// Queues like AddForce, but the resulting spin depends on rotational inertia; a body with fixed
// rotation does not turn.
void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (rt_.body == nullptr || rt_.body->GetType() != b2_dynamicBody) return;
    if (mode == ForceMode2D::Impulse)
        rt_.body->ApplyAngularImpulse(torque, true);
    else
        rt_.pendingAngularImpulse += torque * PhysicsWorld::kMaxStepSeconds;
}

// Without a body the transform answers, and a component that has no object yields zero.
Vector2 Rigidbody2D::position() const {
    if (rt_.body == nullptr) return gameObject() != nullptr ? transform().position().xy() : Vector2{};
    b2Vec2 p = rt_.body->GetPosition();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
    if (rt_.body == nullptr) return gameObject() != nullptr ? transform().rotationZ() : 0.f;
    return rt_.body->GetAngle() * mathf::kRad2Deg;
}

bool Rigidbody2D::IsAwake() const {
    return rt_.body != nullptr && rt_.body->IsAwake();
}

void Rigidbody2D::OnEnable() {
    PhysicsWorld::Instance().AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (rt_.world != nullptr) rt_.world->RemoveBody(*this);
}

}  // namespace engine
