#pragma once
// Base of the 2D collision shapes. While enabled on an active object a collider is part of the
// physics world: on the Rigidbody2D of its own object when there is one, else on a static body of
// its own that follows the object's transform. Sizes are local units times the object's lossy
// scale, so a radius of 50 under a canvas scaled by 0.01 is 0.5 world units.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/WorldPoseCache.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;
class TriggerTracker;

class Collider2D : public Component {
public:
    Collider2D() = default;
    Collider2D(const Collider2D&) = default;  // settings only; a copy has no body (see Runtime)
    // Leaves the world if it is still in it (an object freed without its disable hooks).
    ~Collider2D() override;

    // A trigger reports overlaps (OnTriggerEnter2D) and is passed through by solid bodies.
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger) {
        isTrigger_ = trigger;
        SettingsChanged();
    }
    // Centre of the shape relative to the object's pivot, local units.
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset) {
        offset_ = offset;
        SettingsChanged();
    }
    float friction() const { return friction_; }
    void SetFriction(float friction);
    float bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);

    // The body this collider rides on, when it is the Rigidbody2D of its object.
    Rigidbody2D* attachedRigidbody() const { return rt_.attached; }
    // In the world now: enabled on an active object, and its body simulated.
    bool inWorld() const;
    // Layer index the collider was last synced with (its object's layer name).
    int layer() const { return rt_.layer; }
    // The shape as last synced, in world units (centre in world space).
    Vector2 worldCenter() const;
    // Whether the world point lies inside the shape as last synced.
    bool OverlapPoint(Vector2 point) const;

    void OnEnable() final;
    void OnDisable() final;

protected:
    // The shape for an object whose lossy scale is `scale`.
    virtual ColliderShape ComputeShape(Vector2 scale) const = 0;
    // Every setter of what ComputeShape or the trigger flag reads calls this.
    void SettingsChanged() { ++settings_; }

private:
    friend class PhysicsWorld;
    friend class TriggerTracker;

    // Physics state of one life in the world. Copies start empty: Instantiate carries the
    // settings above, never a Box2D body.
    struct Runtime {
        Runtime() = default;
        Runtime(const Runtime&) {}
        Runtime& operator=(const Runtime&) = delete;

        PhysicsWorld* world = nullptr;  // set while registered
        b2Fixture* fixture = nullptr;
        b2Body* ownBody = nullptr;  // the static body of a collider without a Rigidbody2D
        Rigidbody2D* attached = nullptr;
        std::weak_ptr<Component> self;
        int index = -1;   // in the world's collider list
        uint32_t id = 0;  // serial per registration; orders trigger pairs deterministically
        ColliderShape shape;
        bool sensor = false;
        int layer = 0;
        unsigned layerRevision = 0;
        std::string layerName;
        Vector2 posePosition;  // own body: transform pose last pushed to it
        float poseRotation = 0.f;
        PoseMemo poseMemo;  // the object's world pose, while the collider has no body
        // What the last full sync saw; while pose, settings and layer stay so, a sync skips it.
        bool synced = false;
        uint64_t syncedPoseRevision = 0;
        unsigned syncedSettings = 0;
        unsigned syncedLayerVersion = 0;
        // Trigger tracking.
        bool moved = false;          // pose, shape, layer or body changed since the last pass
        bool filterChanged = false;  // layer changed since the last pass
        bool hasPrevious = false;
        Vector2 previousPosition;  // body origin at the last pass
        int pairCount = 0;
    };

    bool isTrigger_ = false;
    unsigned settings_ = 0;
    Vector2 offset_{};
    float friction_ = 0.4f;
    float bounciness_ = 0.f;
    Runtime rt_;
};

}  // namespace engine
