/*
 * Tests the pieces that act on their own: the snipe, the black hole, the rocket, the placed tools
 * and the timed effects. Most tests take a piece from the factory, start a shot and call
 * OnTriggerEnter2D themselves, which fixes the moment of contact; the last one leaves the contact
 * to the physics. Flight ends arrive through a callback and collect in `ends`, false for a shot
 * destroyed on its way and true for one that arrived. Frames are stepped by hand, so delays can be
 * checked as frame counts.
 */
#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "shooting/ShootingFixture.h"
#include "src/board/BubbleUtils.h"
#include "src/shooting/BlackHole.h"
#include "src/shooting/BombBubble.h"
#include "src/shooting/BubbleBoom.h"
#include "src/shooting/BubbleTrail.h"
#include "src/shooting/FireWorkBoom.h"
#include "src/shooting/RainBowBubble.h"
#include "src/shooting/RocketBubble.h"
#include "src/shooting/SnipeBubble.h"

using namespace shootingtest;
using T = ZemraGame::Games::BubbleBaseType;

namespace {

class SpecialTest : public ShootingFixture {
protected:
    // An ordinary shot in flight at board position `at`, counting its flight ends.
    Bubble* FlyingShot(T colour, engine::Vector3 at) {
        Bubble* shot = factory().GetShootBubble(colour, &boardObj->transform());
        shot->transform().SetLocalPosition(at);
        // The catching pieces move the shot to the "Bubble" layer, which the tests check, so it
        // has to start on a different one.
        shot->gameObject()->SetLayer("ShootBubble");
        ShootInfo info;
        // The target lies 2000 units straight up. From y -1500 the path runs to 500 and so crosses
        // a hole at -500.
        info.SetShootInfo({{at.x, at.y + 2000.f, 0.f}}, {at.x, at.y + 2000.f, 0.f}, 0, 0);
        info.SetOnShootFinish([this](bool r) { ends.push_back(r); });
        shot->Shoot(info);
        return shot;
    }
    // A board piece stored in its cell.
    Bubble* Place(int row, int column, T type4 = T::None, T type1 = T::Red) {
        // `type4` is the cover, such as ice or a lock, and `type1` the bubble under it.
        Bubble* b = factory().GetBubble(type1, T::None, T::None, type4);
        // Row and column are written to the piece as well as to the level, and the two must agree
        // for the piece to be found in its cell.
        b->row = row;
        b->column = column;
        game.level.SetBubble(row, column, b);
        return b;
    }
    // Counts the effects of one pool that are in use. The name must be a pool field, and the pool
    // must be filled.
    int Active(const char* poolName) {
        auto* pool = *pools->Field(poolName);
        int n = 0;
        for (int i = 0; i < effects->childCount(); ++i) {
            // The component type finds candidates, but the pool pointer decides: the laser and the
            // target hit are both BubbleBoom effects under the same parent.
            auto* e = dynamic_cast<VexoTool::Utils::PoolElement*>(
                effects->child(i)->GetComponent(pool->componentName));
            if (e != nullptr && e->poolCache == pool && !e->isInPool) ++n;
        }
        return n;
    }
    std::vector<bool> ends;
};

}  // namespace

