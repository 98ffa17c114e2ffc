#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/FixtureQuery.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeTests.h"
#include "engine/platform/Log.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

// Box2D times each part of every step with the system clock for its b2Profile, which nothing
// here reads; those clock calls were a twentieth of a headless run. Defined here, these take the
// place of the shared library's (its calls to them go through the dynamic linker, which finds the
// executable's first), so the step reads no clock and the profile stays zero. A statically
// linked Box2D keeps its own.
#ifndef __EMSCRIPTEN__
b2Timer::b2Timer() : m_start_sec(0), m_start_usec(0) {}
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const {
    return 0.f;
}
#endif

namespace engine {
namespace {

constexpr int32 kVelocityIterations = 8;
constexpr int32 kPositionIterations = 3;
// Boxes thinner than this would make Box2D's polygon maths degenerate.
constexpr float kMinHalfExtent = 1e-4f;
// A ray origin must lie this deep inside a shape to count as starting in it, so a ray leaving a
// surface it was just reflected off never hits that surface again.
constexpr float kInsideMargin = 1e-5f;

b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}
Vector2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
    }
    return b2_dynamicBody;
}

// Broad-phase walk along a ray keeping the closest hit; the exact test per shape is ours (see
// shapetests::RayCast). `accepts` filters colliders, `before` breaks ties between equal distances.
template <class Accepts, class Before>
class ClosestRay {
public:
    ClosestRay(const b2BroadPhase& broadPhase, b2Vec2 origin, b2Vec2 direction, float length, Accepts accepts,
               Before before)
        : broadPhase_(broadPhase),
          origin_(origin),
          direction_(direction),
          length_(length),
          accepts_(accepts),
          before_(before) {}

    // Box2D shortens the walk to the fraction returned here, so giving back input.maxFraction
    // leaves the ray as it was, while a smaller value spares it the boxes farther away.
    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
        auto* proxy = static_cast<b2FixtureProxy*>(broadPhase_.GetUserData(proxyId));
        Collider2D* c = LayerContactFilter::ColliderOf(proxy->fixture);
        if (c == nullptr || !accepts_(*c)) return input.maxFraction;
        float found = 0.f;
        b2Vec2 n;
        if (!shapetests::RayCast(*proxy->fixture, origin_, direction_, input.maxFraction * length_, found, n))
            return input.maxFraction;
        // At the same distance the new collider replaces the old one only if before_ puts it
        // first.
        if (hit != nullptr && found == distance && !before_(*c, *hit)) return input.maxFraction;
        hit = c;
        distance = found;
        normal = n;
        // A hit at 30 on a ray of length 100 returns 0.3, and the next shape is then tested over
        // 0.3 * 100 only. The min keeps rounding from lengthening the ray again.
        return std::min(input.maxFraction, distance / length_);
    }

    Collider2D* hit = nullptr;
    float distance = 0.f;
    b2Vec2 normal;

private:
    const b2BroadPhase& broadPhase_;
    b2Vec2 origin_, direction_;
    float length_;
    Accepts accepts_;
    Before before_;
};

}  // namespace

PhysicsWorld& PhysicsWorld::Instance() {
    static PhysicsWorld world;
    return world;
}

PhysicsWorld::PhysicsWorld() {
    CreateWorld();
}

PhysicsWorld::~PhysicsWorld() {
    // Components may outlive the world at exit; they must find themselves detached.
    DetachAll();
}

void PhysicsWorld::CreateWorld() {
    world_ = std::make_unique<b2World>(ToB2(gravity_));
    touched_ = true;
    world_->SetContactFilter(&filter_);
}

void PhysicsWorld::DetachAll() {
    // Copies, because RemoveCollider and RemoveBody reorder and shrink the member lists. Colliders
    // go first, so RemoveBody finds no riders that it would have to attach again.
    auto colliders = colliders_;
    for (Collider2D* c : colliders)
        RemoveCollider(*c);
    auto bodies = bodies_;
    for (Rigidbody2D* rb : bodies)
        RemoveBody(*rb);
    tracker_.Clear();
    notices_.clear();
}

