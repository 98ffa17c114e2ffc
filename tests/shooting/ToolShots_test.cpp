/*
 * Plays tool shots through whole turns: a layout is loaded, a tool is armed through the launcher,
 * shot at a cell, and the turn runs until the board has settled. The tests then compare the cells,
 * the list of scores in the order they were given and the shots left. Where timing or single
 * contacts matter, the shot is handed to the turn controller directly and the test steps the
 * frames itself.
 */
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "shooting/TurnFixture.h"
#include "src/shooting/RocketBubble.h"

using namespace shootingtest;

namespace {

class ToolShotsTest : public TurnFixture {
protected:
    // Arms a tool through the launcher and lets its piece grow in.
    ShootToolBubble* Arm(ShootType type) {
        // The result can be null if no tool was armed, so callers assert on it.
        aim->InitShootType(type, nullptr);
        Frames(15);
        return aim->nowToolBubble;
    }
    // Starts a level and makes it ready for a shot.
    void Start(const Layout& layout) {
        bg.LevelStart(layout.cfg, 30);
        // Both flags are set by hand, so the test need not wait for the level to open for input.
        bg.isCanShoot = bg.isCanClickTool = true;
    }
};

}  // namespace

TEST_F(ToolShotsTest, BombBlastsItsAreaButNotDiamondsLocksOrIce) {
    Layout layout(3, 20, {1, 1});
    layout.Set(0, 0, T::Blue)
        .Set(0, 4, T::Yellow)
        .Set(0, 5, T::Red, T::Ice)
        .Set(0, 6, T::Blue)
        .Set(1, 4, T::Diamond)
        .Set(1, 6, T::Red, T::Lock);
    Start(layout);
    ShootToolBubble* bomb = Arm(ShootType::Bomb);
    ASSERT_NE(bomb, nullptr);
    const auto life = bomb->weak_from_this();

    ASSERT_GT(ShootAndResolve(1, 5), 0);
    // Scored before the blast: the yellow and the blue only.
    ASSERT_FALSE(hud.scores.empty());
    // The scores in these tests fit 5 x n x (n + 3) + 20 for n bubbles: two give 5 x 2 x 5 + 20 =
    // 70.
    EXPECT_EQ(hud.scores[0], 70);
    EXPECT_EQ(At(0, 4), nullptr);
    EXPECT_EQ(At(0, 6), nullptr);
    EXPECT_EQ(At(1, 5), nullptr) << "the bomb leaves its cell";
    EXPECT_TRUE(Returned(life));
    ASSERT_NE(At(1, 4), nullptr);
    EXPECT_EQ(At(1, 4)->bubbleBaseType1, T::Diamond) << "held by the iced red";
    ASSERT_NE(At(0, 5), nullptr);
    EXPECT_EQ(At(0, 5)->bubbleBaseType4, T::Ice) << "not even listed";
    // The red lost its lock and, with nothing left above it, fell.
    EXPECT_EQ(At(1, 6), nullptr);
    // The second entry is the fall, scored apart from the blast.
    EXPECT_EQ(hud.scores, (std::vector<int32_t>{70, 100}));

    EXPECT_EQ(turn().ShotsLeft(), 20) << "a tool shot costs no launcher bubble";
    EXPECT_EQ(aim->shootType, ShootType::Normal);
    EXPECT_GT(UntilReady(), 0);
}

TEST_F(ToolShotsTest, BombOnAnEmptyAreaScoresNothing) {
    Layout layout(1, 20, {1, 1});
    layout.Set(0, 0, T::Red);
    Start(layout);
    ASSERT_NE(Arm(ShootType::Bomb), nullptr);
    ASSERT_GT(ShootAndResolve(1, 6), 0);
    // No entry at all, rather than one for zero bubbles, which the formula would turn into 20.
    EXPECT_TRUE(hud.scores.empty());
    EXPECT_EQ(At(1, 6), nullptr);
    EXPECT_NE(At(0, 0), nullptr);
}

TEST_F(ToolShotsTest, ThunderScoresItsRowAfterTheBlastSoBrokenLocksCount) {
    Layout layout(2, 20, {1, 1});
    // A full row above keeps everything left in row 1 attached, so no fall adds a second score.
    for (int c = 0; c < 11; ++c)
        layout.Set(0, c, T::Blue);
    layout.Set(1, 0, T::Red)
        .Set(1, 1, T::Yellow, T::Lock)
        .Set(1, 2, T::Green)
        .Set(1, 3, T::Purple)
        .Set(1, 7, T::Yellow, T::Lock)
        .Set(1, 8, T::Green);
    Start(layout);
    ASSERT_NE(Arm(ShootType::Thunder), nullptr);

    ASSERT_GT(ShootAndResolve(1, 5), 0);
    // Six bubbles count: the four plain ones and the two yellows whose locks the blast has just
    // broken.
    EXPECT_EQ(hud.scores, std::vector<int32_t>{290}) << "5 x 6 x 9 + 20";
    for (int c : {0, 2, 3, 5, 8})
        EXPECT_EQ(At(1, c), nullptr) << c;
    for (int c : {1, 7}) {
        ASSERT_NE(At(1, c), nullptr) << c;
        EXPECT_EQ(At(1, c)->bubbleBaseType4, T::None) << c;
    }
    // Eleven blues in row 0 plus the two yellows that lost only their locks.
    EXPECT_EQ(bg.level.GetBubbleCount(true), 13);
    EXPECT_EQ(hud.ballCount, 13) << "recounted at the end of the turn";
    EXPECT_EQ(turn().ShotsLeft(), 20);
}

