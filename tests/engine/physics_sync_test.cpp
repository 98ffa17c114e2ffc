#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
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
using engine::GameObject;
using engine::PhysicsLayers;
using engine::PhysicsWorld;
using engine::Rigidbody2D;
using engine::RigidbodyType2D;
using engine::Vector2;

namespace {

constexpr float kStep = 1.f / 60.f;

// What queries and trigger tracking can see of one collider, exactly.
struct Seen {
    std::string name;
    bool inWorld = false;
    std::string layer;
    float centerX = 0.f, centerY = 0.f;
    std::string edgeHit;  // what a ray from the right towards the centre meets first
    float edgeDistance = -1.f;
    bool onBody = false;
    float bodyX = 0.f, bodyY = 0.f, bodyAngle = 0.f;

    // The ray's distance is rounded differently with the order the broad-phase tree offers the
    // shapes in, which a rebuilt tree changes; everything else must match bit for bit.
    bool operator==(const Seen& o) const {
        return name == o.name && inWorld == o.inWorld && layer == o.layer && centerX == o.centerX &&
               centerY == o.centerY && edgeHit == o.edgeHit &&
               std::fabs(edgeDistance - o.edgeDistance) <= 1e-5f && onBody == o.onBody && bodyX == o.bodyX &&
               bodyY == o.bodyY && bodyAngle == o.bodyAngle;
    }
};

std::ostream& operator<<(std::ostream& out, const Seen& s) {
    out.precision(9);
    return out << s.name << (s.inWorld ? " in" : " out") << " layer '" << s.layer << "' centre (" << s.centerX
               << ", " << s.centerY << ") edge " << s.edgeHit << "@" << s.edgeDistance << " body "
               << (s.onBody ? "yes" : "no") << " (" << s.bodyX << ", " << s.bodyY << ", " << s.bodyAngle
               << ")";
}

class PhysicsSyncTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        world().Reset();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        world().Reset();
    }
    static PhysicsWorld& world() { return PhysicsWorld::Instance(); }

    static GameObject* Place(const std::string& name, Vector2 at, GameObject* parent = nullptr) {
        auto* go = GameObject::Create(name, parent);
        go->transform().SetAnchoredPosition(at);
        return go;
    }

    // Every collider as the world holds it now, plus the trigger pair count after a step.
    std::pair<std::vector<Seen>, size_t> Observe(const std::vector<Collider2D*>& colliders) {
        std::vector<Seen> seen;
        for (Collider2D* c : colliders) {
            Seen s;
            s.name = c->gameObject()->name();
            s.inWorld = c->inWorld();
            if (s.inWorld) {
                s.layer = PhysicsLayers::Instance().LayerToName(c->layer());
                Vector2 at = c->worldCenter();
                s.centerX = at.x;
                s.centerY = at.y;
                auto hit = world().Raycast(at + Vector2{4.f, 0.f}, {-1.f, 0.f}, 4.f);
                if (hit) {
                    s.edgeHit = hit.gameObject->name();
                    s.edgeDistance = hit.distance;
                }
            }
            if (Rigidbody2D* rb = c->attachedRigidbody()) {
                s.onBody = true;
                s.bodyX = rb->position().x;
                s.bodyY = rb->position().y;
                s.bodyAngle = rb->rotation();
            }
            seen.push_back(s);
        }
        return {seen, world().triggerPairCount()};
    }
};

}  // namespace