void PhysicsWorld::Reset() {
    if (busy_) {
        Log::Error("PhysicsWorld::Reset called during a step; ignored");
        return;
    }
    auto colliders = colliders_;
    auto bodies = bodies_;
    DetachAll();
    gravity_ = kDefaultGravity;
    queriesHitTriggers_ = true;
    queriesStartInColliders_ = true;
    autoSyncTransforms_ = true;
    PhysicsLayers::Instance().Reset();
    CreateWorld();
    // Bodies first, so the colliders find them.
    for (Rigidbody2D* rb : bodies)
        AddBody(*rb);
    for (Collider2D* c : colliders)
        AddCollider(*c);
}

void PhysicsWorld::SetGravity(Vector2 gravity) {
    gravity_ = gravity;
    world_->SetGravity(ToB2(gravity));
}

int PhysicsWorld::bodyCount() const {
    return world_->GetBodyCount();
}

int PhysicsWorld::AttachToFrameLoop() {
    return FrameLoop::Instance().AddHook(FrameStage::Physics,
                                         [] { PhysicsWorld::Instance().Step(Time::deltaTime()); });
}

WorldPose PhysicsWorld::PoseOf(const GameObject& object) {
    // Outside a sync pass transforms may have changed since the cache was filled.
    poses_.Begin();
    return poses_.Get(object);
}

// --- membership ---------------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider2D& c) {
    if (c.rt_.world != nullptr || c.gameObject() == nullptr) return;
    auto& rt = c.rt_;
    rt.world = this;
    rt.self = c.weak_from_this();
    rt.index = static_cast<int>(colliders_.size());
    // Ids rise with each collider added and settle ties in Raycast. The index cannot do that,
    // since it changes when another collider is removed.
    rt.id = nextColliderId_++;
    rt.hasPrevious = false;
    rt.pairCount = 0;
    // The layer table's revision is already 1 after its constructor, so 0 does not match it and
    // forces the full lookup in ResolveLayer below.
    rt.layerRevision = 0;
    colliders_.push_back(&c);
    ResolveLayer(c);
    Rigidbody2D* carrier = nullptr;
    for (Rigidbody2D* rb : c.gameObject()->GetComponents<Rigidbody2D>())
        if (rb->rt_.world == this) {
            carrier = rb;
            break;
        }
    Attach(c, carrier);
}

void PhysicsWorld::RemoveCollider(Collider2D& c) {
    touched_ = true;
    auto& rt = c.rt_;
    if (rt.world != this) return;
    tracker_.Forget(c);
    DestroyFixture(c);
    if (rt.attached != nullptr) {
        Rigidbody2D& rb = *rt.attached;
        auto& list = rb.rt_.colliders;
        list.erase(std::remove(list.begin(), list.end(), &c), list.end());
        rt.attached = nullptr;
        ApplyMass(rb);
    }
    auto index = static_cast<size_t>(rt.index);
    colliders_[index] = colliders_.back();
    colliders_[index]->rt_.index = rt.index;
    colliders_.pop_back();
    rt.world = nullptr;
    rt.index = -1;
    rt.moved = rt.filterChanged = rt.hasPrevious = false;
    rt.layerName.clear();
    rt.layerRevision = 0;
}

void PhysicsWorld::AddBody(Rigidbody2D& rb) {
    touched_ = true;
    if (rb.rt_.world != nullptr || rb.gameObject() == nullptr) return;
    auto& rt = rb.rt_;
    WorldPose pose = PoseOf(*rb.gameObject());
    b2BodyDef def;
    def.type = ToB2(rb.bodyType_);
    def.position = ToB2(pose.position);
    def.angle = pose.rotation * mathf::kDeg2Rad;
    def.linearVelocity = ToB2(rb.velocity_);
    def.angularVelocity = rb.angularVelocity_ * mathf::kDeg2Rad;
    def.linearDamping = rb.drag_;
    def.angularDamping = rb.angularDrag_;
    def.fixedRotation = rb.fixedRotation_;
    def.bullet = rb.detection_ == CollisionDetectionMode2D::Continuous;
    def.gravityScale = rb.gravityScale_;
    def.enabled = rb.simulated_;
    rt.world = this;
    rt.body = world_->CreateBody(&def);
    rt.index = static_cast<int>(bodies_.size());
    rt.posePosition = pose.position;
    rt.poseRotation = pose.rotation;
    rt.bodyPosition = pose.position;
    rt.bodyAngle = def.angle;
    rt.pendingImpulse = {};
    rt.pendingAngularImpulse = 0.f;
    // The next life starts at rest unless told otherwise while out of the world.
    rb.velocity_ = {};
    rb.angularVelocity_ = 0.f;
    bodies_.push_back(&rb);
    for (Collider2D* c : rb.gameObject()->GetComponents<Collider2D>())
        if (c->rt_.world == this && c->rt_.attached == nullptr) Attach(*c, &rb);
    ApplyMass(rb);
}