TEST_F(SpecialTest, SnipeLetsOtherColoursPassAndShootsDownItsTarget) {
    // The hunter's colour is its second type, S_Green, so it reacts to green shots only.
    auto* snipe = dynamic_cast<SnipeBubble*>(factory().GetBubble(T::Snipe, T::S_Green, T::None, T::None));
    ASSERT_NE(snipe, nullptr);
    snipe->transform().SetLocalPosition({500.f, -500.f, 0.f});

    Bubble* red = FlyingShot(T::Red, {600.f, -700.f, 0.f});
    snipe->OnTriggerEnter2D(red->bubbleCollider2D);
    EXPECT_TRUE(red->isShoot) << "a red shot passes a green hunter";
    EXPECT_TRUE(red->bubbleCollider2D->enabled());
    EXPECT_EQ(Active("effect_SnipeLaser"), 0);

    Bubble* green = FlyingShot(T::Green, {600.f, -700.f, 0.f});
    engine::LogCapture log;
    snipe->OnTriggerEnter2D(green->bubbleCollider2D);
    EXPECT_FALSE(green->isShoot);
    EXPECT_FALSE(green->bubbleCollider2D->enabled());
    EXPECT_EQ(green->gameObject()->layer(), "Bubble");
    EXPECT_EQ(log.Count("被消除！"), 1);
    EXPECT_EQ(Active("effect_SnipeLaser"), 1);
    EXPECT_TRUE(ends.empty());

    Frames(7);  // ~117 ms: the target hit shows, the shot still waits
    EXPECT_EQ(Active("effect_SnipeTargetBoom"), 1);
    EXPECT_TRUE(ends.empty());
    // A second stop while the shot is no longer flying is only reported.
    log.Clear();
    green->SnipeBubbleShoot();
    EXPECT_EQ(log.Count("球跑的太快了是否会多从回调"), 1);
    // Held weakly, because the piece may be destroyed rather than kept once it goes back to the
    // pool.
    auto life = green->weak_from_this();
    Frames(7);
    // Fourteen frames, about 233 ms, after contact. There is exactly one end, although the stop
    // was requested twice.
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_FALSE(ends[0]) << "shot down";
    EXPECT_TRUE(Returned(life));
}

TEST_F(SpecialTest, LaserTurnsTowardsTheShot) {
    // Angles run counter-clockwise from straight up: down is 180 and right is 270, so down-right
    // falls midway at 225 and down-left at 135.
    EXPECT_FLOAT_EQ(SnipeBubble::LaserAngle(0.f, -100.f), 180.f);
    EXPECT_FLOAT_EQ(SnipeBubble::LaserAngle(100.f, -100.f), 225.f);
    EXPECT_FLOAT_EQ(SnipeBubble::LaserAngle(-100.f, -100.f), 135.f);
    EXPECT_FLOAT_EQ(SnipeBubble::LaserAngle(100.f, 0.f), 270.f);
}

TEST_F(SpecialTest, BlackHoleSwallowsAShotAlongItsSpiral) {
    auto* hole = dynamic_cast<BlackHole*>(factory().GetBubble(T::BlackHole, T::None, T::None, T::None));
    ASSERT_NE(hole, nullptr);
    hole->transform().SetLocalPosition({500.f, -500.f, 0.f});
    Bubble* shot = FlyingShot(T::Blue, {400.f, -520.f, 0.f});  // left of the hole
    hole->OnTriggerEnter2D(shot->bubbleCollider2D);
    EXPECT_FALSE(shot->isShoot);
    EXPECT_FALSE(shot->bubbleCollider2D->enabled());
    EXPECT_EQ(shot->gameObject()->layer(), "Bubble");

    Frames(3);  // heading for the first spiral point, above-left of the centre
    EXPECT_GT(shot->transform().localPosition().y, -520.f);
    EXPECT_GT(shot->transform().localRotationZ, 0.f) << "from the left it spins towards +180";

    // The three frames already run are added, so `end` counts from the contact: 0.8 s at 60 frames
    // a second is 48. A shot that never ends gives -1 + 3 = 2, which fails the check below.
    const int end = FramesUntil([&] { return !ends.empty(); }, 120) + 3;
    EXPECT_NEAR(end, 48, 2) << "the spiral lasts 0.8 s";
    EXPECT_FALSE(ends[0]);
    EXPECT_NEAR(shot->transform().localPosition().x, 500.f, 1e-3f);
    EXPECT_FALSE(shot->isInPool) << "still shrinking";
    engine::LogCapture log;
    // A second end for the same shot, asked for after the first was delivered: it may be logged
    // but must not reach the callback.
    shot->HoleShootEnd({0.f, 0.f, 0.f}, 0.f);
    EXPECT_EQ(log.Count("球跑的太快了是否会多从回调"), 1);
    auto life = shot->weak_from_this();
    // 48 + 62 = 110 frames, just past the 108 that make up 1.8 s.
    Frames(62);
    EXPECT_TRUE(Returned(life)) << "gone after 0.8 s + 1 s";
    EXPECT_EQ(ends.size(), 1u) << "a late end is ignored";
}

