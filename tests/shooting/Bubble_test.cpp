/*
 * Takes single pieces through their life: shot, shaken, stripped of covers, popped or dropped, and
 * returned to the pool. Time moves only when a test steps it with Frames or FramesUntil, at 1/60 s
 * a frame, so durations are checked as frame counts with a little room on each side. A piece or
 * effect that goes back by itself is watched through a weak pointer taken beforehand, because the
 * raw pointer may not be usable afterwards. Pop effects are looked for among the children of the
 * effects node.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/TrailGraphic.h"
#include "shooting/ShootingFixture.h"
#include "src/shooting/BlackHole.h"
#include "src/shooting/Bubble.h"
#include "src/shooting/BubbleAni.h"
#include "src/shooting/BubbleBoom.h"
#include "src/shooting/BubbleLock.h"
#include "src/shooting/BubbleTrail.h"
#include "src/shooting/MaterialBoom.h"
#include "src/shooting/ShootToolBubble.h"

using namespace shootingtest;
using T = ZemraGame::Games::BubbleBaseType;

namespace {

class BubbleTest : public ShootingFixture {
protected:
    // Fills only the first layer and the cover layer, which is what the tests on locks, ice and
    // mucus need.
    Bubble* Board(T type1, T type4 = T::None) { return factory().GetBubble(type1, T::None, T::None, type4); }
    // Gives an empty name both when the piece has no lock object and when nothing plays on the
    // lock's track, so the result can be compared directly.
    static std::string LockAnimation(const Bubble* b) {
        if (b->lockEffect == nullptr) return "";
        auto* e = b->lockEffect->skeletonGraphic->AnimationState().GetCurrent(BubbleLock::kTrack);
        return e ? e->name : "";
    }
};

}  // namespace

TEST_F(BubbleTest, FlightFollowsThePathAt3100UnitsPerSecondThenSettlesIntoTheCell) {
    Bubble* shot = factory().GetShootBubble(T::Red, &boardObj->transform());
    ASSERT_NE(shot, nullptr);
    shot->transform().SetLocalPosition({0.f, 0.f, 0.f});
    // A shot carries its own layer while it flies. It must keep it until it lands and then change
    // to the layer of board pieces, which is checked further down.
    shot->gameObject()->SetLayer("ShootBubble");
    ShootInfo info;
    // 310 units straight up: 0.1 s of flight, then 0.035 s into the cell centre beside it.
    info.SetShootInfo({{0.f, 310.f, 0.f}}, {10.f, 320.f, 0.f}, 3, 4);
    int calls = 0;
    bool reached = false;
    info.SetOnShootFinish([&](bool r) {
        ++calls;
        reached = r;
    });
    shot->Shoot(info);
    EXPECT_TRUE(shot->isShoot);

    Frames(3);  // 0.05 s
    // Three frames at 3100 units per second cover 155 units. The limits lie just outside two
    // frames (103) and four frames (207), so a shift of one frame is tolerated.
    EXPECT_GT(shot->transform().localPosition().y, 100.f);
    EXPECT_LT(shot->transform().localPosition().y, 210.f) << "about 155 units after half the flight";
    EXPECT_EQ(shot->gameObject()->layer(), "ShootBubble");

    // FramesUntil counts from this point, so the three frames already run are added. The whole way
    // takes 0.1 + 0.035 = 0.135 s, or 8.1 frames, and therefore ends in the ninth.
    const int frame = FramesUntil([&] { return calls > 0; }, 30) + 3;
    EXPECT_GE(frame, 8) << "0.135 s is at the 9th frame of 1/60 s";
    EXPECT_LE(frame, 10);
    EXPECT_TRUE(reached);
    // The finish callback must run exactly once, though the shot has two stages: the path and the
    // move into the cell.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(shot->isShoot);
    EXPECT_EQ(shot->gameObject()->layer(), "Bubble");
    const auto p = shot->transform().localPosition();
    EXPECT_NEAR(p.x, 10.f, 1e-3f);
    EXPECT_NEAR(p.y, 320.f, 1e-3f);
}

TEST_F(BubbleTest, ShakeTriggerFollowsTheDirectionAwayFromTheLandingBubble) {
    struct Case {
        engine::Vector2 dir;
        const char* trigger;
    };
    // The sign of x picks left or right and the sign of y picks top or bottom. A zero direction,
    // as for two pieces on one spot, counts as right, while straight up and straight down have no
    // clip and give null.
    const Case cases[] = {
        {{1.f, 0.f}, "ShakeBubble_R"},
        {{0.f, 0.f}, "ShakeBubble_R"},
        {{-1.f, 0.f}, "ShakeBubble_L"},
        {{0.5f, 0.8f}, "ShakeBubble_RT"},
        {{-0.5f, 0.8f}, "ShakeBubble_LT"},
        {{0.5f, -0.8f}, "ShakeBubble_RB"},
        {{-0.5f, -0.8f}, "ShakeBubble_LB"},
        {{0.f, 1.f}, nullptr},
        {{0.f, -1.f}, nullptr},
    };
    for (const Case& c : cases) {
        const char* got = Bubble::ShakeTrigger(c.dir);
        // The null cases are compared as pointers. The others are compared as text, because equal
        // strings may lie at different addresses.
        if (c.trigger == nullptr)
            EXPECT_EQ(got, nullptr) << c.dir.x << "," << c.dir.y;
        else
            EXPECT_STREQ(got, c.trigger) << c.dir.x << "," << c.dir.y;
    }
}

TEST_F(BubbleTest, APieceShakesAtMostOncePerSecond) {
    Bubble* b = Board(T::Blue);
    Frames(1);
    b->ShakeBubble({-1.f, 0.f}, 0.05f);
    EXPECT_EQ(b->animator->currentClip(), "ShakeBubble_L");
    Frames(30);  // the clip has ended; half a second has passed
    EXPECT_EQ(b->animator->currentClip(), "");
    b->ShakeBubble({1.f, 0.f}, 0.05f);
    EXPECT_EQ(b->animator->currentClip(), "") << "second shake within 1 s";
    // Now 61 frames have passed since the first shake, just over a second. The refused shake was
    // only 31 frames ago, so this also shows that a refusal does not restart the wait.
    Frames(31);
    b->ShakeBubble({1.f, 0.f}, 0.05f);
    EXPECT_EQ(b->animator->currentClip(), "ShakeBubble_R");
}

TEST_F(BubbleTest, GroupShakeRunsTheCallbackAfterwards) {
    Bubble* target = Board(T::Red);
    Bubble* right = Board(T::Red);
    target->transform().SetPosition({0.f, 0.f, 0.f});
    // The neighbour stands to the right of the landing piece, so the direction from target to
    // neighbour is (1, 0) and the right-hand clip is expected. Taken the other way round, it would
    // be the left one.
    right->transform().SetPosition({0.96f, 0.f, 0.f});
    BubbleAni ani(&falling->transform());
    bool called = false;
    ani.ShakeBubbles({right}, target, [&] { called = true; });
    EXPECT_EQ(right->animator->currentClip(), "ShakeBubble_R");
    EXPECT_FALSE(called) << "the callback waits 10 ms";
    // One frame of about 16.7 ms already exceeds the 10 ms wait, and the second leaves room for
    // the order of updates.
    Frames(2);
    EXPECT_TRUE(called);
}

TEST_F(BubbleTest, DoubleLockBreaksToLockThenToNothingAndOnlyThenPops) {
    Bubble* b = Board(T::Green, T::DoubleLock);
    EXPECT_EQ(LockAnimation(b), "doublelock_Normal");

    // DisappearBuff returns false as long as it had a cover to take off, so this piece needs three
    // hits before it may pop. The layer code changes at once, while the break animation is still
    // playing.
    EXPECT_FALSE(b->DisappearBuff());
    EXPECT_EQ(b->bubbleBaseType4, T::Lock);
    EXPECT_EQ(LockAnimation(b), "doublelockToLock");
    // 40 frames are 0.67 s, enough for the 0.5 s break to end and the loop of the single lock to
    // take over.
    Frames(40);  // the break lasts 0.5 s, then the single lock loops
    EXPECT_EQ(LockAnimation(b), "lock_Normal");

    EXPECT_FALSE(b->DisappearBuff());
    EXPECT_EQ(b->bubbleBaseType4, T::None);
    // The cover is already gone from the piece's data here, but the lock object stays to play the
    // last break.
    EXPECT_EQ(LockAnimation(b), "doublelockToNull");
    EXPECT_EQ(b->img_BubbleSprite4->sprite->name, "Bubble_0");

    EXPECT_TRUE(b->DisappearBuff());
}

TEST_F(BubbleTest, CoverPicturesFollowTheSteps) {
    Bubble* mucus = Board(T::Red, T::Mucus);
    EXPECT_EQ(mucus->img_BubbleSprite4->sprite->name, "Bubble_303");
    mucus->DisappearBuffAndShowAni();
    EXPECT_EQ(mucus->img_BubbleSprite4->sprite->name, "Bubble_0");

    Bubble* iced = Board(T::Red, T::Ice);
    // A hit does not take ice off: the piece refuses to pop and its picture stays.
    EXPECT_FALSE(iced->DisappearBuff());
    EXPECT_EQ(iced->img_BubbleSprite4->sprite->name, "Bubble_305");

    // Ice spreading over a lock replaces the lock, picture and animation alike.
    Bubble* locked = Board(T::Red, T::Lock);
    // The pointer is saved first because spreading clears lockEffect, and the old lock must still
    // be shown to have reached its pool.
    BubbleLock* lock = locked->lockEffect;
    ASSERT_NE(lock, nullptr);
    locked->SpreadBubble(T::Ice);
    EXPECT_EQ(locked->lockEffect, nullptr);
    EXPECT_TRUE(lock->isInPool);
    EXPECT_EQ(locked->img_BubbleSprite4->sprite->name, "Bubble_305");
}

TEST_F(BubbleTest, ReturningToThePoolResetsThePiece) {
    Bubble* b = Board(T::Red, T::Lock);
    BubbleLock* lock = b->lockEffect;
    // The piece is first changed in each respect that the return has to undo: anchors, positions,
    // scale, rotation, layer, collider, trail and gravity. Anything left over would show up on the
    // next user of the pooled piece.
    b->rect->anchorMin = b->rect->anchorMax = {0.5f, 0.5f};
    b->rect->SetAnchoredPosition({40.f, -30.f});
    b->rect_Contain->SetAnchoredPosition({5.f, 5.f});
    b->transform().SetLocalScale({1.5f, 1.5f, 1.f});
    b->transform().SetLocalRotationZ(33.f);
    b->gameObject()->SetLayer("ShootBubble");
    b->SetColliderEnable(false);
    b->ShowBubbleTrail();
    b->FallBall();

    b->InPool(0.f);
    EXPECT_TRUE(b->isInPool);
    EXPECT_EQ(b->rect->anchorMin, (engine::Vector2{0.f, 1.f}));
    EXPECT_EQ(b->rect->anchorMax, (engine::Vector2{0.f, 1.f}));
    EXPECT_EQ(b->rect->anchoredPosition(), (engine::Vector2{0.f, 0.f}));
    EXPECT_EQ(b->rect_Contain->anchoredPosition(), (engine::Vector2{0.f, 0.f}));
    EXPECT_EQ(b->transform().localScale, engine::Vector3::One());
    EXPECT_EQ(b->transform().localRotationZ, 0.f);
    EXPECT_EQ(b->gameObject()->layer(), "Bubble");
    EXPECT_TRUE(b->bubbleCollider2D->enabled());
    EXPECT_EQ(b->body->gravityScale(), 0.f);
    EXPECT_EQ(b->lockEffect, nullptr);
    // The lock came from a pool of its own and has to go back there with the piece, not stay
    // attached to it.
    EXPECT_TRUE(lock->isInPool);
    EXPECT_FALSE(b->bubbleTrail->gameObject()->activeSelf());

    // Returning an idle piece again must log one error. The capture starts only here, so it counts
    // nothing from the first return.
    engine::LogCapture log;
    b->InPool(0.f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "对象词有重复依赖-InPool！"), 1);
}

TEST_F(BubbleTest, FallingPieceDropsUnderGravityAndGoesBackAfterTwoSeconds) {
    Bubble* b = Board(T::Yellow);
    b->transform().SetPosition({0.f, 0.f, 0.f});
    BubbleAni ani(&falling->transform());
    ani.RigidbodyFalling({b});
    EXPECT_EQ(b->gameObject()->parent(), falling);
    // The collider is switched off as soon as the fall begins, so the piece no longer touches
    // others on its way down.
    EXPECT_FALSE(b->bubbleCollider2D->enabled());
    // The gravity scale is only known to lie in a range here, so the test checks limits and not
    // one value.
    EXPECT_GE(b->body->gravityScale(), 1.2f);
    EXPECT_LE(b->body->gravityScale(), 1.8f);
    auto life = b->weak_from_this();
    Frames(60);
    EXPECT_LT(b->transform().position().y, -1.f) << "a second of gravity";
    EXPECT_FALSE(b->isInPool);
    // Together with the 60 frames above this makes 121, or 2.02 s, just past the two seconds after
    // which the piece goes back.
    Frames(61);
    EXPECT_TRUE(Returned(life));
}

TEST_F(BubbleTest, TrailTakesTheKindColourFadingFrom220To0) {
    Bubble* b = factory().GetShootBubble(T::Purple, &launcher->transform());
    b->ShowBubbleTrail();
    ASSERT_NE(b->bubbleTrail, nullptr);
    EXPECT_TRUE(b->bubbleTrail->gameObject()->activeSelf());
    // The streak starts at an alpha of 220 / 255, about 0.86, and fades out completely at its
    // tail.
    EXPECT_NEAR(b->bubbleTrail->trail->startColor.a, 220.f / 255.f, 1e-6f);
    EXPECT_EQ(b->bubbleTrail->trail->endColor.a, 0.f);
    EXPECT_EQ(b->bubbleTrail->img_Trail->sprite->name, "Bubble_5");
    // Hiding only deactivates the trail object. The piece keeps its pointer to it, so the trail
    // can be shown again.
    b->HideBubbleTrail();
    EXPECT_FALSE(b->bubbleTrail->gameObject()->activeSelf());
}

TEST_F(BubbleTest, TrailPointsBackAlongTheWayTheShotFliesForEveryKindOfShot) {
    // Up-right to a wall, then up-left: the streak and the ribbon lie behind the piece on each leg.
    auto ordinary = [this] { return factory().GetShootBubble(T::Blue, &boardObj->transform()); };
    // Returns a maker and not a piece, so each tool is created only when its turn in the loop
    // comes.
    auto tool = [this](ShootType type) {
        return [this, type]() -> Bubble* {
            auto* t = factory().GetToolBubble<ShootToolBubble>(type, &boardObj->transform());
            t->InitTool();
            return t;
        };
    };
    const std::vector<std::pair<const char*, std::function<Bubble*()>>> kinds = {
        {"ordinary", ordinary},
        {"bomb", tool(ShootType::Bomb)},
        {"thunder", tool(ShootType::Thunder)},
        {"rainbow", tool(ShootType::RainBow)},
    };
    for (const auto& [name, make] : kinds) {
        SCOPED_TRACE(name);
        Bubble* b = make();
        ASSERT_NE(b, nullptr);
        b->transform().SetLocalPosition({0.f, 0.f, 0.f});
        // Only the ordinary shot is told to show its trail. A tool has to show one without being
        // asked.
        if (dynamic_cast<ShootToolBubble*>(b) == nullptr) b->ShowBubbleTrail();
        ShootInfo info;
        // The first leg is about 849 units long, which takes roughly 16.4 frames at 3100 units per
        // second. Frame 5 is therefore on the first leg, and frame 19, at about 982 units, is on
        // the second.
        info.SetShootInfo({{600.f, 600.f, 0.f}, {0.f, 1200.f, 0.f}}, {0.f, 1200.f, 0.f}, 1, 1);
        b->Shoot(info);
        ASSERT_NE(b->bubbleTrail, nullptr);
        // Gives the direction from the piece to its streak. Normalising it removes the distance,
        // so only the side on which the streak lies is tested.
        auto behind = [&] {
            const engine::Vector3 at = b->transform().position();
            const engine::Vector3 streak = b->bubbleTrail->img_Trail->transform().position() - at;
            return engine::Vector2{streak.x, streak.y}.Normalized();
        };
        Frames(5);  // on the first leg, going up and right
        EXPECT_TRUE(b->bubbleTrail->img_Trail->gameObject()->activeInHierarchy());
        engine::Vector2 away = behind();
        // The way up and right is (0.7071, 0.7071), so the streak must lie in the opposite
        // direction. On the second leg only the sign of x changes.
        EXPECT_NEAR(away.x, -0.7071f, 0.02f);
        EXPECT_NEAR(away.y, -0.7071f, 0.02f);
        ASSERT_GE(b->bubbleTrail->trail->points().size(), 2u);
        EXPECT_NE(b->bubbleTrail->gameObject()->GetComponent<engine::TrailGraphic>(), nullptr)
            << "the ribbon is drawn";
        Frames(14);  // past the wall, going up and left
        away = behind();
        EXPECT_NEAR(away.x, 0.7071f, 0.02f);
        EXPECT_NEAR(away.y, -0.7071f, 0.02f);
        // The piece is returned before the next kind is made, so that no earlier shot is still
        // flying in the scene.
        b->InPool(0.f);
    }
}

TEST_F(BubbleTest, HighlightIsNeverShownOnADiamond) {
    Bubble* red = Board(T::Red);
    Bubble* diamond = Board(T::Diamond);
    red->SetLight(true);
    // Both pieces get the same call, so the difference below can only come from the kind of the
    // piece.
    diamond->SetLight(true);
    EXPECT_TRUE(red->img_BubbleSpriteEffect->activeSelf());
    EXPECT_FALSE(diamond->img_BubbleSpriteEffect->activeSelf());
    red->SetLight(false);
    EXPECT_FALSE(red->img_BubbleSpriteEffect->activeSelf());
}

TEST_F(BubbleTest, PopShowsTheShotColourEffectAndMetalItsOwn) {
    Bubble* b = Board(T::Blue);
    auto life = b->weak_from_this();
    // The colour passed in is that of the shot, not of the piece, so a blue piece hit by green
    // must show the green pop.
    b->BoomBubble(T::Green, true);
    EXPECT_FALSE(b->isInPool) << "the pop grows for 0.08 s first";
    // Six frames are 0.1 s, just past the 0.08 s of growth.
    Frames(6);
    EXPECT_TRUE(Returned(life));
    EXPECT_EQ(pools->boom_Green->IdleCount(), 0);
    ASSERT_EQ(effects->childCount(), 1);
    auto* boom = effects->child(0)->GetComponent<BubbleBoom>();
    ASSERT_NE(boom, nullptr);
    EXPECT_EQ(boom->poolCache, pools->boom_Green);
    // The pop effect goes back when its timeline calls the end hook.
    auto boomLife = boom->weak_from_this();
    EXPECT_GE(FramesUntil([&] { return Returned(boomLife); }, 120), 1);

    Bubble* metal = Board(T::Metal);
    metal->BoomBubble(T::Red, true);
    EXPECT_TRUE(metal->isInPool) << "metal goes at once";
    // The green pop from before may still be a child of the same node, so the search goes by
    // component and skips inactive objects.
    bool metalEffect = false;
    for (int i = 0; i < effects->childCount(); ++i)
        metalEffect |=
            effects->child(i)->activeSelf() && effects->child(i)->GetComponent<MaterialBoom>() != nullptr;
    EXPECT_TRUE(metalEffect);
}

TEST_F(BubbleTest, PopEffectEmptiesItsPictureAtTheEndAndShowsItAgainWhenReused) {
#ifdef ZR_NO_POOLING
    GTEST_SKIP() << "pooling is switched off in this build";
#endif
    BubbleBoom* boom = factory().GetBubbleBoom(T::Red);
    ASSERT_NE(boom, nullptr);
    ASSERT_NE(boom->img_Booms, nullptr);
    // The end of the effect sets the sprite to null, so the picture is remembered here for
    // comparison after reuse.
    const auto picture = boom->img_Booms->sprite;
    ASSERT_NE(picture, nullptr);
    boom->ShowBoom({0.f, 0.f, 0.f});
    ASSERT_GE(FramesUntil([&] { return boom->isInPool; }, 120), 1);
    EXPECT_EQ(boom->img_Booms->sprite, nullptr);
    EXPECT_FALSE(boom->img_Booms->enabled());

    BubbleBoom* again = factory().GetBubbleBoom(T::Red);
    EXPECT_EQ(again, boom);
    again->ShowBoom({1.f, 1.f, 0.f}, 30.f);
    // Reuse must bring back both the sprite and the enabled flag. If either stayed as the last run
    // left it, the second pop would be invisible.
    EXPECT_EQ(again->img_Booms->sprite, picture);
    EXPECT_TRUE(again->img_Booms->enabled());
    EXPECT_EQ(again->transform().localRotationZ, 30.f);
}

TEST_F(BubbleTest, EndOfLevelLaunchRisesAFifthOfTheScreenBeforeItPops) {
    // The game's world unit is 100 canvas units; the launch's push and gravity are fixed, so the
    // piece's mass decides whether a left-over shot rises or only hops beside the launcher.
    constexpr float kCanvasPerWorld = 100.f;
    // Several seeds are tried because a launch may differ from one seed to the next, and each of
    // them has to rise far enough.
    for (int seed : {1, 2, 3, 4, 5}) {
        engine::Random::Seed(seed);
        Bubble* b = factory().GetShootBubble(T::Red, &falling->transform());
        b->transform().SetPosition({0.f, 0.f, 0.f});
        auto life = b->weak_from_this();
        b->EndGameFallBall();
        float peak = 0.f;
        // The frame limit ends the loop if the piece never goes back. The height is read before
        // the frame is stepped, since the piece may be gone after it.
        while (!Returned(life) && engine::Time::frameCount() < 100000) {
            peak = std::max(peak, b->transform().position().y);
            Frames(1);
        }
        // A fifth of 1920 canvas units is 384, so the piece has to climb more than 3.84 world
        // units.
        EXPECT_GT(peak * kCanvasPerWorld, 1920.f / 5.f) << "seed " << seed;
    }
}

TEST_F(BubbleTest, EndOfLevelFallPopsWithItsOwnColourAfterAFlight) {
    Bubble* b = factory().GetShootBubble(T::Cyan, &falling->transform());
    b->transform().SetPosition({0.f, 0.f, 0.f});
    auto life = b->weak_from_this();
    b->EndGameFallBall();
    EXPECT_FALSE(b->bubbleCollider2D->enabled());
    EXPECT_EQ(b->body->gravityScale(), 1.8f);
    Frames(20);
    EXPECT_GT(b->transform().position().y, 0.5f) << "thrown upwards first";
    // 50 frames are 0.83 s: the flight of 0.8 s is over but the growth is not. The whole takes 0.9
    // s, or 54 frames, so the piece must be back after 58.
    Frames(30);  // 0.8 s + 0.1 s of growth
    EXPECT_FALSE(Returned(life));
    Frames(8);
    EXPECT_TRUE(Returned(life));
    bool cyanPop = false;
    for (int i = 0; i < effects->childCount(); ++i)
        if (auto* boom = effects->child(i)->GetComponent<BubbleBoom>())
            cyanPop |= boom->poolCache == pools->boom_Cyan && !boom->isInPool;
    EXPECT_TRUE(cyanPop);
}