void PhysicsWorld::RemoveBody(Rigidbody2D& rb) {
    touched_ = true;
    auto& rt = rb.rt_;
    if (rt.world != this) return;
    riders_ = rt.colliders;
    for (Collider2D* c : riders_) {
        tracker_.Forget(*c);
        DestroyFixture(*c);
        c->rt_.attached = nullptr;
    }
    rt.colliders.clear();
    world_->DestroyBody(rt.body);
    rt.body = nullptr;
    auto index = static_cast<size_t>(rt.index);
    bodies_[index] = bodies_.back();
    bodies_[index]->rt_.index = rt.index;
    bodies_.pop_back();
    rt.world = nullptr;
    rt.index = -1;
    rb.velocity_ = {};
    rb.angularVelocity_ = 0.f;
    // Colliders left behind stay in the world on a body of their own (or another Rigidbody2D).
    for (Collider2D* c : riders_) {
        if (c->gameObject() == nullptr) {  // its object is gone: nothing to follow
            RemoveCollider(*c);
            continue;
        }
        Rigidbody2D* carrier = nullptr;
        for (Rigidbody2D* other : c->gameObject()->GetComponents<Rigidbody2D>())
            if (other->rt_.world == this) {
                carrier = other;
                break;
            }
        Attach(*c, carrier);
    }
    riders_.clear();
}

void PhysicsWorld::Attach(Collider2D& c, Rigidbody2D* rb) {
    touched_ = true;
    auto& rt = c.rt_;
    DestroyFixture(c);
    WorldPose pose = PoseOf(*c.gameObject());
    b2Body* body = nullptr;
    if (rb != nullptr) {
        rt.attached = rb;
        rb->rt_.colliders.push_back(&c);
        body = rb->rt_.body;
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(pose.position);
        def.angle = pose.rotation * mathf::kDeg2Rad;
        rt.ownBody = world_->CreateBody(&def);
        rt.posePosition = pose.position;
        rt.poseRotation = pose.rotation;
        body = rt.ownBody;
    }
    rt.shape = c.ComputeShape(pose.scale);
    BuildFixture(c, *body);
    if (rb != nullptr) ApplyMass(*rb);
}

void PhysicsWorld::BuildFixture(Collider2D& c, b2Body& body) {
    touched_ = true;
    auto& rt = c.rt_;
    const ColliderShape& s = rt.shape;
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef def;
    if (s.kind == ColliderShape::Kind::Circle) {
        circle.m_p = ToB2(s.center);
        circle.m_radius = std::max(s.extents.x, 0.f);
        def.shape = &circle;
    } else {
        box.SetAsBox(std::max(s.extents.x, kMinHalfExtent), std::max(s.extents.y, kMinHalfExtent),
                     ToB2(s.center), 0.f);
        def.shape = &box;
    }
    // Masses are set per body (ApplyMass), never from the shapes' density.
    def.density = 0.f;
    def.friction = c.friction_;
    def.restitution = c.bounciness_;
    def.isSensor = c.isTrigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    rt.fixture = body.CreateFixture(&def);
    rt.sensor = c.isTrigger_;
    rt.moved = true;
}

void PhysicsWorld::DestroyFixture(Collider2D& c) {
    touched_ = true;
    auto& rt = c.rt_;
    rt.synced = false;
    if (rt.fixture != nullptr) {
        rt.fixture->GetBody()->DestroyFixture(rt.fixture);
        rt.fixture = nullptr;
    }
    if (rt.ownBody != nullptr) {
        world_->DestroyBody(rt.ownBody);
        rt.ownBody = nullptr;
    }
}