TEST_F(ToolShotsTest, RainbowPopsItsColoursNearestFirstByDistanceRank) {
    // The rainbow at (1, 5) touches a red and a blue. Distances: (0,5) 1, (0,6) 2, (0,2) 4,
    // (0,1) and the locked (0,9) 5; the green at (0,8) has no colour of the set.
    Layout layout(2, 20, {1, 1});
    layout.Set(0, 5, T::Red)
        .Set(0, 6, T::Blue)
        .Set(0, 2, T::Red)
        .Set(0, 1, T::Red)
        .Set(0, 9, T::Blue, T::Lock)
        .Set(0, 8, T::Green);
    Start(layout);
    ShootToolBubble* rainbow = Arm(ShootType::RainBow);
    ASSERT_NE(rainbow, nullptr);

    const int before = turnsEnded;
    // Shot directly, because the pops have to be watched frame by frame before the turn is over.
    turn().OnBubbleShoot(InfoFor(1, 5));
    ASSERT_GT(FramesUntil([&] { return !hud.scores.empty(); }, 120), 0);
    EXPECT_EQ(hud.scores, std::vector<int32_t>{160}) << "four uncovered bubbles, counted at once";

    std::map<std::pair<int, int>, int> goneAt;
    int unlockedAt = -1;
    // Notes the first frame in which each cell is empty and the lock is gone. It stops early once
    // all six are known, and after 40 frames at the latest.
    for (int frame = 0; frame < 40 && (goneAt.size() < 5 || unlockedAt < 0); ++frame) {
        for (auto cell :
             {std::pair{1, 5}, std::pair{0, 5}, std::pair{0, 6}, std::pair{0, 2}, std::pair{0, 1}})
            if (!goneAt.contains(cell) && At(cell.first, cell.second) == nullptr) goneAt[cell] = frame;
        if (unlockedAt < 0 && At(0, 9)->bubbleBaseType4 == T::None) unlockedAt = frame;
        Frames(1);
    }
    ASSERT_EQ(goneAt.size(), 5u);
    // Times are taken from the moment the rainbow leaves its own cell, so the flight does not
    // matter.
    const int start = goneAt[{1, 5}];
    // The delay follows the rank, not the distance: (0,2) is at distance 4 but third in order, so
    // it waits 3 x 3 = 9 frames, and (0,1) waits 12.
    const std::vector<std::pair<std::pair<int, int>, int>> steps = {
        {{0, 5}, 1}, {{0, 6}, 2}, {{0, 2}, 3}, {{0, 1}, 4}};
    for (const auto& [cell, rank] : steps) {
        EXPECT_NEAR(goneAt[cell] - start, 3 * rank, 1)
            << cell.first << "," << cell.second << ": 0.05 s a rank";
    }
    const int farthest = goneAt[{0, 1}];
    EXPECT_EQ(unlockedAt, farthest) << "same distance, same moment";
    EXPECT_EQ(At(0, 9)->bubbleBaseType1, T::Blue) << "a covered bubble stays";
    EXPECT_EQ(At(0, 8)->bubbleBaseType1, T::Green);
    EXPECT_GT(turnsEnded, before);
    EXPECT_EQ(turn().ShotsLeft(), 20);
}

TEST_F(ToolShotsTest, RocketScoresFortyPerBubbleItDestroysThenDropsWhatHungFromThem) {
    Layout layout(3, 20, {1, 1});
    // Column 4 forms a chain: the red hangs from the blue and the green from the red, so the green
    // loses its hold when both are gone.
    layout.Set(0, 0, T::Blue).Set(0, 4, T::Blue).Set(1, 4, T::Red).Set(2, 4, T::Green);
    Start(layout);
    auto* rocket = dynamic_cast<RocketBubble*>(Arm(ShootType::Rocket));
    ASSERT_NE(rocket, nullptr);
    BaseBubble* top = At(0, 4);
    BaseBubble* middle = At(1, 4);
    // Set by hand in place of aiming. The blue at (0,0) is left out, so its contact must do
    // nothing.
    aim->rocketBubble = {top, middle};

    // Straight up beside the board, so only the contacts below touch anything.
    ShootInfo info;
    info.SetShootInfo({{1500.f, -1600.f, 0.f}, {1500.f, 0.f, 0.f}}, {1500.f, 0.f, 0.f}, -1, -1);
    const int before = turnsEnded;
    turn().OnBubbleShoot(info);
    EXPECT_EQ(aim->nowToolBubble, rocket);
    Frames(2);
    for (BaseBubble* b : {top, middle, At(0, 0)})
        rocket->OnTriggerEnter2D(dynamic_cast<Bubble*>(b)->bubbleCollider2D);
    // Each destroyed bubble brings its own entry of 40 at contact, not one sum at the end of the
    // flight.
    EXPECT_EQ(hud.scores, (std::vector<int32_t>{40, 40})) << "the unlit blue is spared";
    EXPECT_EQ(At(0, 4), nullptr);
    EXPECT_EQ(At(1, 4), nullptr);
    EXPECT_NE(At(0, 0), nullptr);

    ASSERT_GT(FramesUntil([&] { return turnsEnded > before; }, 200), 0);
    EXPECT_EQ(hud.scores, (std::vector<int32_t>{40, 40, 100})) << "the green fell";
    EXPECT_EQ(At(2, 4), nullptr);
    // The launcher holds on to the rocket during the flight, as checked above, and lets go of it
    // by the end of the turn.
    EXPECT_EQ(aim->nowToolBubble, nullptr);
    EXPECT_EQ(turn().ShotsLeft(), 20);
    EXPECT_GT(UntilReady(), 0);
}