TEST_F(SpecialTest, RocketPopsTheUpperRowsAndTheLitCorridorOnly) {
    game.nowRows = 12;  // 12 rows: rows 0 to 3 lie above the last nine
    Bubble* upper = Place(2, 3);
    Bubble* upperIced = Place(3, 4, T::Ice);
    Bubble* upperLocked = Place(1, 1, T::Lock);
    Bubble* lower = Place(6, 5);
    Bubble* lowerLit = Place(7, 5, T::None, T::Metal);
    // Row 7 is below the rows the rocket clears by itself, so only this list makes the piece a
    // target. Its neighbour in row 6 is left out and must survive.
    game.shooter.lit = {lowerLit};

    auto* rocket = factory().GetToolBubble<RocketBubble>(ShootType::Rocket, &launcher->transform());
    ASSERT_NE(rocket, nullptr);
    rocket->InitTool();
    ShootInfo info;
    info.SetShootInfo({{0.f, 0.f, 0.f}, {0.f, 10.f, 0.f}}, {0.f, 20.f, 0.f}, -1, -1);
    info.SetOnShootFinish([this](bool r) { ends.push_back(r); });
    rocket->Shoot(info);
    // 12 rows less the last nine leaves 3, the last row index that is cleared without being lit.
    EXPECT_EQ(rocket->lastLineCount, 3);

    for (Bubble* b : {upper, upperIced, upperLocked, lower, lowerLit})
        rocket->OnTriggerEnter2D(b->bubbleCollider2D);
    rocket->OnTriggerEnter2D(upper->bubbleCollider2D);  // already popping: not counted again

    EXPECT_EQ(game.level.GetTileBubble(2, 3), nullptr);
    EXPECT_EQ(game.level.GetTileBubble(7, 5), nullptr) << "lit by the aim";
    EXPECT_EQ(game.level.GetTileBubble(3, 4), upperIced) << "ice is never stripped";
    EXPECT_EQ(game.level.GetTileBubble(1, 1), upperLocked) << "a lock takes the hit";
    EXPECT_EQ(upperLocked->bubbleBaseType4, T::None);
    EXPECT_EQ(game.level.GetTileBubble(6, 5), lower);
    // The plain red in row 2 and the lit metal. The iced piece, the one that lost its lock and the
    // repeated contact add nothing.
    EXPECT_EQ(game.shooter.scored, 2);
    EXPECT_EQ(game.hud.ballCount, -1) << "metal does not count on the board counter";

    // One world unit beyond the aim point, straight on.
    auto life = rocket->weak_from_this();
    FramesUntil([&] { return !ends.empty(); }, 60);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(ends[0]);
    EXPECT_TRUE(Returned(life));
}

TEST_F(SpecialTest, ToolFliesIntoItsCellCentreAndWaitsWithItsIdleLook) {
    auto* bomb = factory().GetToolBubble<BombBubble>(ShootType::Bomb, &launcher->transform());
    ASSERT_NE(bomb, nullptr);
    bomb->InitTool();
    // A waiting tool has its collider off so that it touches nothing; Shoot switches it on.
    EXPECT_FALSE(bomb->bubbleCollider2D->enabled());
    EXPECT_EQ(bomb->rect->anchorMin, (engine::Vector2{0.5f, 0.5f}));
    bomb->gameObject()->SetParent(boardObj, true);
    bomb->transform().SetLocalPosition({0.f, 0.f, 0.f});
    ShootInfo info;
    // The last contact point is replaced by the cell centre.
    info.SetShootInfo({{100.f, 100.f, 0.f}, {999.f, 999.f, 0.f}}, {100.f, 200.f, 0.f}, 2, 1);
    info.SetOnShootFinish([this](bool r) { ends.push_back(r); });
    bomb->Shoot(info);
    EXPECT_FALSE(bomb->obj_Ani->activeSelf());
    EXPECT_TRUE(bomb->img_BubbleSprite1->gameObject()->activeSelf());
    EXPECT_TRUE(bomb->bubbleTrail->gameObject()->activeSelf());
    EXPECT_TRUE(bomb->bubbleCollider2D->enabled());
    FramesUntil([&] { return !ends.empty(); }, 60);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(ends[0]);
    // The path ended at (999, 999), so arriving at (100, 200) shows that the cell centre was used.
    EXPECT_NEAR(bomb->transform().localPosition().y, 200.f, 1e-3f);
    EXPECT_NEAR(bomb->transform().localPosition().x, 100.f, 1e-3f);

    // Going back must undo everything Shoot changed, since a pooled object is handed out again in
    // the state it was left in.
    bomb->InPool(0.f);
    EXPECT_TRUE(bomb->obj_Ani->activeSelf());
    EXPECT_FALSE(bomb->img_BubbleSprite1->gameObject()->activeSelf());
    EXPECT_FALSE(bomb->bubbleCollider2D->enabled());
    EXPECT_EQ(bomb->gameObject()->layer(), "ShootBubbleTool");
}