void PhysicsWorld::ApplyMass(Rigidbody2D& rb) {
    touched_ = true;
    b2Body* body = rb.rt_.body;
    if (body == nullptr || body->GetType() != b2_dynamicBody) return;
    // The mass is the component's; centre and inertia follow the shapes, as if of even density.
    float area = 0.f;
    b2Vec2 center(0.f, 0.f);
    float inertia = 0.f;
    for (Collider2D* c : rb.rt_.colliders) {
        if (c->rt_.fixture == nullptr) continue;
        b2MassData md;
        const b2Shape* shape = c->rt_.fixture->GetShape();
        if (shape->GetType() == b2Shape::e_polygon) {
            const ColliderShape& s = c->rt_.shape;
            if (s.extents.x * s.extents.y <= 1e-10f) continue;
        } else if (shape->m_radius <= 1e-6f) {
            continue;
        }
        shape->ComputeMass(&md, 1.f);
        area += md.mass;
        center += md.mass * md.center;
        inertia += md.I;
    }
    float mass = std::max(rb.mass_, 1e-6f);
    b2MassData data;
    data.mass = mass;
    if (area > 0.f) {
        data.center = (1.f / area) * center;
        data.I = inertia * (mass / area);
    } else {
        data.center.SetZero();
        data.I = mass * 0.5f * 0.25f;  // a disc of radius 0.5
    }
    body->SetMassData(&data);
}

void PhysicsWorld::SimulatedChanged(Rigidbody2D& rb) {
    touched_ = true;
    b2Body* body = rb.rt_.body;
    if (body == nullptr || body->IsEnabled() == rb.simulated_) return;
    body->SetEnabled(rb.simulated_);
    for (Collider2D* c : rb.rt_.colliders) {
        tracker_.Forget(*c);
        c->rt_.moved = true;
        c->rt_.hasPrevious = false;
    }
}

void PhysicsWorld::MarkMoved(Rigidbody2D& rb) {
    touched_ = true;
    for (Collider2D* c : rb.rt_.colliders)
        c->rt_.moved = true;
}

bool PhysicsWorld::ResolveLayer(Collider2D& c) {
    auto& rt = c.rt_;
    PhysicsLayers& layers = PhysicsLayers::Instance();
    const std::string& name = c.gameObject()->layer();
    if (rt.layerRevision == layers.revision() && rt.layerName == name) return false;
    int index = layers.NameToLayer(name);
    if (index < 0) index = 0;
    // A new revision counts as a change even at the same index, because the matrix row may differ
    // and the contacts have to be filtered again.
    bool changed = index != rt.layer || rt.layerRevision != layers.revision();
    rt.layer = index;
    rt.layerName = name;
    rt.layerRevision = layers.revision();
    return changed;
}

// --- sync ---------------------------------------------------------------------------------------

void PhysicsWorld::SyncTransforms() {
    poses_.Begin();
    for (Rigidbody2D* rb : bodies_)
        SyncBody(*rb);
    // Nothing a sync does renames layers or changes the matrix.
    const unsigned layers = PhysicsLayers::Instance().revision();
    for (Collider2D* c : colliders_)
        SyncCollider(*c, layers);
}

void PhysicsWorld::SyncBody(Rigidbody2D& rb) {
    auto& rt = rb.rt_;
    if (rb.gameObject() == nullptr) return;  // object freed without its hooks; inert until destroyed
    const WorldPose& pose = poses_.Refresh(*rb.gameObject(), rt.poseMemo);
    if (pose.position == rt.posePosition && pose.rotation == rt.poseRotation) return;
    // The transform was moved (a tween, or the game placing the object): the body goes there.
    float angle = pose.rotation * mathf::kDeg2Rad;
    rt.body->SetTransform(ToB2(pose.position), angle);
    if (rt.body->GetType() != b2_staticBody && !Idle(*rt.body)) rt.body->SetAwake(true);
    touched_ = true;
    rt.posePosition = pose.position;
    rt.poseRotation = pose.rotation;
    rt.bodyPosition = pose.position;
    rt.bodyAngle = angle;
    for (Collider2D* c : rt.colliders)
        c->rt_.moved = true;
}

bool PhysicsWorld::Idle(const b2Body& body) {
    // A kinematic body at rest whose shapes are all triggers: a step would neither move it nor
    // let it touch anything (sensor contacts join no island), so waking it would only make every
    // step solve it until it falls asleep again. Trigger notices do not depend on sleep.
    if (body.GetType() != b2_kinematicBody || body.GetAngularVelocity() != 0.f) return false;
    const b2Vec2 v = body.GetLinearVelocity();
    if (v.x != 0.f || v.y != 0.f) return false;
    for (const b2Fixture* f = body.GetFixtureList(); f != nullptr; f = f->GetNext())
        if (!f->IsSensor()) return false;
    return true;
}

