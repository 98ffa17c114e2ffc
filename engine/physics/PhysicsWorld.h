#pragma once
// The single physics world (Box2D). Our transforms' world space is its space: one world unit is
// one Box2D metre, 100 canvas units under the canvas scale of 0.01.
//
// Each frame the frame loop calls Step after the tweens: static and kinematic bodies are moved to
// where their transforms are (a tween moves a shot by its transform), the world advances in steps
// of at most 1/60 s, dynamic (and moving kinematic) bodies write their pose back to their
// transforms, and then OnTriggerEnter2D goes to every component (enabled or not) of both objects of
// every new overlapping pair in which at least one collider is a trigger and at least one rides on
// a dynamic or kinematic body (once per new overlap; kinematic pairs included, which Box2D itself
// never reports). Two static colliders never notice each other.
//
// Queries see this frame's changes: with autoSyncTransforms (the default) they sync first, which
// allocates nothing but reads every collider's layout fields and its ancestors' (a collider whose
// pose, shape settings and layer are as at its last sync costs that comparison and no more).
// Around a burst of queries in which nothing moves (an aim recompute), hold a QuerySnapshot.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/LayerContactFilter.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/TriggerTracker.h"
#include "engine/physics/WorldPoseCache.h"

class b2Body;
class b2Fixture;
class b2World;
struct b2Vec2;

namespace engine {

class Collider2D;
class Component;
class GameObject;
class Rigidbody2D;

class PhysicsWorld {
public:
    static constexpr float kMaxStepSeconds = 1.f / 60.f;
    // A frame longer than this many steps drops the rest (the frame loop caps frames at 0.1 s).
    static constexpr int kMaxSubSteps = 16;
    static constexpr float kMaxRayDistance = 1.0e6f;
    static constexpr Vector2 kDefaultGravity{0.f, -9.81f};

    static PhysicsWorld& Instance();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vector2 gravity() const { return gravity_; }
    void SetGravity(Vector2 gravity);
    // Queries report trigger colliders too (default true).
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
    // A ray that starts inside a collider hits it at the origin, distance 0, with the normal
    // facing back along the ray (default true). When false such colliders are skipped and the ray
    // reports what lies beyond, which is Box2D's own behaviour. A ray that starts on a surface and
    // leaves it never hits that collider.
    bool queriesStartInColliders() const { return queriesStartInColliders_; }
    void SetQueriesStartInColliders(bool hit) { queriesStartInColliders_ = hit; }
    // Queries sync moved transforms first (default true).
    bool autoSyncTransforms() const { return autoSyncTransforms_; }
    void SetAutoSyncTransforms(bool sync) { autoSyncTransforms_ = sync; }

    // Advances the world by `dt` seconds of scaled time; 0 (time scale 0) leaves everything frozen.
    void Step(float dt);
    // Moves bodies to their transforms and applies changed sizes, layers and trigger flags.
    void SyncTransforms();
    // Adds the Physics-stage hook that steps by Time::deltaTime(); returns the hook id.
    int AttachToFrameLoop();

    // The closest enabled collider on a layer of the mask along the ray; `direction` need not be
    // unit length (a zero direction hits nothing).
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kMaxRayDistance,
                         uint32_t layerMask = PhysicsLayers::kAllLayers);
    // Enabled colliders on a layer of the mask that overlap the circle, in no particular order.
    std::vector<Collider2D*> OverlapCircle(Vector2 center, float radius,
                                           uint32_t layerMask = PhysicsLayers::kAllLayers);
    // The same into `results` (cleared first); returns the count.
    int OverlapCircle(Vector2 center, float radius, uint32_t layerMask, std::vector<Collider2D*>& results);

    // A fresh world with default settings and layers; components still alive join it again.
    void Reset();

    int bodyCount() const;
    int colliderCount() const { return static_cast<int>(colliders_.size()); }
    size_t triggerPairCount() const { return tracker_.pairCount(); }

private:
    friend class Collider2D;
    friend class Rigidbody2D;

    PhysicsWorld();
    void CreateWorld();
    void DetachAll();

    void AddCollider(Collider2D& c);
    void RemoveCollider(Collider2D& c);
    void AddBody(Rigidbody2D& rb);
    void RemoveBody(Rigidbody2D& rb);
    void Attach(Collider2D& c, Rigidbody2D* rb);
    void BuildFixture(Collider2D& c, b2Body& body);
    void DestroyFixture(Collider2D& c);
    void ApplyMass(Rigidbody2D& rb);
    void SimulatedChanged(Rigidbody2D& rb);
    void MarkMoved(Rigidbody2D& rb);
    bool ResolveLayer(Collider2D& c);

    void SyncBody(Rigidbody2D& rb);
    static bool Idle(const b2Body& body);
    void SyncCollider(Collider2D& c, unsigned layersRevision);
    void ApplyPendingForces();
    bool AnyAwake() const;
    void WriteBack();
    // Whether this write-back already moved the object or one of its ancestors.
    bool UnderWritten(const GameObject& object) const;
    void Dispatch();
    // OnTriggerEnter2D(other) to every component of self's object, while both stay in the world.
    void Deliver(const TriggerNotice& notice, bool toA);
    bool Live(const std::weak_ptr<Component>& life, const Collider2D* c) const;
    WorldPose PoseOf(const GameObject& object);
    bool Accepts(const Collider2D& c, uint32_t layerMask) const;

    std::unique_ptr<b2World> world_;
    LayerContactFilter filter_;
    TriggerTracker tracker_;
    WorldPoseCache poses_;
    std::vector<Collider2D*> colliders_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<TriggerNotice> notices_;
    std::vector<std::shared_ptr<Component>> receivers_;
    std::vector<Collider2D*> riders_;
    std::vector<const GameObject*> written_;  // objects moved by the current write-back
    // Fixtures whose boxes touch the square of half size `halfSize` around `center` (reuses
    // one buffer, so no query allocates).
    const std::vector<b2Fixture*>& FixturesNear(b2Vec2 center, float halfSize);
    std::vector<b2Fixture*> candidates_;
    uint32_t nextColliderId_ = 1;
    bool busy_ = false;    // inside Step; a trigger handler cannot step again
    bool touched_ = true;  // bodies or fixtures were placed, moved or changed since the last step

    Vector2 gravity_ = kDefaultGravity;
    bool queriesHitTriggers_ = true;
    bool queriesStartInColliders_ = true;
    bool autoSyncTransforms_ = true;
};

}  // namespace engine
