/*
 * Checks the life of pooled pieces: Get hands out an idle piece or a new copy of the prefab, and
 * InPool gives it back, at once or after a delay. The fixture makes a pool with an inactive
 * template and a separate board to parent the pieces. Tests follow the isInPool flag, the active
 * state and the idle count together, since a piece can be idle while still visible.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "src/ui/PoolCache.h"
#include "src/ui/PoolElement.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using VexoTool::Utils::PoolCache;
using VexoTool::Utils::PoolElement;

namespace {

class Piece : public engine::Cloneable<Piece, PoolElement> {};
// A second element type the prefab does not carry, so a request for it has to fail.
class Other : public engine::Cloneable<Other, PoolElement> {};

class PoolTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
#ifdef ZR_NO_POOLING
        // Skipping in SetUp also keeps the test body from running, which would otherwise use the
        // null pool.
        GTEST_SKIP() << "pooling is switched off in this build";
#endif
        auto* holder = GameObject::Create("pools");
        pool = holder->AddComponent<PoolCache>();
        auto* tpl = GameObject::Create("Bubble", holder);
        tpl->AddComponent<Piece>();
        tpl->SetActive(false);
        pool->prefab = tpl;
        pool->componentName = "Piece";
        pool->poolMaxCount = 3;
        board = GameObject::Create("board");
    }
    PoolCache* pool = nullptr;
    GameObject* board = nullptr;
};

}  // namespace

TEST_F(PoolTest, ReusesReturnedPiecesOldestFirst) {
    Piece* a = pool->Get<Piece>(&board->transform());
    Piece* b = pool->Get<Piece>(&board->transform());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a, b) << "an empty pool makes a new copy on each request";
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_EQ(a->gameObject()->parent(), board);
    EXPECT_FALSE(a->isInPool);
    EXPECT_EQ(a->poolCache, pool);

    // Returned in the order b, a, so the next two requests must give b and then a.
    b->InPool(0.f);
    a->InPool(0.f);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(pool->IdleCount(), 2);

    auto* other = GameObject::Create("other");
    Piece* first = pool->Get<Piece>(engine::Vector3{3.f, 4.f, 0.f}, &other->transform(), true);
    EXPECT_EQ(first, b) << "the piece idle longest comes back first";
    EXPECT_EQ(first->gameObject()->parent(), other);
    EXPECT_EQ(first->transform().localPosition(), (engine::Vector3{3.f, 4.f, 0.f}));
    EXPECT_EQ(pool->Get<Piece>(&board->transform()), a);
    EXPECT_EQ(pool->IdleCount(), 0);
    EXPECT_EQ(pool->Get<Other>(&board->transform()), nullptr) << "wrong type asked: none";
}

TEST_F(PoolTest, FullPoolDestroysReturnedPieces) {
    // With no room for idle pieces, even the first return goes over the limit.
    pool->poolMaxCount = 0;
    Piece* a = pool->Get<Piece>(&board->transform());
    // The raw pointer dangles once the piece is destroyed, so a weak pointer watches it;
    // destruction only completes at the flush.
    auto weak = a->weak_from_this();
    a->InPool(0.f);
    engine::SceneManager::Instance().FlushDestroyed();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(pool->IdleCount(), 0);
}

TEST_F(PoolTest, DoubleReturnAndDoubleIssueAreReported) {
    Piece* a = pool->Get<Piece>(&board->transform());
    engine::LogCapture log;
    a->InPool(0.f);
    a->InPool(0.f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "对象词有重复依赖-InPool！Bubble"), 1);
    EXPECT_EQ(pool->IdleCount(), 1) << "exactly one idle entry";

    // Pushing a piece the pool already holds only deactivates it again.
    a->gameObject()->SetActive(true);
    pool->Push(a, 0.f);
    EXPECT_EQ(pool->IdleCount(), 1);
    EXPECT_FALSE(a->gameObject()->activeSelf());

    Piece* b = pool->Get<Piece>(&board->transform());
    // Get has already marked the piece as out, so this direct call is the second issue.
    b->OutPool(pool);  // issued twice
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "对象词有重复依赖-OutPool！"), 1);
}

TEST_F(PoolTest, DelayedReturnKeepsThePieceVisibleInScaledTime) {
    Piece* a = pool->Get<Piece>(&board->transform());
    a->InPool(0.5f);
    EXPECT_TRUE(a->isInPool) << "idle at once, so it cannot be returned twice";
    // At 1/60 s a frame, 0.5 s takes 30 frames: 29 leave the piece visible, 300 at time scale 0
    // add nothing, and one more hides it.
    Frames(29);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    engine::Time::SetTimeScale(0.f);
    Frames(300);
    EXPECT_TRUE(a->gameObject()->activeSelf()) << "paused: still visible";
    engine::Time::SetTimeScale(1.f);
    Frames(1);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(pool->IdleCount(), 1);
}

TEST_F(PoolTest, PieceWithoutPoolIsOnlyMarkedIdleAndDeadIdleCopiesAreSkipped) {
    auto* loose = GameObject::Create("loose")->AddComponent<Piece>();
    // Marked as in use first, so the return has a change to make.
    loose->isInPool = false;
    loose->InPool(0.f);
    EXPECT_TRUE(loose->isInPool);
    EXPECT_TRUE(loose->gameObject()->activeSelf());

    // An idle copy that died with its parent is never handed out again.
    Piece* a = pool->Get<Piece>(&board->transform());
    a->InPool(0.f);
    // The idle piece is still a child of the board, so it is destroyed along with it while the
    // pool has it on its list.
    GameObject::Destroy(board);
    engine::SceneManager::Instance().FlushDestroyed();
    auto* parent = GameObject::Create("fresh");
    Piece* b = pool->Get<Piece>(&parent->transform());
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->IsAlive());
    EXPECT_EQ(b->gameObject()->parent(), parent);
}