void PhysicsWorld::SyncCollider(Collider2D& c, unsigned layersRevision) {
    auto& rt = c.rt_;
    GameObject* object = c.gameObject();
    if (rt.fixture == nullptr || object == nullptr) return;
    // A body shares its object with its colliders, and bodies are synced first: its memo is
    // already up to date for this pass.
    PoseMemo& memo = rt.attached != nullptr ? rt.attached->rt_.poseMemo : rt.poseMemo;
    const WorldPose& pose = poses_.Refresh(*object, memo);
    // Nothing it reads changed since its last sync: nothing to do.
    if (rt.synced && memo.revision == rt.syncedPoseRevision && rt.syncedSettings == c.settings_ &&
        rt.syncedLayerVersion == object->layerVersion() && rt.layerRevision == layersRevision)
        return;
    if (rt.ownBody != nullptr && (pose.position != rt.posePosition || pose.rotation != rt.poseRotation)) {
        rt.ownBody->SetTransform(ToB2(pose.position), pose.rotation * mathf::kDeg2Rad);
        touched_ = true;
        rt.posePosition = pose.position;
        rt.poseRotation = pose.rotation;
        rt.moved = true;
    }
    ColliderShape shape = c.ComputeShape(pose.scale);
    if (!(shape == rt.shape)) {
        b2Body* body = rt.fixture->GetBody();
        body->DestroyFixture(rt.fixture);
        rt.fixture = nullptr;
        rt.shape = shape;
        BuildFixture(c, *body);
        if (rt.attached != nullptr) ApplyMass(*rt.attached);
    } else if (rt.sensor != c.isTrigger_) {
        rt.fixture->SetSensor(c.isTrigger_);
        touched_ = true;
        rt.sensor = c.isTrigger_;
        rt.moved = true;
    }
    if (ResolveLayer(c)) {
        rt.fixture->Refilter();
        touched_ = true;
        rt.moved = true;
        rt.filterChanged = true;
    }
    rt.synced = true;
    rt.syncedPoseRevision = memo.revision;
    rt.syncedSettings = c.settings_;
    rt.syncedLayerVersion = c.gameObject()->layerVersion();
}

// --- step ---------------------------------------------------------------------------------------

void PhysicsWorld::ApplyPendingForces() {
    for (Rigidbody2D* rb : bodies_) {
        auto& rt = rb->rt_;
        // Impulses stored for static, kinematic or disabled bodies are dropped below, not kept for
        // a later step.
        if (rt.body->GetType() == b2_dynamicBody && rt.body->IsEnabled()) {
            // Zero is skipped because applying it would still wake a sleeping body each step.
            if (rt.pendingImpulse.x != 0.f || rt.pendingImpulse.y != 0.f)
                rt.body->ApplyLinearImpulseToCenter(ToB2(rt.pendingImpulse), true);
            if (rt.pendingAngularImpulse != 0.f) rt.body->ApplyAngularImpulse(rt.pendingAngularImpulse, true);
        }
        rt.pendingImpulse = {};
        rt.pendingAngularImpulse = 0.f;
    }
}

void PhysicsWorld::Step(float dt) {
    if (busy_) {
        Log::Error("PhysicsWorld::Step called from inside a step; ignored");
        return;
    }
    if (!(dt > 0.f)) return;
    busy_ = true;
    // Cleared however the step ends, a throwing trigger handler included.
    struct Busy {
        bool& flag;
        ~Busy() { flag = false; }
    } busy{busy_};
    SyncTransforms();
    ApplyPendingForces();
    float wanted = std::ceil(dt / kMaxStepSeconds - 1e-4f);
    int steps = kMaxSubSteps;
    float h = kMaxStepSeconds;
    if (wanted <= static_cast<float>(kMaxSubSteps)) {
        steps = std::max(static_cast<int>(wanted), 1);
        h = dt / static_cast<float>(steps);
    }
    // With nothing awake and nothing moved, placed or removed since the last step, a step would
    // change nothing: skip it, and Box2D's timers with it.
    if (touched_ || AnyAwake()) {
        for (int i = 0; i < steps; ++i)
            world_->Step(h, kVelocityIterations, kPositionIterations);
        touched_ = false;
    }
    WriteBack();
    tracker_.Update(*world_, colliders_, notices_);
    Dispatch();
}

