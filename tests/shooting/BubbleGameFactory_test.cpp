/*
 * Checks the factory that turns layout codes and shot kinds into pooled pieces and effects. Each
 * test asks for a piece and then inspects what came back: its class, parent node, layer codes,
 * pictures and serial number. Within a test, a piece sent back with InPool can be handed out again
 * by the next request, and the reuse checks depend on that order. Those checks are skipped or
 * compiled out when ZR_NO_POOLING is defined. Refusals and fallbacks are read from captured error
 * logs as well as from the returned pointer.
 */
#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "shooting/ShootingFixture.h"
#include "src/shooting/BlackHole.h"
#include "src/shooting/BombBubble.h"
#include "src/shooting/Bubble.h"
#include "src/shooting/BubbleBoom.h"
#include "src/shooting/BubbleLock.h"
#include "src/shooting/DiamondBubble.h"
#include "src/shooting/RocketBubble.h"
#include "src/shooting/SnipeBubble.h"
#include "src/shooting/SnipeSpreadEffect.h"

using namespace shootingtest;

namespace {

class FactoryTest : public ShootingFixture {};

// A null image and an image without a sprite both give an empty name, so a missing picture fails a
// comparison instead of crashing the test.
std::string SpriteName(const engine::Image* image) {
    return image != nullptr && image->sprite ? image->sprite->name : "";
}

}  // namespace

TEST_F(FactoryTest, EmptyCellGivesNoPieceAndKindsChooseTheirPools) {
    using T = BubbleBaseType;
    // Only the first code decides that a cell is empty. The counter is read straight after,
    // because a null result that still used up a number would shift the ids of later pieces.
    EXPECT_EQ(factory().GetBubble(T::None, T::None, T::None, T::None), nullptr);
    EXPECT_EQ(factory().nextBubbleID, 0) << "no number spent on an empty cell";

    EXPECT_NE(dynamic_cast<DiamondBubble*>(factory().GetBubble(T::Diamond, T::None, T::None, T::None)),
              nullptr);
    EXPECT_NE(dynamic_cast<BlackHole*>(factory().GetBubble(T::BlackHole, T::None, T::None, T::None)),
              nullptr);
    // Metal has no class of its own. TypeName is compared because a cast to Bubble would also
    // succeed for a subclass and so prove nothing.
    Bubble* metal = factory().GetBubble(T::Metal, T::None, T::None, T::None);
    ASSERT_NE(metal, nullptr);
    EXPECT_EQ(metal->TypeName(), "Bubble");
    EXPECT_EQ(metal->gameObject()->parent(), boardObj);
}

TEST_F(FactoryTest, LayersPicturesAndLockOfABoardPiece) {
    using T = BubbleBaseType;
    // The layout's third code has no layer and is dropped.
    Bubble* b = factory().GetBubble(T::Blue, T::D_Red, T::Metal, T::Lock);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->bubbleBaseType1, T::Blue);
    EXPECT_EQ(b->bubbleBaseType2, T::D_Red);
    EXPECT_EQ(b->bubbleBaseType4, T::Lock);
    EXPECT_EQ(SpriteName(b->img_BubbleSprite1), "Bubble_3");
    EXPECT_EQ(SpriteName(b->img_BubbleSprite2), "Bubble_105");
    EXPECT_EQ(SpriteName(b->img_BubbleSprite4), "Bubble_0") << "a lock is drawn by its animation";
    ASSERT_NE(b->lockEffect, nullptr);
    // The lock hangs under the piece's inner container, not under the piece's root, so it moves
    // with whatever moves the container.
    EXPECT_EQ(b->lockEffect->gameObject()->parent(), b->rect_Contain->gameObject());
    auto* entry = b->lockEffect->skeletonGraphic->AnimationState().GetCurrent(BubbleLock::kTrack);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->name, "lock_Normal");
    EXPECT_TRUE(entry->loop);
    EXPECT_EQ(b->controller, &game) << "a new piece gets the level controller";

    // Water sits on the same fourth layer as a lock but is drawn by a picture, so it gets its own
    // sprite and no animation object.
    Bubble* water = factory().GetBubble(T::Red, T::None, T::None, T::Water);
    EXPECT_EQ(SpriteName(water->img_BubbleSprite4), "Bubble_304");
    EXPECT_EQ(water->lockEffect, nullptr);
}

