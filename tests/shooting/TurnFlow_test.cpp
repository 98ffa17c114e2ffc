/*
 * Plays levels through a real turn controller, one frame at a time, and checks the board, score,
 * shot count and launcher afterwards. Each test lays out a board, calls LevelStart, then acts on
 * the controller returned by turn(). LevelStart leaves the launcher locked, so tests that shoot
 * set isCanShoot by hand right after it; without that step the launcher would refuse them. Results
 * are read from the level's cells, from the fixture's recording display and tools bar, and from
 * the turnsEnded and gameOvers counters that the controller's callbacks raise. Frame counts assume
 * 60 frames a second, so a wait of 0.15 s is 9 frames.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/time/Trace.h"
#include "shooting/TurnFixture.h"

using namespace shootingtest;

namespace {

class TurnFlowTest : public TurnFixture {};

}  // namespace

// Also covers a second LevelStart on a level already in play, which must leave nothing behind from
// the first board.
TEST_F(TurnFlowTest, LevelStartBuildsTheBoardAndLoadsTheLauncher) {
    // Leftovers of an earlier level are planted first. A freshly built game might hold the
    // expected values anyway, so without them the checks below could not show that LevelStart
    // resets anything.
    bg.isCanShoot = bg.isFreeBomb = bg.isFreeRocket = true;
    bg.shootPowerDic[1] = 4;
    Layout layout(3, 20, {3, 3, 5});
    // Set takes the kind, then the cover, then the second type. The blue piece's Lock therefore
    // has to come back as bubbleBaseType4 and its D_Red as bubbleBaseType2.
    layout.Set(0, 0, T::Red).Set(0, 10, T::Metal).Set(1, 4, T::Blue, T::Lock, T::D_Red).Set(2, 2, T::Diamond);
    bg.LevelStart(layout.cfg, 12);

    EXPECT_FALSE(bg.isGameOver || bg.isCanShoot || bg.isCanClickTool || bg.isFreeBomb || bg.isFreeRocket);
    EXPECT_TRUE(bg.shootPowerDic.empty());
    EXPECT_EQ(bg.nowLevelRealID, 12);
    EXPECT_EQ(bg.nowLevelCFG.levelID, 77);
    ASSERT_EQ(bg.level.rows, 3);
    ASSERT_NE(At(1, 4), nullptr);
    EXPECT_EQ(At(1, 4)->bubbleBaseType1, T::Blue);
    EXPECT_EQ(At(1, 4)->bubbleBaseType2, T::D_Red);
    EXPECT_EQ(At(1, 4)->bubbleBaseType4, T::Lock);
    EXPECT_EQ(At(1, 4)->row, 1);
    EXPECT_EQ(At(1, 4)->column, 4);
    EXPECT_EQ(At(2, 2)->bubbleBaseType1, T::Diamond);
    EXPECT_EQ(At(0, 10)->bubbleBaseType1, T::Metal);
    EXPECT_EQ(At(0, 1), nullptr);
    const engine::Vector3 centre = BubbleUtils::GetBubbleLocalPos(1, 4);
    EXPECT_FLOAT_EQ(At(1, 4)->transform().anchoredPosition().x, centre.x);
    EXPECT_FLOAT_EQ(At(1, 4)->transform().anchoredPosition().y, centre.y);

    // Twenty shots: two drawn at once against a budget of twenty-two.
    EXPECT_EQ(turn().ShotsLeft(), 20);
    // Both launcher bubbles are already drawn, so ShotsLeft is the budget less the index: 22 - 2 =
    // 20.
    EXPECT_EQ(turn().nowShootIndex, 2);
    ASSERT_NE(aim->currentBubble, nullptr);
    ASSERT_NE(aim->nextBubble, nullptr);
    EXPECT_EQ(aim->currentBubble->bubbleBaseType1, T::Blue);
    EXPECT_EQ(aim->nextBubble->bubbleBaseType1, T::Blue);

    // A replay puts the old pieces away and builds the new board.
    const int idle = Idle(pools->bubbleModel);
    Layout again(1, 5);
    again.Set(0, 3, T::Green);
    bg.LevelStart(again.cfg, 13);
    // Three board and two launcher bubbles back; one board and two launcher bubbles out.
    EXPECT_EQ(Idle(pools->bubbleModel), idle + 2);
    EXPECT_EQ(bg.level.rows, 1);
    EXPECT_EQ(bg.level.GetBubbleCount(true), 1);
    EXPECT_EQ(At(0, 0), nullptr);
    EXPECT_EQ(At(0, 3)->bubbleBaseType1, T::Green);
    EXPECT_EQ(turn().ShotsLeft(), 5);
}

// The configured list {3, 3, 5} lasts three draws: two at level start and one after the first
// shot. The draw after the second shot finds the list used up and must pick from the colours on
// the board.
TEST_F(TurnFlowTest, ConfiguredColoursComeFirstThenTheBoardsColours) {
    Layout layout(2, 20, {3, 3, 5});
    layout.Set(0, 0, T::Yellow).Set(0, 1, T::Yellow).Set(0, 8, T::Blue).Set(0, 10, T::Purple);
    bg.LevelStart(layout.cfg, 3);
    ASSERT_NE(aim->currentBubble, nullptr);
    EXPECT_EQ(aim->currentBubble->bubbleBaseType1, T::Blue);
    EXPECT_EQ(aim->nextBubble->bubbleBaseType1, T::Blue);
    bg.isCanShoot = bg.isCanClickTool = true;

    // Cell (0, 5) has no blue beside it, so the shot sticks without popping. The waiting blue
    // moves up and the list's last entry, purple, becomes the next bubble.
    ASSERT_GT(ShootAndResolve(0, 5), 0);
    EXPECT_EQ(aim->currentBubble->bubbleBaseType1, T::Blue);
    EXPECT_EQ(aim->nextBubble->bubbleBaseType1, T::Purple);
    ASSERT_GT(UntilReady(), 0);
    ASSERT_GT(ShootAndResolve(0, 6), 0);  // a blue pair: nothing pops
    // The draw may differ from run to run, so any of the three colours still on the board is
    // accepted.
    const T drawn = aim->nextBubble->bubbleBaseType1;
    EXPECT_TRUE(drawn == T::Yellow || drawn == T::Blue || drawn == T::Purple)
        << "drawn from the board's colours";
}

TEST_F(TurnFlowTest, GroupOfThreePopsRingByRingAndScoresThirty) {
    // The shot at (1, 3) touches (0, 3), which touches (0, 2): rings {shot}, {(0,3)}, {(0,2)}, {}.
    Layout layout(2, 20, {1, 1});
    layout.Set(0, 2, T::Red).Set(0, 3, T::Red).Set(0, 9, T::Blue);
    bg.LevelStart(layout.cfg, 3);
    bg.isCanShoot = bg.isCanClickTool = true;
    hud.ballCount = 3;

    // ShootAndResolve would run straight to the end of the turn. The shot is driven by hand here
    // because the rings have to be seen between frames.
    const int before = turnsEnded;
    turn().OnBubbleShoot(InfoFor(1, 3));
    EXPECT_FALSE(bg.IsCanShoot());
    EXPECT_FALSE(bg.IsCanClickTool());
    ASSERT_GT(FramesUntil([&] { return !hud.scores.empty(); }, 120), 0);
    EXPECT_EQ(hud.scores, std::vector<int32_t>{30});
    EXPECT_EQ(At(1, 3), nullptr) << "ring 0 pops at once";
    EXPECT_NE(At(0, 3), nullptr);
    EXPECT_NE(At(0, 2), nullptr);
    // A frame lasts 1/60 s, about 0.0167 s, which is just over the 0.015 s wait between rings. One
    // frame therefore clears exactly one ring.
    Frames(1);
    EXPECT_EQ(At(0, 3), nullptr) << "ring 1 after 0.015 s";
    EXPECT_NE(At(0, 2), nullptr);
    Frames(1);
    EXPECT_EQ(At(0, 2), nullptr) << "ring 2 one wait later";
    EXPECT_EQ(turnsEnded, before) << "the empty last ring still waits";
    ASSERT_GT(FramesUntil([&] { return turnsEnded > before; }, 10), 0);
    EXPECT_EQ(hud.ballCount, 1) << "+1 for the shot, -3 pops, then the recount";
    EXPECT_EQ(At(0, 9)->bubbleBaseType1, T::Blue);
    EXPECT_EQ(turn().coiledMatchCount, 1);
    EXPECT_TRUE(turn().isMatch);
    EXPECT_EQ(turn().ShotsLeft(), 19);
}

// The shipped launcher sits far below the board's top-left corner: a shot must leave from it and
// fly its path at 3100 units a second, whatever the kind.
TEST_F(TurnFlowTest, EveryKindOfShotLeavesFromTheLauncherAlongItsPath) {
    // Each kind gets a fresh level, so the board and the launcher are the same for all five.
    for (ShootType type :
         {ShootType::Normal, ShootType::Bomb, ShootType::Thunder, ShootType::RainBow, ShootType::Rocket}) {
        SCOPED_TRACE(static_cast<int>(type));
        Layout layout(3, 20, {1, 1, 1});
        layout.Set(0, 0, T::Red).Set(0, 10, T::Blue);
        bg.LevelStart(layout.cfg, 4);
        bg.isCanShoot = bg.isCanClickTool = true;
        if (type != ShootType::Normal) aim->InitShootType(type, nullptr);
        Frames(15);  // the tool grows onto the launcher
        // Tools fly as a separate piece held in nowToolBubble, while a normal shot is the
        // launcher's current bubble.
        Bubble* piece = type == ShootType::Normal ? aim->currentBubble : aim->nowToolBubble;
        ASSERT_NE(piece, nullptr);
        const engine::Vector3 launcher = aim->currentToNextPos[0]->position();
        ASSERT_LT((piece->transform().position() - launcher).Magnitude(), 0.5f);

        // Up into cell (2, 5), or for a rocket through it to the ceiling.
        ShootInfo info = InfoFor(2, 5);
        const engine::Vector3 target = info.targetPosWorld;
        // A rocket lands in no cell, hence row and column -1, and its path is given from the
        // launcher on. The other kinds keep the record from InfoFor, whose path holds only the
        // target.
        if (type == ShootType::Rocket) info.SetShootInfo({launcher, target}, target, -1, -1);
        turn().OnBubbleShoot(info);
        EXPECT_EQ(piece->gameObject()->parent(), board->gameObject()) << "into the board container";
        EXPECT_LT((piece->transform().position() - launcher).Magnitude(), 0.5f) << "no jump on release";

        Frames(4);
        const engine::Vector3 at = piece->transform().position();
        const engine::Vector3 way = (target - launcher).Normalized();
        const engine::Vector3 flown = at - launcher;
        // Four frames at 3100 units a second cover about 207 units. The tolerance is one frame of
        // flight, about 52 units, so the shot may start or be sampled one frame early or late.
        EXPECT_NEAR(flown.Magnitude(), 4 * 3100.f / 60.f, 3100.f / 60.f);
        // As way has length 1, this cross product is the distance of the piece from the straight
        // line between launcher and target, in board units.
        EXPECT_NEAR(flown.x * way.y - flown.y * way.x, 0.f, 1.f) << "off the path";
        FramesUntil([&] { return bg.IsCanShoot(); }, 300);
    }
}

TEST_F(TurnFlowTest, LooseBubblesFallForAHundredEachAndTheTurnEndsLaterAndIsTraced) {
    const auto file = std::filesystem::temp_directory_path() / "turn_flow_trace.jsonl";
    // Opened before LevelStart, since level_start has to be the first event recorded.
    ASSERT_TRUE(engine::Trace::Open(file));
    // Reds (0,4), (0,5) hold two blues; a red at (0,6) pops the reds and the blues drop.
    Layout layout(3, 20, {1, 1});
    layout.Set(0, 4, T::Red).Set(0, 5, T::Red).Set(1, 4, T::Blue).Set(2, 4, T::Blue).Set(0, 9, T::Green);
    bg.LevelStart(layout.cfg, 4);
    bg.isCanShoot = bg.isCanClickTool = true;

    const int before = turnsEnded;
    turn().OnBubbleShoot(InfoFor(0, 6));
    ASSERT_GT(FramesUntil([&] { return hud.scores.size() == 2; }, 200), 0);
    EXPECT_EQ(hud.scores, (std::vector<int32_t>{30, 200}));
    EXPECT_EQ(At(1, 4), nullptr);
    EXPECT_EQ(At(2, 4), nullptr);
    // 0.15 s is 9 frames; the upper bound leaves one frame for rounding.
    const int waited = FramesUntil([&] { return turnsEnded > before; }, 30);
    EXPECT_GE(waited, 9) << "0.15 s after the drop";
    EXPECT_LE(waited, 10);
    ASSERT_GT(UntilReady(), 0);
    // Closed before the file is read back, so that the last events are in it.
    engine::Trace::Close();

    std::ifstream in(file);
    std::vector<nlohmann::json> events;
    int flightFrames = 0;  // the flying shot's positions come between the shot and its pop
    for (std::string line; std::getline(in, line);) {
        auto event = nlohmann::json::parse(line);
        if (event["event"] != "shot_pos") {
            events.push_back(std::move(event));
            continue;
        }
        ++flightFrames;
        // Only level_start and shot may come before a flight position. A position logged after the
        // pop would find three events here.
        EXPECT_EQ(events.size(), 2u) << line;
    }
    std::filesystem::remove(file);
    EXPECT_GT(flightFrames, 1);
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0]["event"], "level_start");
    EXPECT_EQ(events[0]["level"], 4);
    EXPECT_EQ(events[0]["levelID"], 77);
    EXPECT_EQ(events[0]["shots"], 20);
    EXPECT_EQ(events[1]["event"], "shot");
    EXPECT_EQ(events[1]["type"], 0);
    EXPECT_EQ(events[1]["row"], 0);
    EXPECT_EQ(events[1]["column"], 6);
    EXPECT_EQ(events[2]["event"], "pop");
    EXPECT_EQ(events[2]["count"], 3);
    EXPECT_EQ(events[3]["event"], "fall");
    EXPECT_EQ(events[3]["count"], 2);
    EXPECT_EQ(events[4]["event"], "turn_end");
    EXPECT_EQ(events[4]["shotsLeft"], 19);
    // Three reds popped and two blues fell, which leaves the green at (0, 9). The score is 30 for
    // the pop plus 2 x 100 for the fall.
    EXPECT_EQ(events[4]["bubblesLeft"], 1);
    EXPECT_EQ(events[4]["score"], 230);
    EXPECT_TRUE(events[4].contains("frame") && events[4].contains("t"));
}

TEST_F(TurnFlowTest, TwentyShotsThenOutOfShotsUntilTheGrantOfFiveAndARocket) {
    // Three colours laid so that no two neighbours share one: nothing ever pops.
    auto colourOf = [](int row, int column) {
        // Turns the staggered column into a slanted axis. Odd rows sit half a cell to the right,
        // so every two rows shift the axis by one.
        const int q = column - (row - (row & 1)) / 2;
        // Moving to any of the six neighbours changes q - row by 1 or 2, never by a multiple of 3,
        // so the colour always changes. The + 3 is needed because % keeps the sign in C++: cell
        // (1, 0) gives -1, then 2, then colour 3, beside colours 1 and 2 at (0, 0) and (0, 1).
        return static_cast<T>(1 + (((q - row) % 3) + 3) % 3);
    };
    // Launcher colours in firing order, kept in step with cells so that each shot has the colour
    // its cell needs. Row 1 is filled before row 2, so each shot has bubbles above it to hold on
    // to.
    std::vector<int32_t> colours;
    std::vector<std::pair<int, int>> cells;
    for (int row = 1; row <= 2; ++row)
        for (int c = 0; c < 10; ++c) {
            cells.emplace_back(row, c);
            colours.push_back(static_cast<int32_t>(colourOf(row, c)));
        }
    // Two more than the twenty shots, because the launcher always draws two ahead and both places
    // must still be filled after the last shot.
    colours.push_back(1);
    colours.push_back(2);
    Layout layout(3, 20, colours);
    for (int c = 0; c < 11; ++c)
        layout.Set(0, c, colourOf(0, c));
    bg.LevelStart(layout.cfg, 3);
    bg.isCanShoot = bg.isCanClickTool = true;
    EXPECT_EQ(turn().ShotsLeft(), 20);

    engine::LogCapture log;
    for (size_t i = 0; i < cells.size(); ++i) {
        ASSERT_TRUE(bg.IsCanShoot()) << "shot " << i;
        ASSERT_GT(ShootAndResolve(cells[i].first, cells[i].second), 0) << "shot " << i;
        EXPECT_EQ(turn().ShotsLeft(), 19 - static_cast<int>(i));
        // The message must be logged once, after the twentieth shot (i = 19), when no shots are
        // left.
        EXPECT_EQ(log.Count("弹出步数不够弹窗"), i + 1 == cells.size() ? 1 : 0) << "shot " << i;
        // Skipped after the last shot: the level is over by then, so IsCanShoot would stay false
        // and the wait would run out.
        if (i + 1 < cells.size()) {
            ASSERT_GT(UntilReady(), 0);
        }
    }
    EXPECT_TRUE(hud.scores.empty()) << "nothing popped";
    EXPECT_TRUE(bg.isGameOver);
    EXPECT_NE(aim->currentBubble, nullptr) << "two launcher bubbles are still there";
    EXPECT_NE(aim->nextBubble, nullptr);
    Frames(60);
    EXPECT_TRUE(bg.isCanShoot) << "the launcher is ready...";
    EXPECT_FALSE(bg.IsCanShoot()) << "...but the level is over for now";
    EXPECT_FALSE(bg.IsCanClickTool());
    EXPECT_EQ(gameOvers, 0);

    turn().AddStepCount(5, 3);  // whatever the second number, one rocket
    EXPECT_EQ(turn().ShotsLeft(), 5);
    EXPECT_FALSE(bg.isGameOver);
    EXPECT_TRUE(bg.isFreeRocket);
    ASSERT_FALSE(tools.rocketProgress.empty());
    EXPECT_FLOAT_EQ(tools.rocketProgress.back(), 1.f);
    // One entry, and false: a single rocket was announced and no bomb, although the call passed 3.
    EXPECT_EQ(hud.toolEffects, std::vector<bool>{false});
    EXPECT_TRUE(bg.IsCanShoot());
}

TEST_F(TurnFlowTest, SwallowedShotScoresNothingResetsTheRunAndLetsWaterSpread) {
    Layout layout(2, 20, {1, 1});
    layout.Set(0, 5, T::Green, T::Water).Set(0, 6, T::Yellow).Set(0, 0, T::Blue);
    bg.LevelStart(layout.cfg, 3);
    bg.isCanShoot = bg.isCanClickTool = true;
    // Starts the run above zero, so that the reset can be seen.
    turn().coiledMatchCount = 3;

    // Kept now, because the launcher's current bubble changes once the shot is released.
    Bubble* shot = aim->currentBubble;
    ASSERT_NE(shot, nullptr);
    const int before = turnsEnded;
    turn().OnBubbleShoot(InfoFor(1, 8));
    EXPECT_EQ(At(1, 8), shot) << "the cell is kept while it flies";
    Frames(2);
    // Ends the flight by hand, as if a hole had taken the bubble, while its cell is still
    // reserved.
    shot->HoleShootEnd({900.f, -200.f, 0.f}, 45.f);
    ASSERT_GT(FramesUntil([&] { return turnsEnded > before; }, 120), 0);
    EXPECT_EQ(At(1, 8), nullptr);
    EXPECT_TRUE(hud.scores.empty());
    EXPECT_EQ(turn().coiledMatchCount, 0);
    ASSERT_FALSE(tools.rocketProgress.empty());
    EXPECT_FLOAT_EQ(tools.rocketProgress.back(), 0.f);
    EXPECT_FALSE(turn().isMatch);
    EXPECT_EQ(At(0, 6)->bubbleBaseType4, T::Water) << "the source's right neighbour gets wet";
    EXPECT_EQ(turn().ShotsLeft(), 19);
    EXPECT_GT(UntilReady(), 0);
}

// Water at (0, 0) has a dry right neighbour, as in the swallowed shot above, but here the shot
// pops three reds, so the neighbour must stay dry.
TEST_F(TurnFlowTest, NoSpreadAfterAPoppingShot) {
    Layout layout(2, 20, {1, 1});
    layout.Set(0, 0, T::Green, T::Water)
        .Set(0, 1, T::Yellow)
        .Set(0, 4, T::Red)
        .Set(0, 5, T::Red)
        .Set(0, 9, T::Blue);
    bg.LevelStart(layout.cfg, 3);
    bg.isCanShoot = true;
    ASSERT_GT(ShootAndResolve(1, 4), 0);
    EXPECT_EQ(hud.scores, std::vector<int32_t>{30});
    EXPECT_EQ(At(0, 1)->bubbleBaseType4, T::None);
}

// Both cases start level 20 with the same board. Only the player's own level differs, which shows
// that the grant depends on nowPlayLevel and not on the level started.
TEST_F(TurnFlowTest, SevenPoppingShotsInARowGrantARocketFromLevelFive) {
    struct Case {
        int playerLevel;
        bool granted;
    };
    for (Case c : {Case{5, true}, Case{4, false}}) {
        SCOPED_TRACE(c.playerLevel);
        player.nowPlayLevel = c.playerLevel;
        tools.rocketProgress.clear();
        hud.toolEffects.clear();
        // Seven shots use nine draws, two at the start and one after each shot, so twelve reds do
        // not run out.
        Layout layout(2, 20, std::vector<int32_t>(12, 1));
        layout.Set(0, 10, T::Blue).Set(0, 0, T::Red);  // the lone red keeps the launcher red
        bg.LevelStart(layout.cfg, 20);
        bg.isCanShoot = true;
        for (int i = 0; i < 7; ++i) {
            // The same pair again for every shot.
            Place(0, 4, T::Red);
            Place(0, 5, T::Red);
            ASSERT_GT(ShootAndResolve(1, 4), 0) << "shot " << i;
            ASSERT_GT(UntilReady(), 0);
        }
        ASSERT_EQ(tools.rocketProgress.size(), 7u);
        for (int i = 0; i < 6; ++i)
            EXPECT_FLOAT_EQ(tools.rocketProgress[static_cast<size_t>(i)], (i + 1) / 7.f);
        EXPECT_FLOAT_EQ(tools.rocketProgress.back(), 1.f);
        EXPECT_EQ(bg.isFreeRocket, c.granted);
        // The grant uses up the run; without one, the count stays at 7 with the progress full.
        EXPECT_EQ(turn().coiledMatchCount, c.granted ? 0 : 7);
        EXPECT_EQ(hud.toolEffects, c.granted ? std::vector<bool>{false} : std::vector<bool>{});
    }
}

TEST_F(TurnFlowTest, ANonPoppingShotResetsTheRun) {
    // The third entry is the blue that breaks the run after two reds have popped.
    Layout layout(2, 20, {1, 1, 3, 1});
    layout.Set(0, 10, T::Blue).Set(0, 0, T::Red);
    bg.LevelStart(layout.cfg, 3);
    bg.isCanShoot = true;
    for (int i = 0; i < 2; ++i) {
        Place(0, 4, T::Red);
        Place(0, 5, T::Red);
        ASSERT_GT(ShootAndResolve(1, 4), 0);
        ASSERT_GT(UntilReady(), 0);
    }
    EXPECT_EQ(turn().coiledMatchCount, 2);
    ASSERT_GT(ShootAndResolve(0, 9), 0);  // blue beside blue: a pair only
    EXPECT_EQ(turn().coiledMatchCount, 0);
    EXPECT_FLOAT_EQ(tools.rocketProgress.back(), 0.f);
}

// After this shot the board is cleared and no shots are left, so both endings apply. The win must
// take precedence, with no out-of-shots message.
TEST_F(TurnFlowTest, ClearingTheBoardWithTheLastShotWinsInsteadOfRunningOut) {
    Layout layout(1, 1, {1, 1});
    layout.Set(0, 4, T::Red).Set(0, 5, T::Red).Set(0, 8, T::Metal);
    bg.LevelStart(layout.cfg, 3);
    bg.isCanShoot = true;
    EXPECT_EQ(turn().ShotsLeft(), 1);

    engine::LogCapture log;
    ASSERT_GT(ShootAndResolve(1, 4), 0);
    EXPECT_TRUE(turn().isGameOver) << "only metal is left";
    EXPECT_TRUE(bg.isGameOver);
    EXPECT_EQ(turn().ShotsLeft(), 0);
    EXPECT_EQ(log.Count("弹出步数不够弹窗"), 0);
    // 0.45 s and 0.3 s make 27 + 18 = 45 frames, with a small margin on either side.
    const int frames = FramesUntil([&] { return gameOvers > 0; }, 120);
    EXPECT_GE(frames, 44) << "0.45 s refill, then 300 ms";
    EXPECT_LE(frames, 47);
    // Half a second more shows that the game-over callback runs once and is not repeated.
    Frames(30);
    EXPECT_EQ(gameOvers, 1);
    EXPECT_FALSE(bg.isCanShoot);
}

TEST_F(TurnFlowTest, SwapBlocksShotsForItsAnimationAndIsRefusedDuringTheFirstGuide) {
    Layout layout(1, 10, {1, 4});
    layout.Set(0, 0, T::Red);
    bg.LevelStart(layout.cfg, 3);
    bg.isCanShoot = true;
    Bubble* current = aim->currentBubble;
    Bubble* next = aim->nextBubble;

    aim->isL1NewGuide2 = true;
    turn().OnClickChangeBall();
    EXPECT_TRUE(bg.IsCanShoot()) << "refused during the level-1 guide";
    aim->isL1NewGuide2 = false;

    turn().OnClickChangeBall();
    EXPECT_FALSE(bg.IsCanShoot());
    // If this tap were accepted it would swap the two bubbles back, and the checks on current and
    // next below would fail.
    turn().OnClickChangeBall();  // a second tap while it runs is refused too
    // 0.35 s is 21 frames, give or take one.
    const int frames = UntilReady();
    EXPECT_GE(frames, 20) << "0.35 s";
    EXPECT_LE(frames, 22);
    EXPECT_EQ(aim->currentBubble, next);
    EXPECT_EQ(aim->nextBubble, current);
    EXPECT_EQ(turn().ShotsLeft(), 10) << "a swap costs no shot";
}

TEST_F(TurnFlowTest, EndOfLevelStepsScoreTheShotsLeft) {
    Layout layout(1, 10, {1, 1});
    layout.Set(0, 0, T::Red);
    bg.LevelStart(layout.cfg, 3);
    // No shot is fired, so the recorded scores, listed in the order they were added, come only
    // from these three calls.
    turn().EndGameTopAni(3);
    turn().AddReduceBubbleAddScore(1);
    turn().AddReduceBubbleAddScore(5);
    EXPECT_EQ(hud.scores, (std::vector<int32_t>{100, 100, 300}));
}