// After each change and one step, the world must be exactly what a world built afresh from the
// same objects sees after its first step: a skipped sync or a stale pose shows up as a difference.
TEST_F(PhysicsSyncTest, EachStepLeavesTheWorldAsAFullRebuildWouldHaveIt) {
    // A board container with a bubble on a kinematic trigger body, a badge (a collider of its own)
    // on the bubble, a wall, and a shot that can be moved onto the wall.
    GameObject* board = Place("Board", {0.f, 0.f});
    GameObject* bubble = Place("Bubble", {1.f, 0.5f}, board);
    auto* bubbleCircle = bubble->AddComponent<CircleCollider2D>();
    bubbleCircle->SetRadius(0.5f);
    bubbleCircle->SetIsTrigger(true);
    auto* bubbleBody = bubble->AddComponent<Rigidbody2D>();
    bubbleBody->SetBodyType(RigidbodyType2D::Kinematic);
    GameObject* badge = Place("Badge", {0.f, 3.f}, bubble);
    auto* badgeBox = badge->AddComponent<BoxCollider2D>();
    badgeBox->SetSize({0.4f, 0.4f});
    GameObject* wall = Place("Wall", {10.f, 0.f});
    wall->AddComponent<BoxCollider2D>()->SetSize({1.f, 6.f});
    GameObject* shot = Place("Shot", {20.f, 0.f});
    auto* shotCircle = shot->AddComponent<CircleCollider2D>();
    shotCircle->SetRadius(0.3f);
    shotCircle->SetIsTrigger(true);
    shot->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    const std::vector<Collider2D*> colliders = {bubbleCircle, badgeBox, wall->GetComponent<BoxCollider2D>(),
                                                shotCircle};

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"nothing", [] {}},
        {"parent moved",
         [&] {
             board->transform().SetAnchoredPosition({2.f, -1.f});
         }},
        {"child moved",
         [&] {
             bubble->transform().SetAnchoredPosition({1.5f, 0.5f});
         }},
        {"parent scaled",
         [&] {
             board->transform().localScale = {2.f, 2.f, 1.f};
         }},
        {"parent rotated", [&] { board->transform().localRotationZ = 30.f; }},
        {"grandchild moved",
         [&] {
             badge->transform().SetAnchoredPosition({0.5f, 2.f});
         }},
        {"body disabled", [&] { bubbleBody->SetEnabled(false); }},
        {"moved without its body",
         [&] {
             bubble->transform().SetAnchoredPosition({1.f, 1.f});
         }},
        {"body enabled", [&] { bubbleBody->SetEnabled(true); }},
        {"collider disabled", [&] { badgeBox->SetEnabled(false); }},
        {"moved with the collider disabled",
         [&] {
             badge->transform().SetAnchoredPosition({0.f, 2.5f});
         }},
        {"collider enabled", [&] { badgeBox->SetEnabled(true); }},
        {"collider resized", [&] { bubbleCircle->SetRadius(0.8f); }},
        {"box resized",
         [&] {
             badgeBox->SetSize({0.6f, 0.2f});
         }},
        {"layer changed", [&] { bubble->SetLayer("Bubble"); }},
        {"layer changed on a static collider", [&] { wall->SetLayer("Wall"); }},
        {"trigger flag cleared", [&] { bubbleCircle->SetIsTrigger(false); }},
        {"not simulated", [&] { bubbleBody->SetSimulated(false); }},
        {"moved while not simulated",
         [&] {
             bubble->transform().SetAnchoredPosition({0.5f, 1.f});
         }},
        {"simulated again", [&] { bubbleBody->SetSimulated(true); }},
        {"body teleported away and back before a step",
         [&] {
             const Vector2 was = bubble->transform().anchoredPosition();
             bubble->transform().SetAnchoredPosition({50.f, 50.f});
             world().SyncTransforms();  // a query in between sees it away
             bubble->transform().SetAnchoredPosition(was);
         }},
        {"shot moved onto the wall",
         [&] {
             shot->transform().SetAnchoredPosition({9.8f, 0.f});
         }},
        {"shot moved along the wall",
         [&] {
             shot->transform().SetAnchoredPosition({9.8f, 1.f});
         }},
        {"wall moved off the shot",
         [&] {
             wall->transform().SetAnchoredPosition({14.f, 0.f});
         }},
        {"object deactivated", [&] { bubble->SetActive(false); }},
        {"parent moved while it is inactive",
         [&] {
             board->transform().SetAnchoredPosition({-3.f, 0.f});
         }},
        {"object activated", [&] { bubble->SetActive(true); }},
    };
    world().Step(kStep);
    world().Step(kStep);
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply();
        world().Step(kStep);
        const auto stepped = Observe(colliders);
        world().Reset();
        world().Step(kStep);
        const auto rebuilt = Observe(colliders);
        EXPECT_EQ(stepped.first, rebuilt.first);
        EXPECT_EQ(stepped.second, rebuilt.second) << "trigger pairs";
        world().Step(kStep);  // settled, so the next change meets an up-to-date world
    }
}