TEST_F(FactoryTest, SerialNumbersGoOnlyToNewPiecesAndAReusedPieceKeepsItsOwn) {
#ifdef ZR_NO_POOLING
    // The second half needs the pool to hand the same object back, which cannot be expected with
    // pooling off.
    GTEST_SKIP() << "pooling is switched off in this build";
#endif
    using T = BubbleBaseType;
    // Board pieces, launcher pieces and tools share one counter: they take 0, 1 and 2, which
    // leaves the next number at 3.
    Bubble* a = factory().GetBubble(T::Red, T::None, T::None, T::None);
    Bubble* b = factory().GetShootBubble(T::Green, &launcher->transform());
    auto* tool = factory().GetToolBubble<BombBubble>(ShootType::Bomb, &launcher->transform());
    ASSERT_TRUE(a && b && tool);
    EXPECT_EQ(a->BubbleID, 0);
    EXPECT_EQ(b->BubbleID, 1);
    EXPECT_EQ(tool->BubbleID, 2);
    EXPECT_EQ(a->gameObject()->name(), "Bubble_0");
    EXPECT_EQ(b->txt_Bubble->text, "1");
    EXPECT_EQ(factory().nextBubbleID, 3);

    // With no delay the piece is back in the pool before the next request, which therefore
    // receives the same object. Its colour must change from red to yellow while its number stays
    // 0, so the number marks the object and not its current use.
    a->InPool(0.f);
    Bubble* again = factory().GetBubble(T::Yellow, T::None, T::None, T::None);
    EXPECT_EQ(again, a);
    EXPECT_EQ(again->BubbleID, 0);
    EXPECT_EQ(factory().nextBubbleID, 3) << "taking a used piece leaves the counter alone";
    EXPECT_EQ(again->bubbleBaseType1, T::Yellow);
}

TEST_F(FactoryTest, SnipeHuntsTheColourOfItsSecondLayerUnderAFollowingGlow) {
    using T = BubbleBaseType;
    auto* snipe = dynamic_cast<SnipeBubble*>(factory().GetBubble(T::Snipe, T::S_Green, T::None, T::None));
    ASSERT_NE(snipe, nullptr);
    EXPECT_EQ(snipe->targetType, T::Green);
    EXPECT_EQ(snipe->bubbleBaseType2, T::S_Green);
    EXPECT_EQ(SpriteName(snipe->img_BubbleSprite2), "Bubble_110");
    EXPECT_EQ(snipe->controller, &game);
    ASSERT_NE(snipe->effect, nullptr);
    EXPECT_EQ(snipe->effect->target, snipe);

    // The glow is compared only after a frame has run, since it follows the snipe as time
    // advances.
    snipe->transform().SetPosition({3.f, -2.f, 0.f});
    Frames(1);
    EXPECT_EQ(snipe->effect->transform().position(), snipe->transform().position());

    // The pointer is kept aside because InPool clears snipe->effect. The glow must also drop its
    // target, or an idle glow would still point at a returned piece.
    SnipeSpreadEffect* glow = snipe->effect;
    snipe->InPool(0.f);
    EXPECT_TRUE(glow->isInPool) << "the snipe takes its glow back with it";
    EXPECT_EQ(glow->target, nullptr);
    EXPECT_EQ(snipe->effect, nullptr);

    // The same piece from the pool, with a second layer that names no colour, hunts nothing.
    auto* again = dynamic_cast<SnipeBubble*>(factory().GetBubble(T::Snipe, T::None, T::None, T::None));
    ASSERT_NE(again, nullptr);
#ifndef ZR_NO_POOLING
    EXPECT_EQ(again, snipe) << "the pool hands the snipe out again";
#endif
    // A reused snipe must not remember Green from its first use. The next request, with S_Red,
    // shows that a target can be set again after this reset.
    EXPECT_EQ(again->targetType, T::None);
    again->InPool(0.f);
    auto* red = dynamic_cast<SnipeBubble*>(factory().GetBubble(T::Snipe, T::S_Red, T::None, T::None));
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->targetType, T::Red);
}

