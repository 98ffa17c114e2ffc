/*
 * Checks the tutorial guides that ShowNewGuide starts in levels 1, 3 and 4, and that levels 2, 5
 * and 30 start none. StartLevel comes first, because the choice of guide depends on the level it
 * sets; level 1 also needs its board bubbles before ShowNewGuide runs. Press, Release and Frames
 * then move the guide on, and the results are read from the controller's flags, the guide objects
 * and the tips recorded by `hud`.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "shooting/LauncherFixture.h"
#include "src/board/BubbleUtils.h"

using namespace shootingtest;

namespace {

using T = BubbleBaseType;
using ZemraGame::ToolType;

class GuideTest : public LauncherFixture {
protected:
    void SetUp() override {
        LauncherFixture::SetUp();
        // The base set-up has to run before this, since it creates `aim`. The second callback just
        // counts swap requests, so the level-3 test needs no bubbles on the launcher.
        aim->Init(
            nullptr, [this] { ++swaps; }, &bg);
    }
    // The level-1 board: the target's two ends at row 8, columns 0 and 10, and some red bubbles.
    void LevelOneBoard() {
        left = Place(8, 0, T::Blue, kLeft);
        right = Place(8, 10, T::Green, kRight);
        redLow = Place(7, 3, T::Red, {5.f, 14.f, 0.f});
        // Down to row 13, so that rows 0 to 3 lie above the lowest ten.
        for (int row = 9; row <= 13; ++row)
            Place(row, 0, T::Blue, {1.f, 20.f - row, 0.f});
        // The lowest bubble is in row 13, so 14 rows are in use and the lowest ten are rows 4 to
        // 13. Red at row 7 is therefore inside that range and rows 0 to 3 are outside. A failed
        // ASSERT leaves this helper, not the calling test.
        ASSERT_EQ(bg.GetNowRows(), 14);
        for (int row = 0; row < 4; ++row)
            Place(row, 5, T::Red, {5.f, 18.f - row, 0.f});
    }
    float TargetX() const { return aim->levelVTransTarget->position().x; }
    static bool EffectShown(const Bubble* b) { return b->obj_NewGuideEffect->activeSelf(); }

    // Both ends share y = 12, so the target's run shows in x alone.
    static constexpr engine::Vector3 kLeft{1.f, 12.f, 0.f};
    static constexpr engine::Vector3 kRight{9.f, 12.f, 0.f};
    int swaps = 0;
    Bubble* left = nullptr;
    Bubble* right = nullptr;
    Bubble* redLow = nullptr;
};

TEST_F(GuideTest, LevelOneTargetRunsBetweenTheTwoEndsTwoSecondsEachWay) {
    StartLevel(1);
    LevelOneBoard();
    aim->ShowNewGuide();
    EXPECT_TRUE(aim->isL1NewGuide);
    EXPECT_EQ(hud.tips, (std::vector<std::tuple<int32_t, bool, bool>>{{56, false, true}}));
    EXPECT_FLOAT_EQ(aim->level1GuideL.x, kLeft.x);
    EXPECT_FLOAT_EQ(aim->level1GuideR.x, kRight.x);
    EXPECT_FLOAT_EQ(TargetX(), kLeft.x);

    const float span = kRight.x - kLeft.x;
    // The span is 8 units, covered in 120 frames, or about 0.067 a frame. The tolerance of 0.16
    // thus forgives a little over two frames.
    const float tolerance = span * 0.02f;
    Frames(60);  // linear: half way after 1 s
    EXPECT_NEAR(TargetX(), kLeft.x + span / 2, tolerance);
    EXPECT_NEAR(aim->levelVTransTarget->position().y, kLeft.y, 1e-4f);
    Frames(60);
    EXPECT_NEAR(TargetX(), kRight.x, tolerance);
    Frames(60);
    EXPECT_NEAR(TargetX(), kLeft.x + span / 2, tolerance);
    Frames(60);
    EXPECT_NEAR(TargetX(), kLeft.x, tolerance);
    Frames(30);  // and round again, for ever
    EXPECT_NEAR(TargetX(), kLeft.x + span / 4, tolerance);
}

TEST_F(GuideTest, LevelOneFirstStageEndsAtThePressAboveTheLauncher) {
    StartLevel(1);
    LevelOneBoard();
    aim->ShowNewGuide();
    Frames(30);

    // Exactly at the threshold is not above it.
    Press({300.f, LauncherDesign().y + ShooterController::kPressThreshold});
    Release({300.f, 300.f});
    EXPECT_TRUE(aim->isL1NewGuide);
    // The target is still on its first leg, 32 frames in, so ten more frames cannot bring it back
    // to the same x through a turn.
    const float x = TargetX();
    Frames(10);
    EXPECT_NE(TargetX(), x) << "still moving";

    Press({300.f, LauncherDesign().y + ShooterController::kPressThreshold + 1.f});
    EXPECT_FALSE(aim->isL1NewGuide);
    EXPECT_TRUE(aim->isL1NewGuide2);
    EXPECT_TRUE(aim->dotsHidden);
    EXPECT_EQ(hud.hides, 1);
    EXPECT_TRUE(EffectShown(redLow)) << "red bubbles of the lowest rows light up";
    EXPECT_FALSE(EffectShown(left));
    EXPECT_FALSE(EffectShown(right));
    for (int row = 0; row < 4; ++row) {
        // EffectShown dereferences its argument, so each of these slots must hold a Bubble;
        // LevelOneBoard put them there.
        auto* high = dynamic_cast<Bubble*>(bg.level.GetTileBubble(row, 5));
        EXPECT_FALSE(EffectShown(high)) << "row " << row << " is above the lowest ten";
    }
    const float stopped = TargetX();
    Frames(20);
    EXPECT_FLOAT_EQ(TargetX(), stopped);
}

TEST_F(GuideTest, LevelOneGuideWaitsWhileShootingIsNotAllowed) {
    StartLevel(1);
    LevelOneBoard();
    aim->ShowNewGuide();
    bg.isCanShoot = false;
    Press({300.f, 1500.f});
    EXPECT_TRUE(aim->isL1NewGuide);
    // Without this release the second press would not be a fresh one.
    Release({300.f, 1500.f});
    bg.isCanShoot = true;
    Press({300.f, 1500.f});
    EXPECT_FALSE(aim->isL1NewGuide);
}

TEST_F(GuideTest, LevelOneWithoutItsTwoBubblesHasNoGuide) {
    StartLevel(1);
    // One end without the other is not enough. The frames at the end check that updates run
    // without a target to move.
    Place(8, 0, T::Blue, kLeft);
    aim->ShowNewGuide();
    EXPECT_FALSE(aim->isL1NewGuide);
    EXPECT_TRUE(hud.tips.empty());
    Frames(5);
}

TEST_F(GuideTest, LevelThreeGuideRefusesToolsAndTheFirstPressSwaps) {
    StartLevel(3);
    // Bombs are owned, so the guide is the one thing left that can refuse the click.
    player.bombCount = 2;
    aim->ShowNewGuide();
    EXPECT_TRUE(aim->isL3NewGuide);
    EXPECT_TRUE(aim->obj_Arrow->activeSelf());
    EXPECT_EQ(hud.tips, (std::vector<std::tuple<int32_t, bool, bool>>{{57, false, true}}));

    aim->OnClickTool(ToolType::Bomb);
    EXPECT_EQ(aim->shootType, ShootType::Normal);
    EXPECT_EQ(swaps, 0);

    Press({100.f, 100.f});  // anywhere, even below the launcher
    EXPECT_EQ(swaps, 1);
    EXPECT_FALSE(aim->isL3NewGuide);
    EXPECT_FALSE(aim->obj_Arrow->activeSelf());
    EXPECT_EQ(hud.hides, 1);
    Release({100.f, 100.f});
    Press({100.f, 100.f});
    EXPECT_EQ(swaps, 1) << "only the first press";

    aim->OnClickTool(ToolType::Bomb);
    EXPECT_EQ(aim->shootType, ShootType::Bomb) << "tools work again";
}

TEST_F(GuideTest, LevelFourHandRunsBetweenItsAnchorsUntilThePressAboveTheLauncher) {
    StartLevel(4);
    aim->ShowNewGuide();
    EXPECT_TRUE(aim->isL4NewGuide);
    EXPECT_TRUE(aim->obj_Hand->activeSelf());
    EXPECT_EQ(hud.tips, (std::vector<std::tuple<int32_t, bool, bool>>{{58, false, true}}));
    const engine::Vector3 a = aim->trans_Guide4APos->position();
    const engine::Vector3 b = aim->trans_Guide4BPos->position();
    auto hand = [&] { return aim->obj_Hand->transform().position(); };
    EXPECT_FLOAT_EQ(hand().x, a.x);
    Frames(120);
    // From (2, 9) to (8, 11) in 120 frames the hand averages 0.05 a frame in x and 0.017 in y, so
    // both tolerances amount to about three frames.
    EXPECT_NEAR(hand().x, b.x, 0.15f);
    EXPECT_NEAR(hand().y, b.y, 0.05f);
    Frames(120);
    EXPECT_NEAR(hand().x, a.x, 0.15f);

    Press({500.f, LauncherDesign().y + 200.f});
    EXPECT_FALSE(aim->isL4NewGuide);
    EXPECT_FALSE(aim->obj_Hand->activeSelf());
    EXPECT_EQ(hud.hides, 1);
    EXPECT_FALSE(aim->isL1NewGuide2) << "only level 1 has a second stage";
}

TEST_F(GuideTest, OtherLevelsHaveNoGuide) {
    for (int32_t level : {2, 5, 30}) {
        StartLevel(level);
        aim->ShowNewGuide();
        EXPECT_FALSE(aim->isL1NewGuide || aim->isL3NewGuide || aim->isL4NewGuide) << level;
    }
    // Tips pile up in `hud` over the whole loop, so one check here covers all three levels.
    EXPECT_TRUE(hud.tips.empty());
    EXPECT_FALSE(aim->obj_Arrow->activeSelf());
    EXPECT_FALSE(aim->obj_Hand->activeSelf());
}

}  // namespace
