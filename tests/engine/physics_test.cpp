/*
 * Drives the physics world through ray casts, overlap queries, trigger notices and body movement,
 * and compares the results with hand-worked geometry. Objects are built with Circle, given a
 * journal through Log when their notices matter, and moved through their transforms. Queries see
 * such changes at once, while notices and body motion need Frames to run steps. The world is a
 * shared singleton, so the fixture resets it around each test, and tests that loop over cases
 * repeat that reset themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/EngineFixture.h"

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::ForceMode2D;
using engine::GameObject;
using engine::PhysicsLayers;
using engine::PhysicsWorld;
using engine::Rigidbody2D;
using engine::RigidbodyType2D;
using engine::Vector2;

namespace {

using Journal = std::vector<std::string>;

// Writes "receiver<-other" for every trigger notice into a journal that outlives the objects.
class TriggerLog : public engine::Cloneable<TriggerLog> {
public:
    // Must be set before the first notice, since it is used without a null check; PhysicsTest::Log
    // does this.
    std::shared_ptr<Journal> journal;
    // Optional. It runs after the journal entry is written, so the entry stands whatever the
    // handler destroys.
    std::function<void(Collider2D*)> onEnter;
    void OnTriggerEnter2D(Collider2D* other) override {
        journal->push_back(gameObject()->name() + "<-" + other->gameObject()->name());
        if (onEnter) onEnter(other);
    }
};

class PhysicsTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        world().Reset();
        world().AttachToFrameLoop();
    }
    void TearDown() override {
        // Reset takes colliders that are still alive back into the world, so it comes after the
        // fixture's own teardown here.
        EngineFixture::TearDown();
        world().Reset();
    }

    static PhysicsWorld& world() { return PhysicsWorld::Instance(); }

    // The position is in world space even when a parent is given, and is set before the collider
    // is added. The result is a static collider until the test adds a Rigidbody2D.
    static GameObject* Circle(const std::string& name, Vector2 at, float radius,
                              const std::string& layer = "", GameObject* parent = nullptr) {
        auto* go = GameObject::Create(name, parent);
        go->SetLayer(layer);
        go->transform().SetPosition({at.x, at.y, 0.f});
        go->AddComponent<CircleCollider2D>()->SetRadius(radius);
        return go;
    }
    // Returns the component so that a test can also hang an onEnter handler on it. All logs of one
    // test write to the same journal, so their entries mix.
    TriggerLog* Log(GameObject* go) {
        auto* log = go->AddComponent<TriggerLog>();
        log->journal = journal;
        return log;
    }
    static void MoveTo(GameObject* go, Vector2 at) { go->transform().SetPosition({at.x, at.y, 0.f}); }

    // GoogleTest builds a new fixture object for each test, so the journal starts empty there;
    // loops over cases have to clear it.
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

void ExpectNear(Vector2 actual, Vector2 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

}  // namespace

TEST_F(PhysicsTest, RaycastTakesClosestColliderOnMaskWithExactPointAndNormal) {
    auto* wall = Circle("Near", {2.f, 0.f}, 0.5f, "Wall");
    auto* piece = Circle("Far", {5.f, 0.3f}, 1.f, "Bubble");
    auto& layers = PhysicsLayers::Instance();
    uint32_t bubbles = layers.GetMask({"Bubble"});

    auto any = world().Raycast({0.f, 0.f}, {1.f, 0.f});
    ASSERT_TRUE(any);
    EXPECT_EQ(any.gameObject, wall);
    ExpectNear(any.point, {1.5f, 0.f}, 1e-4f);
    ExpectNear(any.normal, {-1.f, 0.f}, 1e-4f);

    // The nearer collider is on another layer: skipped. The direction need not be unit length.
    auto hit = world().Raycast({0.f, 0.f}, {2.f, 0.f}, PhysicsWorld::kMaxRayDistance, bubbles);
    ASSERT_TRUE(hit);
    // The ray along y = 0 passes 0.3 from the centre of a circle of radius 1, so it enters sqrt(1
    // - 0.09) = 0.954 before x = 5, at about 4.046. With radius 1 the normal is simply the hit
    // point minus the centre. The distance is in world units although the direction passed in has
    // length 2.
    float dx = std::sqrt(1.f - 0.09f);
    EXPECT_EQ(hit.gameObject, piece);
    EXPECT_EQ(hit.collider, piece->GetComponent<CircleCollider2D>());
    EXPECT_EQ(hit.transform, &piece->transform());
    EXPECT_EQ(hit.rigidbody, nullptr);
    ExpectNear(hit.point, {5.f - dx, 0.f}, 1e-4f);
    ExpectNear(hit.normal, {-dx, -0.3f}, 1e-4f);
    EXPECT_NEAR(hit.distance, 5.f - dx, 1e-4f);

    // Limited length: the far collider lies just beyond 4.0.
    EXPECT_FALSE(world().Raycast({0.f, 0.f}, {1.f, 0.f}, 4.f, bubbles));
    // The entry point at 4.046 lies between the two limits, so 4.0 misses and 4.1 hits.
    EXPECT_TRUE(world().Raycast({0.f, 0.f}, {1.f, 0.f}, 4.1f, bubbles));
    // A layer name that no object here uses must match nothing, rather than fall back to matching
    // everything.
    EXPECT_FALSE(world().Raycast({0.f, 0.f}, {1.f, 0.f}, 100.f, layers.GetMask({"Nothing"})));
    // A zero direction cannot be normalized; the query reports a miss.
    EXPECT_FALSE(world().Raycast({0.f, 0.f}, {0.f, 0.f}));

    // A slanted ray from far away still lands on the circle's surface.
    Vector2 origin{-40.f, -38.f}, center{5.f, 0.3f};
    // The vector from origin to centre is (45, 38.3), so this ray strikes off centre. It is
    // normalized so that t below is a distance.
    Vector2 dir = Vector2{45.f, 39.f}.Normalized();
    auto slanted = world().Raycast(origin, dir, PhysicsWorld::kMaxRayDistance, bubbles);
    ASSERT_TRUE(slanted);
    // Solves t² + 2bt + q = 0, the ray against the unit circle, with the smaller root as the entry
    // point. The squared terms are near 3500, where a float resolves only about 0.0002, so the
    // work is done in double to stay within the 1e-4 tolerance.
    double sx = origin.x - center.x, sy = origin.y - center.y;
    double b = sx * dir.x + sy * dir.y, q = sx * sx + sy * sy - 1.0;
    double t = -b - std::sqrt(b * b - q);
    ExpectNear(slanted.point,
               {static_cast<float>(origin.x + t * dir.x), static_cast<float>(origin.y + t * dir.y)}, 1e-4f);
    EXPECT_NEAR(Vector2::Distance(slanted.point, center), 1.f, 1e-4f);
}

TEST_F(PhysicsTest, RaycastAgainstBoxWallsAndFromInsideColliders) {
    auto* top = GameObject::Create("TopWall");
    top->SetLayer("TopWall");
    top->transform().SetPosition({0.f, 10.f, 0.f});
    // Height 1 centred on y = 10 puts the lower face at 9.5.
    top->AddComponent<BoxCollider2D>()->SetSize({20.f, 1.f});
    auto* piece = Circle("Piece", {0.f, 0.f}, 1.f);

    uint32_t walls = PhysicsLayers::Instance().GetMask({"TopWall"});
    auto up = world().Raycast({3.f, 0.f}, {0.f, 1.f}, 100.f, walls);
    ASSERT_TRUE(up);
    EXPECT_EQ(up.gameObject, top);
    ExpectNear(up.point, {3.f, 9.5f}, 1e-4f);  // exactly the box face, no solver skin
    ExpectNear(up.normal, {0.f, -1.f}, 1e-4f);

    // Starting inside a collider hits it at the origin, facing back; unless told not to.
    auto inside = world().Raycast({0.2f, 0.f}, {0.f, 1.f});
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside.gameObject, piece);
    EXPECT_FLOAT_EQ(inside.distance, 0.f);
    ExpectNear(inside.normal, {0.f, -1.f}, 1e-6f);
    world().SetQueriesStartInColliders(false);
    // The piece around the origin is now skipped, so the ray goes on to the wall above it.
    auto beyond = world().Raycast({0.2f, 0.f}, {0.f, 1.f});
    ASSERT_TRUE(beyond);
    EXPECT_EQ(beyond.gameObject, top);
    // Leaving a surface never hits it again (a bounce off a wall starts on the wall).
    world().SetQueriesStartInColliders(true);
    // The query flag is on again, so the miss comes from the ray pointing away from the face it
    // starts on, not from ignoring colliders at the origin.
    auto leaving = world().Raycast({3.f, 9.5f}, {0.f, -1.f}, 100.f, walls);
    EXPECT_FALSE(leaving);
}

TEST_F(PhysicsTest, DisabledColliderMovedTransformAndChangedRadiusTakeEffectAtOnce) {
    auto* go = Circle("Piece", {3.f, 0.f}, 0.5f);
    auto* circle = go->GetComponent<CircleCollider2D>();
    // Gives -1 for a miss. No frame runs anywhere in this test, so each query itself has to pick
    // up the change made just before it.
    auto distance = [] {
        auto hit = world().Raycast({0.f, 0.f}, {1.f, 0.f}, 50.f);
        return hit ? hit.distance : -1.f;
    };
    EXPECT_NEAR(distance(), 2.5f, 1e-4f);
    // The near edge is at 3 - 0.5 = 2.5, just out of reach of 2.4; with radius 1 it moves to 2.0
    // and the same query finds it.
    EXPECT_TRUE(world().OverlapCircle({0.f, 0.f}, 2.4f).empty());

    circle->SetRadius(1.f);  // a piece switching to its check radius
    EXPECT_NEAR(distance(), 2.f, 1e-4f);
    auto overlaps = world().OverlapCircle({0.f, 0.f}, 2.4f);
    ASSERT_EQ(overlaps.size(), 1u);
    EXPECT_EQ(overlaps[0], circle);

    MoveTo(go, {6.f, 0.f});  // no rigid body: a static collider that follows its transform
    EXPECT_NEAR(distance(), 5.f, 1e-4f);

    circle->SetEnabled(false);
    EXPECT_FLOAT_EQ(distance(), -1.f);
    // A disabled collider leaves the world altogether instead of being filtered out by queries.
    EXPECT_EQ(world().colliderCount(), 0);
    circle->SetEnabled(true);
    EXPECT_NEAR(distance(), 5.f, 1e-4f);
    go->SetActive(false);
    EXPECT_FLOAT_EQ(distance(), -1.f);
    go->SetActive(true);
    EXPECT_NEAR(distance(), 5.f, 1e-4f);

    world().SetQueriesHitTriggers(false);
    circle->SetIsTrigger(true);
    EXPECT_FLOAT_EQ(distance(), -1.f);
}

TEST_F(PhysicsTest, TriggerNoticeOncePerOverlapWhateverTheBodyTypes) {
    // One row for each pairing of trigger flags and body types. The rows show that a notice needs
    // a trigger on at least one side, a kinematic body on at least one side and layers that do not
    // ignore each other.
    struct Case {
        const char* name;
        bool shotTrigger;
        bool shotKinematic;  // else a plain static collider moved by its transform
        bool holeTrigger;
        bool holeKinematic;
        bool ignoreLayers;
        size_t perPass;  // notices each side per entry
    };
    const Case cases[] = {
        {"trigger shot into static", true, true, false, false, false, 1},
        {"shot into static trigger", false, true, true, false, false, 1},
        {"shot into kinematic trigger", false, true, true, true, false, 1},
        {"static into static trigger", false, false, true, false, false, 0},
        {"no trigger on either", false, true, false, false, false, 0},
        {"layers that ignore each other", true, true, true, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case builds objects with the same names, so engine, world and journal all start
        // over, and the world is attached to the frame loop again.
        ResetEngine();
        world().Reset();
        world().AttachToFrameLoop();
        journal->clear();

        auto* hole = Circle("Hole", {0.f, 0.f}, 0.5f, "BlackHole");
        hole->GetComponent<CircleCollider2D>()->SetIsTrigger(c.holeTrigger);
        if (c.holeKinematic) hole->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        Log(hole);
        auto* shot = Circle("Shot", {-3.f, 0.f}, 0.5f, "Shot");
        shot->GetComponent<CircleCollider2D>()->SetIsTrigger(c.shotTrigger);
        if (c.shotKinematic) shot->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        Log(shot);
        // Set after both colliders exist, so the rule has to reach colliders that are already in
        // the world.
        if (c.ignoreLayers) PhysicsLayers::Instance().IgnoreLayerCollision("BlackHole", "Shot");

        // Through the hole and out the other side, one step a frame: a single overlap.
        for (float x = -3.f; x <= 3.f; x += 0.25f) {
            // With radii 0.5 + 0.5 the circles overlap while |x| < 1, which is several frames at
            // 0.25 a step. A notice sent per frame instead of per overlap would raise the count.
            MoveTo(shot, {x, 0.f});
            Frames(1);
        }
        // Both sides log an overlap, so one pass with perPass 1 leaves two entries.
        EXPECT_EQ(journal->size(), 2 * c.perPass);
        // Back out, then in again: a new overlap.
        MoveTo(shot, {3.f, 0.f});
        Frames(3);
        MoveTo(shot, {0.3f, 0.f});
        Frames(3);
        Journal expected;
        // The journal is not cleared between the passes, so two overlaps heard by two sides make
        // four entries. Both lists are sorted because the order in which the sides are told is not
        // part of the rule.
        for (size_t i = 0; i < 4 * c.perPass; ++i) {
            expected.push_back(i % 2 == 0 ? "Hole<-Shot" : "Shot<-Hole");
        }
        Journal sorted = *journal;
        std::sort(sorted.begin(), sorted.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(sorted, expected);
    }
}

TEST_F(PhysicsTest, DestroyedObjectsHearNothingAndLeaveTheWorld) {
    auto* hole = Circle("Hole", {0.f, 0.f}, 0.5f);
    hole->GetComponent<CircleCollider2D>()->SetIsTrigger(true);
    std::vector<GameObject*> shots;
    for (const char* name : {"ShotA", "ShotB", "ShotC"}) {
        // All three shots start on top of the hole, so a single step finds three overlaps and has
        // several notices pending when the handler below frees two shots.
        auto* s = Circle(name, {0.1f, 0.f}, 0.3f);
        s->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        Log(s);
        shots.push_back(s);
    }
    // The first shot the hole hears about swallows the others at once, freeing them.
    std::string survivor;
    Log(hole)->onEnter = [&](Collider2D* other) {
        if (!survivor.empty()) return;
        // Which shot comes first is not fixed, so its name is recorded and the expectations are
        // built from it. The name also serves to find the shot again, as the other pointers in
        // shots are dangling from here on.
        survivor = other->gameObject()->name();
        for (GameObject* s : shots)
            if (s != other->gameObject()) GameObject::DestroyImmediate(s);
    };
    Frames(1);
    ASSERT_FALSE(survivor.empty());
    Journal sorted = *journal;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (Journal{"Hole<-" + survivor, survivor + "<-Hole"}));
    // What remains is the hole and the survivor, joined by one pair.
    EXPECT_EQ(world().colliderCount(), 2);
    EXPECT_EQ(world().triggerPairCount(), 1u);

    // Destroyed before the step that would have found it: no notice, no pair.
    journal->clear();
    GameObject* shot = hole->scene()->Find(survivor);
    ASSERT_NE(shot, nullptr);
    // Moving away and running a frame ends the old overlap; without it, the return below would not
    // count as a new entry.
    MoveTo(shot, {5.f, 0.f});
    Frames(1);
    auto* late = Circle("Late", {0.f, 0.f}, 0.3f);
    Log(late);
    GameObject::Destroy(late);
    // A handler that frees its own object in the middle of a notice.
    shot->GetComponent<TriggerLog>()->onEnter = [&](Collider2D*) { GameObject::DestroyImmediate(shot); };
    MoveTo(shot, {0.f, 0.f});
    Frames(2);
    EXPECT_EQ(std::count(journal->begin(), journal->end(), survivor + "<-Hole"), 1);
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "Hole<-Late"), 0);
    // The shot frees itself while being told, so the hole may or may not have heard of it,
    // depending on which side was told first.
    EXPECT_LE(journal->size(), 2u);
    EXPECT_EQ(world().colliderCount(), 1);
    EXPECT_EQ(world().triggerPairCount(), 0u);
    // The hole has no Rigidbody2D, but its static collider still counts as a body.
    EXPECT_EQ(world().bodyCount(), 1);
}

TEST_F(PhysicsTest, DynamicBodyFallsByGravityScaleAndImpulsesChangeItsVelocity) {
    auto* go = Circle("Falling", {1.f, 2.f}, 0.5f);
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(2.f);
    rb->SetMass(2.f);
    Frames(30);
    // Box2D integrates velocity first: after n steps of h, v = n h g s and y drops by h² g s n(n+1)/2.
    float g = -9.81f * 2.f, h = 1.f / 60.f;
    // For n = 30 and g s = -19.62 the speed is -9.81 and the drop 19.62 / 3600 * 465 = 2.534, so y
    // ends near -0.534. The continuous formula would give a drop of 2.4525, well outside the
    // tolerance. The mass of 2 plays no part in the fall.
    EXPECT_NEAR(rb->velocity().y, 30 * h * g, 1e-3f);
    EXPECT_NEAR(rb->position().y, 2.f + h * h * g * 30 * 31 / 2, 1e-3f);
    ExpectNear(go->transform().position().xy(), rb->position(), 1e-5f);

    // Gravity and the old velocity are cleared so that only the impulse shows: 3 / 2 = 1.5.
    rb->SetGravityScale(0.f);
    rb->SetVelocity({0.f, 0.f});
    rb->AddForce({3.f, 0.f}, ForceMode2D::Impulse);
    EXPECT_NEAR(rb->velocity().x, 1.5f, 1e-5f);  // impulse / mass, at once
    float x = go->transform().position().x;
    Frames(1);
    EXPECT_NEAR(go->transform().position().x, x + 1.5f * h, 1e-5f);
    // A force acts for one 1/60 s step at the next step: 120 N on 2 kg adds 1 m/s.
    rb->AddForce({120.f, 0.f});
    EXPECT_NEAR(rb->velocity().x, 1.5f, 1e-5f);
    Frames(1);
    EXPECT_NEAR(rb->velocity().x, 2.5f, 1e-4f);

    // Moving the transform by hand teleports the body; time scale 0 freezes it.
    MoveTo(go, {-4.f, 0.f});
    engine::Time::SetTimeScale(0.f);
    Frames(5);
    ExpectNear(go->transform().position().xy(), {-4.f, 0.f}, 1e-6f);
    // No step runs at time scale 0, so the new position is pushed to the body by hand before it is
    // read.
    world().SyncTransforms();
    ExpectNear(rb->position(), {-4.f, 0.f}, 1e-6f);
    engine::Time::SetTimeScale(1.f);
    Frames(1);
    // The teleport kept the velocity of 2.5, so the first step after the freeze moves the body by
    // 2.5 / 60.
    EXPECT_NEAR(go->transform().position().x, -4.f + 2.5f * h, 1e-4f);
}

TEST_F(PhysicsTest, CanvasUnitsUnderTheCanvasScaleAreHundredthsOfWorldUnits) {
    auto* canvas = GameObject::Create("Canvas");
    canvas->transform().sizeDelta = {1080.f, 1920.f};
    canvas->transform().SetLocalScale({0.01f, 0.01f, 1.f});
    auto* board = GameObject::Create("rect_Bubbles", canvas);
    board->transform().SetAnchoredPosition({100.f, 0.f});
    auto* piece = GameObject::Create("Piece", board);
    piece->transform().SetAnchoredPosition({200.f, 0.f});
    piece->AddComponent<CircleCollider2D>()->SetRadius(50.f);

    auto hit = world().Raycast({0.f, 0.f}, {1.f, 0.f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject, piece);
    ExpectNear(hit.point, {2.5f, 0.f}, 1e-4f);  // centre 3, radius 0.5 world units
    // The right edge is at 3.5: the probe at 3.6 reaches back to 3.45 and touches it, the one at
    // 3.7 only to 3.55.
    EXPECT_EQ(world().OverlapCircle({3.6f, 0.f}, 0.15f).size(), 1u);
    EXPECT_TRUE(world().OverlapCircle({3.7f, 0.f}, 0.15f).empty());

    board->transform().SetLocalScale({2.f, 2.f, 1.f});  // radius now 1, centre 5
    hit = world().Raycast({0.f, 0.f}, {1.f, 0.f});
    ASSERT_TRUE(hit);
    // The board's own offset is not affected by its scale: 100 * 0.01 + 200 * 2 * 0.01 = 5, less
    // the radius 50 * 2 * 0.01 = 1.
    ExpectNear(hit.point, {4.f, 0.f}, 1e-4f);
    board->transform().SetLocalScale({1.f, 1.f, 1.f});

    // A falling piece writes world metres back as canvas units.
    auto* rb = piece->AddComponent<Rigidbody2D>();
    Frames(20);
    float fell = rb->position().y;
    // A loose bound that only shows the piece has really fallen, so that the next check does not
    // compare zero with zero.
    EXPECT_LT(fell, -0.3f);
    EXPECT_NEAR(piece->transform().anchoredPosition().y, fell * 100.f, 1e-2f);
    EXPECT_NEAR(piece->transform().anchoredPosition().x, 200.f, 1e-2f);
}

TEST_F(PhysicsTest, ContinuousShotNoticesTriggerItCrossedBetweenFrames) {
    for (bool continuous : {false, true}) {
        SCOPED_TRACE(continuous ? "continuous" : "discrete");
        ResetEngine();
        world().Reset();
        world().AttachToFrameLoop();
        journal->clear();
        auto* hole = Circle("Hole", {0.f, 0.f}, 0.3f);
        hole->GetComponent<CircleCollider2D>()->SetIsTrigger(true);
        Log(hole);
        // The path passes 0.2 from the hole's centre, within the summed radii of 0.5, while both
        // end points are well clear of it. Only a check along the path can find the overlap.
        auto* shot = Circle("Shot", {-3.f, 0.2f}, 0.2f);
        auto* rb = shot->AddComponent<Rigidbody2D>();
        rb->SetBodyType(RigidbodyType2D::Kinematic);
        if (continuous) rb->SetCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
        // Lets the world see the shot at its starting point, so that the jump counts as a move
        // from there.
        Frames(1);
        MoveTo(shot, {3.f, 0.2f});  // one frame of a fast flight, straight over the hole
        Frames(2);
        // Only the hole has a log, so one overlap gives one entry and not two.
        EXPECT_EQ(journal->size(), continuous ? 1u : 0u);
        EXPECT_EQ(world().triggerPairCount(), 0u);  // they no longer overlap
    }
}

TEST_F(PhysicsTest, CopiesPooledObjectsAndResetEachGetAFreshBody) {
    auto* prefab = Circle("Piece", {0.f, 5.f}, 0.5f, "Bubble");
    prefab->AddComponent<Rigidbody2D>()->SetGravityScale(0.f);
    prefab->SetActive(false);
    EXPECT_EQ(world().colliderCount(), 0);

    GameObject* copy = GameObject::Instantiate(*prefab);
    copy->SetActive(true);
    auto* rb = copy->GetComponent<Rigidbody2D>();
    ASSERT_TRUE(rb->inWorld());
    // The prefab stays inactive and so out of the world; the one collider is the copy's.
    EXPECT_EQ(world().colliderCount(), 1);
    EXPECT_EQ(world().bodyCount(), 1);  // the collider rides on the copy's body
    EXPECT_EQ(copy->GetComponent<CircleCollider2D>()->attachedRigidbody(), rb);
    rb->SetVelocity({0.f, -6.f});
    Frames(10);
    // 6 units a second for 10 frames of 1/60 s is 1 unit down from y = 5.
    EXPECT_NEAR(copy->transform().position().y, 4.f, 1e-4f);

    // Back to the pool and out again: at rest where it is put.
    copy->SetActive(false);
    EXPECT_EQ(world().bodyCount(), 0);
    MoveTo(copy, {2.f, 0.f});
    copy->SetActive(true);
    Frames(5);
    // The old velocity of -6 must not survive deactivation, or a reused piece would drift off by
    // itself.
    ExpectNear(rb->velocity(), {0.f, 0.f}, 1e-6f);
    ExpectNear(copy->transform().position().xy(), {2.f, 0.f}, 1e-6f);

    // A fresh world takes back what is still alive; layers are registered anew.
    world().Reset();
    EXPECT_EQ(world().colliderCount(), 1);
    EXPECT_EQ(world().bodyCount(), 1);
    // The mask is fetched after the reset instead of being kept from before, since layer bits may
    // be handed out differently.
    auto hit = world().Raycast({2.f, -5.f}, {0.f, 1.f}, 10.f, PhysicsLayers::Instance().GetMask({"Bubble"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.rigidbody, rb);
    ExpectNear(hit.point, {2.f, -0.5f}, 1e-4f);
}
