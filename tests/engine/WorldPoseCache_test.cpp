#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/WorldPoseCache.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::PhysicsWorld;
using engine::PoseMemo;
using engine::Vector2;
using engine::WorldPoseCache;

namespace {

class WorldPoseCacheTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PhysicsWorld::Instance().Reset();
        // A piece two levels down, like a bubble in the board container on the canvas.
        root = GameObject::Create("Canvas");
        root->transform().sizeDelta = {1080.f, 1920.f};
        root->transform().localScale = {0.01f, 0.01f, 1.f};
        board = GameObject::Create("Board", root);
        board->transform().anchorMin = board->transform().anchorMax = {0.f, 1.f};
        board->transform().sizeDelta = {1000.f, 800.f};
        piece = GameObject::Create("Piece", board);
        piece->transform().anchorMin = piece->transform().anchorMax = {0.f, 1.f};  // the board's top-left
        piece->transform().SetAnchoredPosition({60.f, -54.f});
    }
    void TearDown() override {
        EngineFixture::TearDown();
        PhysicsWorld::Instance().Reset();
    }

    GameObject* root = nullptr;
    GameObject* board = nullptr;
    GameObject* piece = nullptr;
};

}  // namespace

// Every field a pose depends on, on the object or any ancestor, written directly or by a setter,
// must make the next pass recompute it; a pass with no change must not.
TEST_F(WorldPoseCacheTest, RecomputesExactlyWhenTheObjectOrAnAncestorChanged) {
    struct Change {
        std::string what;
        std::function<void()> apply;
    };
    GameObject* other = nullptr;
    const Change changes[] = {
        {"own anchored position",
         [&] {
             piece->transform().SetAnchoredPosition({90.f, -54.f});
         }},
        {"own anchor", [&] { piece->transform().anchorMin.x = 0.25f; }},
        {"own rotation", [&] { piece->transform().localRotationZ = 30.f; }},
        {"parent size (moves its anchored children)", [&] { board->transform().sizeDelta.y = 900.f; }},
        {"parent pivot",
         [&] {
             board->transform().pivot = {0.f, 1.f};
         }},
        {"grandparent scale", [&] { root->transform().localScale.x = 0.02f; }},
        {"grandparent size",
         [&] {
             root->transform().sizeDelta = {1080.f, 2400.f};
         }},
        {"new parent",
         [&] {
             other = GameObject::Create("Other", root);
             other->transform().SetAnchoredPosition({5.f, 7.f});
             piece->SetParent(other, false);
         }},
        {"back to the old parent", [&] { piece->SetParent(board, false); }},
    };
    WorldPoseCache cache;
    PoseMemo memo;
    cache.Begin();
    cache.Get(*piece, memo);
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        cache.Begin();
        const uint64_t before = cache.computed();
        cache.Get(*piece, memo);
        EXPECT_EQ(cache.computed(), before) << "nothing changed since the last pass";

        change.apply();
        cache.Begin();
        const engine::WorldPose pose = cache.Get(*piece, memo);
        EXPECT_EQ(cache.computed(), before + 1);
        const engine::Vector3 expected = piece->transform().position();
        EXPECT_NEAR(pose.position.x, expected.x, 1e-4f);
        EXPECT_NEAR(pose.position.y, expected.y, 1e-4f);
        EXPECT_NEAR(pose.rotation, piece->transform().rotationZ(), 1e-4f);
    }
}

// The physics world takes the shortcut too: a collider whose container moves by a plain field
// write is found where it now is, one left alone keeps answering queries, and one that changes
// layer or size without moving is found as it now is.
TEST_F(WorldPoseCacheTest, ColliderFollowsAContainerMovedByAFieldWrite) {
    const int bubbleLayer = engine::PhysicsLayers::Instance().NameToLayer("Bubble");
    auto* circle = piece->AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(10.f);  // 0.1 world units under the canvas scale
    PhysicsWorld& world = PhysicsWorld::Instance();
    auto centreFound = [&] {
        const engine::Vector3 at = piece->transform().position();
        const auto hits = world.OverlapCircle(at.xy(), 0.01f);
        return hits.size() == 1 && hits[0] == circle;
    };
    ASSERT_TRUE(centreFound());
    const Vector2 was = piece->transform().position().xy();
    EXPECT_TRUE(centreFound()) << "unchanged";

    board->transform().sizeDelta.y = 1400.f;  // the top-anchored piece moves down with the edge
    const Vector2 now = piece->transform().position().xy();
    ASSERT_GT(Vector2::Distance(was, now), 1.f);
    EXPECT_TRUE(centreFound());
    EXPECT_TRUE(world.OverlapCircle(was, 0.01f).empty()) << "nothing left at the old place";

    // Unmoved, but on another layer, then twice the size: each counts at the next query.
    const uint32_t bubbles = engine::PhysicsLayers::Instance().GetMask({"Bubble"});
    piece->SetLayer("Bubble");
    ASSERT_EQ(world.OverlapCircle(now, 0.01f, bubbles).size(), 1u);
    EXPECT_EQ(circle->layer(), bubbleLayer);
    EXPECT_TRUE(world.OverlapCircle(now, 0.01f, ~bubbles).empty());
    const Vector2 rim = now + Vector2{0.15f, 0.f};  // outside 0.1, inside 0.2 world units
    EXPECT_TRUE(world.OverlapCircle(rim, 0.01f, bubbles).empty());
    circle->SetRadius(20.f);
    EXPECT_EQ(world.OverlapCircle(rim, 0.01f, bubbles).size(), 1u);
}