bool PhysicsWorld::AnyAwake() const {
    for (const Rigidbody2D* rb : bodies_) {
        const b2Body* body = rb->rt_.body;
        if (body != nullptr && body->GetType() != b2_staticBody && body->IsEnabled() && body->IsAwake())
            return true;
    }
    return false;
}

bool PhysicsWorld::UnderWritten(const GameObject& object) const {
    for (const GameObject* o = &object; o != nullptr; o = o->parent())
        if (std::find(written_.begin(), written_.end(), o) != written_.end()) return true;
    return false;
}

void PhysicsWorld::WriteBack() {
    bool wrote = false;
    written_.clear();
    for (Rigidbody2D* rb : bodies_) {
        auto& rt = rb->rt_;
        if (rt.body->GetType() == b2_staticBody || rb->gameObject() == nullptr) continue;
        Vector2 p = FromB2(rt.body->GetPosition());
        float angle = rt.body->GetAngle();
        if (p == rt.bodyPosition && angle == rt.bodyAngle) continue;
        GameObject& object = *rb->gameObject();
        RectTransform& t = object.transform();
        // The depth stays. The sync at the start of the step left it in the memo, which holds
        // until this loop writes the object or one of its ancestors.
        const bool fresh =
            rt.poseMemo.valid && rt.poseMemo.checkedPass == poses_.pass() && !UnderWritten(object);
        t.SetPosition({p.x, p.y, fresh ? rt.poseMemo.pose.z : t.position().z});
        if (angle != rt.bodyAngle) t.SetRotationZ(angle * mathf::kRad2Deg);
        written_.push_back(&object);
        rt.bodyPosition = p;
        rt.bodyAngle = angle;
        wrote = true;
        for (Collider2D* c : rt.colliders)
            c->rt_.moved = true;
    }
    // What the next sync will read back, so a written pose does not count as a teleport. With
    // nothing written, every transform is as the sync at the start of the step read it.
    if (!wrote) return;
    poses_.Begin();
    for (Rigidbody2D* rb : bodies_) {
        auto& rt = rb->rt_;
        if (rt.body->GetType() == b2_staticBody || rb->gameObject() == nullptr) continue;
        const WorldPose& pose = poses_.Refresh(*rb->gameObject(), rt.poseMemo);
        rt.posePosition = pose.position;
        rt.poseRotation = pose.rotation;
    }
}

bool PhysicsWorld::Live(const std::weak_ptr<Component>& life, const Collider2D* c) const {
    // The weak pointer is asked first: c may point to freed memory, and the later tests run only
    // if it does not.
    return !life.expired() && c->IsAlive() && c->rt_.world == this && c->inWorld();
}

void PhysicsWorld::Deliver(const TriggerNotice& n, bool toA) {
    Collider2D* self = toA ? n.a : n.b;
    Collider2D* other = toA ? n.b : n.a;
    if (!Live(n.aLife, n.a) || !Live(n.bLife, n.b)) return;
    GameObject* object = self->gameObject();
    // The copy holds shared pointers, so a handler can add or remove components without upsetting
    // the loop or freeing the one being called.
    receivers_.assign(object->components().begin(), object->components().end());
    for (auto& r : receivers_) {
        // A handler may destroy or disable either side; the rest then hear nothing.
        if (!Live(n.aLife, n.a) || !Live(n.bLife, n.b)) break;
        // Skips a component that an earlier handler destroyed or took off this object.
        if (r->IsAlive() && r->gameObject() == object) r->OnTriggerEnter2D(other);
    }
    receivers_.clear();
}

void PhysicsWorld::Dispatch() {
    // Taken out first, so a handler that throws leaves no stale notices for the next step.
    std::vector<TriggerNotice> pending;
    pending.swap(notices_);
    for (const TriggerNotice& n : pending) {
        // Deliver checks both sides again on each call, so if a handler on the first object
        // destroys the second collider, the second call does nothing.
        Deliver(n, true);
        Deliver(n, false);
    }
    pending.clear();
    notices_.swap(pending);  // keeps the capacity
}

// --- queries ------------------------------------------------------------------------------------

