#pragma once
// A body the physics world moves: dynamic (gravity, forces, contacts), kinematic (moved by its
// transform or its velocity) or static. The colliders of the same object ride on it. Its Box2D body
// exists while the component is enabled on an active object; a pooled object that is deactivated
// and reactivated gets a fresh body, at rest.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/WorldPoseCache.h"

class b2Body;

namespace engine {

class Collider2D;
class PhysicsWorld;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

enum class ForceMode2D {
    Force = 0,    // acts for one reference step of 1/60 s at the next step, whatever the frame rate
    Impulse = 1,  // changes the velocity at once by impulse / mass
};

enum class CollisionDetectionMode2D {
    Discrete = 0,
    // Dynamic bodies use Box2D's bullet sweeps; for every body type, trigger notices are also found
    // along the straight path moved since the last step, so a fast shot cannot skip a trigger
    // between two frames (meant for objects that move, not for objects that are teleported).
    Continuous = 1,
};

class Rigidbody2D : public Cloneable<Rigidbody2D> {
public:
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D&) = default;  // settings only; a copy has no body
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    // Kilograms; independent of the collider sizes.
    float mass() const { return mass_; }
    void SetMass(float mass);
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool fixedRotation() const { return fixedRotation_; }
    void SetFixedRotation(bool fixed);
    // An unsimulated body and its colliders take no part in steps, contacts or queries.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);
    CollisionDetectionMode2D collisionDetectionMode() const { return detection_; }
    void SetCollisionDetectionMode(CollisionDetectionMode2D mode);

    // World units per second.
    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // Ignored while the body is out of the world (disabled component or inactive object).
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    // Body origin in world space and angle in degrees, as of the last step or sync.
    Vector2 position() const;
    float rotation() const;
    bool IsAwake() const;
    bool inWorld() const { return rt_.body != nullptr; }

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsWorld;

    struct Runtime {
        Runtime() = default;
        Runtime(const Runtime&) {}
        Runtime& operator=(const Runtime&) = delete;

        PhysicsWorld* world = nullptr;
        b2Body* body = nullptr;
        int index = -1;                      // in the world's body list
        std::vector<Collider2D*> colliders;  // riding on this body
        Vector2 posePosition;                // transform pose last pushed to or read from the body
        float poseRotation = 0.f;
        PoseMemo poseMemo;       // the object's world pose at the last sync or write-back
        Vector2 bodyPosition;    // body state at that moment
        float bodyAngle = 0.f;   // radians
        Vector2 pendingImpulse;  // from ForceMode2D::Force, applied at the next step
        float pendingAngularImpulse = 0.f;
    };

    void ApplySettings();

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float gravityScale_ = 1.f;
    float mass_ = 1.f;
    float drag_ = 0.f;
    float angularDrag_ = 0.05f;
    bool fixedRotation_ = false;
    bool simulated_ = true;
    CollisionDetectionMode2D detection_ = CollisionDetectionMode2D::Discrete;
    Vector2 velocity_{};  // used while there is no body; a new body starts with it
    float angularVelocity_ = 0.f;
    Runtime rt_;
};

}  // namespace engine