TEST_F(FactoryTest, LauncherAndToolGettersRefuseWhatTheyDoNotMake) {
    // The capture has to exist before the calls whose errors it counts.
    engine::LogCapture log;
    EXPECT_EQ(factory().GetShootBubble(BubbleBaseType::None, &launcher->transform()), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "ErrorShootType!"), 1);
    // Normal is not a tool, so even a request for the common tool base class gives null.
    EXPECT_EQ(factory().GetToolBubble<ShootToolBubble>(ShootType::Normal, &launcher->transform()), nullptr);
    EXPECT_EQ(factory().GetToolBubble<BombBubble>(ShootType::Rocket, &launcher->transform()), nullptr)
        << "a rocket is not a bomb";
    // The same shot kind succeeds with its matching class, which shows that the refusal above came
    // from the class asked for and not from the kind.
    auto* rocket = factory().GetToolBubble<RocketBubble>(ShootType::Rocket, &launcher->transform());
    ASSERT_NE(rocket, nullptr);
    EXPECT_EQ(rocket->toolType, ShootType::Rocket);
    EXPECT_EQ(rocket->gameObject()->parent(), launcher);
}

TEST_F(FactoryTest, AKindWithoutAColourPopLogsAndShowsTheRedPop) {
    engine::LogCapture log;
    // The caller still gets a usable effect here, taken from the red pool, and not null. The Cyan
    // request below shows that a kind with its own pop does not fall back.
    BubbleBoom* boom = factory().GetBubbleBoom(BubbleBaseType::Metal);
    ASSERT_NE(boom, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "这个Type没有特效请添加:7"), 1);
    EXPECT_EQ(boom->poolCache, pools->boom_Red);
    EXPECT_EQ(factory().GetBubbleBoom(BubbleBaseType::Cyan)->poolCache, pools->boom_Cyan);
    EXPECT_EQ(boom->gameObject()->parent(), effects);
}

TEST_F(FactoryTest, MissingPictureIsLoggedWithItsName) {
    engine::LogCapture log;
    // The picture name is "Bubble_" followed by the number of the code, so 999 looks for
    // Bubble_999 and Blue finds Bubble_3.
    EXPECT_EQ(game.sprites.GetSprite(static_cast<BubbleBaseType>(999)), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "未找到这个图片 name:Bubble_999"), 1);
    ASSERT_NE(game.sprites.GetSprite(BubbleBaseType::Blue), nullptr);
    EXPECT_EQ(game.sprites.GetSprite(BubbleBaseType::Blue)->name, "Bubble_3");
}

TEST_F(FactoryTest, PoolHolderNamesEveryPoolOnce) {
    // Two names bound to the same pool would collapse into one entry and lower the count, so the
    // final size proves 26 distinct pools. The number must change when a pool is added or removed.
    std::set<ZemraGame::PoolManager::Pool*> seen;
    for (std::string_view name : ZemraGame::PoolManager::kPoolNames) {
        // Field gives the address of the holder's pointer, so there are two things to check: that
        // the name is known and that a pool has been assigned to it.
        auto** field = pools->Field(name);
        ASSERT_NE(field, nullptr) << name;
        ASSERT_NE(*field, nullptr) << name;
        seen.insert(*field);
    }
    EXPECT_EQ(seen.size(), 26u);
    EXPECT_EQ(pools->Field("nothing"), nullptr);
    EXPECT_EQ(ZemraGame::PoolManager::Instance(), pools);
}