bool PhysicsWorld::Accepts(const Collider2D& c, uint32_t layerMask) const {
    if ((PhysicsLayers::CategoryBits(c.rt_.layer) & layerMask) == 0) return false;
    if (c.rt_.sensor && !queriesHitTriggers_) return false;
    return c.rt_.fixture != nullptr && c.rt_.fixture->GetBody()->IsEnabled();
}

const std::vector<b2Fixture*>& PhysicsWorld::FixturesNear(b2Vec2 center, float halfSize) {
    b2AABB box;
    box.lowerBound = center - b2Vec2(halfSize, halfSize);
    box.upperBound = center + b2Vec2(halfSize, halfSize);
    candidates_.clear();
    QueryFixtures(*world_, box, candidates_);
    return candidates_;
}

RaycastHit2D PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) {
    RaycastHit2D result;
    Vector2 dir = direction.Normalized();
    // A zero direction and a negative or NaN distance end here as a miss.
    if (dir == Vector2{} || !(distance >= 0.f)) return result;
    // Keeps the end point finite for an infinite distance; the fraction below is relative to the
    // capped length.
    distance = std::min(distance, kMaxRayDistance);
    if (autoSyncTransforms_) SyncTransforms();
    Collider2D* found = nullptr;
    Vector2 point, normal;
    float at = 0.f;
    if (queriesStartInColliders_) {
        for (b2Fixture* f : FixturesNear(ToB2(origin), kInsideMargin)) {
            Collider2D* c = LayerContactFilter::ColliderOf(f);
            if (c == nullptr || !Accepts(*c, layerMask)) continue;
            if (!shapetests::ContainsPoint(*f, ToB2(origin), kInsideMargin)) continue;
            // Of several colliders around the origin the one added first wins.
            if (found == nullptr || c->rt_.id < found->rt_.id) found = c;
        }
        if (found != nullptr) {
            point = origin;
            normal = -dir;
        }
    }
    // Skipped when the origin was found inside a collider, and a ray of length 0 gets only the
    // inside test.
    if (found == nullptr && distance > 0.f) {
        auto accepts = [this, layerMask](const Collider2D& c) { return Accepts(c, layerMask); };
        // Equal distances go to the earlier collider, so the answer does not hang on tree order.
        auto before = [](const Collider2D& a, const Collider2D& b) { return a.rt_.id < b.rt_.id; };
        const b2BroadPhase& broadPhase = world_->GetContactManager().m_broadPhase;
        ClosestRay ray(broadPhase, ToB2(origin), ToB2(dir), distance, accepts, before);
        b2RayCastInput input;
        input.p1 = ToB2(origin);
        input.p2 = ToB2(origin + dir * distance);
        input.maxFraction = 1.f;
        broadPhase.RayCast(&ray, input);
        if (ray.hit != nullptr) {
            found = ray.hit;
            at = ray.distance;
            point = origin + dir * at;
            normal = FromB2(ray.normal);
        }
    }
    if (found == nullptr) return result;
    result.hit = true;
    result.point = point;
    result.normal = normal;
    result.distance = at;
    // A hit at 25 on a ray of 100 gives 0.25; a length of 0 would divide by zero.
    result.fraction = distance > 0.f ? at / distance : 0.f;
    result.collider = found;
    result.rigidbody = found->rt_.attached;
    result.gameObject = found->gameObject();
    result.transform = result.gameObject != nullptr ? &result.gameObject->transform() : nullptr;
    return result;
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircle(Vector2 center, float radius, uint32_t layerMask) {
    std::vector<Collider2D*> results;
    OverlapCircle(center, radius, layerMask, results);
    return results;
}

int PhysicsWorld::OverlapCircle(Vector2 center, float radius, uint32_t layerMask,
                                std::vector<Collider2D*>& results) {
    results.clear();
    // A negative or NaN radius finds nothing; 0 is allowed and tests the centre point.
    if (!(radius >= 0.f)) return 0;
    if (autoSyncTransforms_) SyncTransforms();
    for (b2Fixture* f : FixturesNear(ToB2(center), radius)) {
        Collider2D* c = LayerContactFilter::ColliderOf(f);
        if (c == nullptr || !Accepts(*c, layerMask)) continue;
        // A collider has at most one fixture, so none is listed twice.
        if (shapetests::OverlapCircle(*f, ToB2(center), radius)) results.push_back(c);
    }
    return static_cast<int>(results.size());
}

}  // namespace engine