TEST_F(SpecialTest, RainbowPopOnlyPutsItAway) {
    auto* rainbow = factory().GetToolBubble<RainBowBubble>(ShootType::RainBow, &launcher->transform());
    ASSERT_NE(rainbow, nullptr);
    rainbow->BoomBubble(T::Red, true);
    EXPECT_TRUE(rainbow->isInPool);
    // No child under the effects node means that no pop effect was spawned.
    EXPECT_EQ(effects->childCount(), 0);
}

TEST_F(SpecialTest, ToolEffectsAndFireworksGoBackAfterTheirFixedDelays) {
    BubbleBoom* bombBoom = factory().GetBombBoom();
    ASSERT_NE(bombBoom, nullptr);
    bombBoom->PlayEffect({1.f, 2.f, 0.f}, "play3", 2.f, false);
    // The animation is expected on track 1, not on track 0.
    EXPECT_EQ(bombBoom->skeletonGraphic->AnimationState().GetCurrent(1)->name, "play3");
    EXPECT_EQ(bombBoom->transform().position(), (engine::Vector3{1.f, 2.f, 0.f}));

    FireWorkBoom* firework = factory().GetFireWork();
    ASSERT_NE(firework, nullptr);
    EXPECT_EQ(firework->gameObject()->parent(), fireworks);
    firework->FireBoom();
    const auto at = firework->rect_this->anchoredPosition();
    // The position is checked as a range, with the lower bounds included and the upper ones
    // excluded.
    EXPECT_GE(at.x, -500.f);
    EXPECT_LT(at.x, 500.f);
    EXPECT_GE(at.y, -240.f);
    EXPECT_LT(at.y, 750.f);

    auto bombLife = bombBoom->weak_from_this();
    auto fireLife = firework->weak_from_this();
    // Unlike Returned, this asks whether the effect is still visible. An expired pointer counts as
    // not shown.
    auto shown = [](const std::weak_ptr<engine::Component>& w) {
        auto c = w.lock();
        return c && c->IsAlive() && c->gameObject()->activeSelf();
    };
    // At 60 frames a second, 118 frames are about 1.97 s and four more make 2.03 s, on either side
    // of the 2 s delay. The last 60 bring the total to 182, just past the firework's 3 s.
    Frames(118);
    EXPECT_TRUE(shown(bombLife)) << "still playing just before 2 s";
    Frames(4);
    EXPECT_FALSE(shown(bombLife));
    EXPECT_TRUE(shown(fireLife));
    Frames(60);
    EXPECT_FALSE(shown(fireLife)) << "after 3 s";
}

TEST_F(SpecialTest, AShotFlyingThroughABlackHoleIsCaughtByTheTemplatesTriggers) {
    auto* hole = dynamic_cast<BlackHole*>(factory().GetBubble(T::BlackHole, T::None, T::None, T::None));
    ASSERT_NE(hole, nullptr);
    hole->transform().SetLocalPosition({500.f, -500.f, 0.f});
    // Starts 1000 units straight below the hole. No contact is called by hand here, so the
    // colliders and layers of the templates have to produce it.
    Bubble* shot = FlyingShot(T::Yellow, {500.f, -1500.f, 0.f});
    const int frames = FramesUntil([&] { return !ends.empty(); }, 120);
    ASSERT_GT(frames, 0) << "the hole never noticed the shot";
    EXPECT_FALSE(ends[0]);
    EXPECT_NEAR(shot->transform().localPosition().y, -500.f, 1e-3f) << "the spiral ends in the hole's centre";
}