// A body written back from the simulation keeps its depth, also under a parent body written in
// the same step and under a scaled, offset canvas.
TEST_F(PhysicsSyncTest, WrittenBodiesKeepTheirDepthAndFollowTheirBodies) {
    GameObject* canvas = Place("Canvas", {0.f, 0.f});
    canvas->transform().localScale = {0.5f, 0.5f, 0.5f};
    canvas->transform().SetAnchoredPosition3D({0.f, 0.f, 4.f});
    GameObject* outer = Place("Outer", {2.f, 6.f}, canvas);
    outer->transform().SetAnchoredPosition3D({2.f, 6.f, 3.f});
    auto* outerBody = outer->AddComponent<Rigidbody2D>();
    outer->AddComponent<CircleCollider2D>()->SetIsTrigger(true);
    GameObject* inner = Place("Inner", {0.f, 0.f}, outer);
    inner->transform().SetAnchoredPosition3D({4.f, 0.f, 2.f});
    auto* innerBody = inner->AddComponent<Rigidbody2D>();
    inner->AddComponent<CircleCollider2D>()->SetIsTrigger(true);
    const float outerZ = outer->transform().position().z;
    const float innerZ = inner->transform().position().z;
    ASSERT_EQ(outerZ, 5.5f);
    ASSERT_EQ(innerZ, 6.5f);

    for (int i = 0; i < 20; ++i)
        world().Step(kStep);
    EXPECT_LT(outerBody->position().y, 3.f) << "it fell";
    EXPECT_EQ(outer->transform().position().z, outerZ);
    EXPECT_EQ(inner->transform().position().z, innerZ);
    for (auto [object, body] : {std::pair{outer, outerBody}, std::pair{inner, innerBody}}) {
        SCOPED_TRACE(object->name());
        EXPECT_NEAR(object->transform().position().x, body->position().x, 1e-5f);
        EXPECT_NEAR(object->transform().position().y, body->position().y, 1e-5f);
    }
}

// Moving a body by its transform wakes it where a step could then move it or let it push
// something (a dynamic body, a solid kinematic one); a kinematic trigger at rest sleeps on.
TEST_F(PhysicsSyncTest, TeleportedBodiesThatCanMoveAreWoken) {
    struct Case {
        const char* name;
        RigidbodyType2D type;
        bool trigger;
        bool woken;
    };
    const Case cases[] = {
        {"dynamic", RigidbodyType2D::Dynamic, true, true},
        {"solid kinematic", RigidbodyType2D::Kinematic, false, true},
        {"kinematic trigger at rest", RigidbodyType2D::Kinematic, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetEngine();
        world().Reset();
        world().SetGravity({0.f, 0.f});
        GameObject* go = Place("Body", {0.f, 0.f});
        go->AddComponent<CircleCollider2D>()->SetIsTrigger(c.trigger);
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->SetBodyType(c.type);
        for (int i = 0; i < 60; ++i)  // a second at rest: asleep
            world().Step(kStep);
        ASSERT_FALSE(rb->IsAwake());
        go->transform().SetAnchoredPosition({3.f, 0.f});
        world().SyncTransforms();
        EXPECT_EQ(rb->IsAwake(), c.woken);
        EXPECT_EQ(rb->position().x, 3.f);
        if (c.type == RigidbodyType2D::Dynamic) {
            // Woken, it falls once there is gravity to fall by.
            world().SetGravity({0.f, -9.81f});
            world().Step(kStep);
            EXPECT_LT(rb->position().y, 0.f);
        }
    }
}
