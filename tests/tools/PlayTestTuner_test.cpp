/*
 * Tests how play-test results get back into the levels. A balance report in CSV form is parsed
 * into a PlayTestTable, and PlayTestTuner uses its rows to move the shot allowance and star scores
 * of designed levels. The tests follow that path: first the parser with its report layouts and
 * refusals, then the tuning rules on hand-made rows, then a whole table handed to LevelDesigner
 * through its options. The final test is separate and checks that the hourglass outline can be
 * played from below.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/levelcheck/LevelCheck.h"
#include "tools/levelcheck/LevelGrid.h"
#include "tools/levelgen/LevelDesigner.h"
#include "tools/levelgen/LevelShape.h"
#include "tools/levelgen/PlayTestTable.h"
#include "tools/levelgen/PlayTestTuner.h"

namespace ZemraGame::Content {
namespace {

// Ends in a line break, so rows can be appended to it directly. The last two columns, shots and
// average_won_score, are the ones older reports lack.
constexpr const char* kHeader =
    "level,runs,wins,win_rate,average_stars,average_shots_left,average_score,unwinnable,shots,average_won_"
    "score\n";

// Parses a report that is expected to be good. A failure is recorded with the parser's message and
// an empty table is returned, so callers check Find for null before using a row that matters.
PlayTestTable Table(const std::string& text) {
    std::string error;
    auto table = PlayTestTable::Parse(text, error);
    EXPECT_TRUE(table.has_value()) << error;
    return table.value_or(PlayTestTable{});
}

TEST(PlayTestTable, ReadsTheBalanceReportWithAndWithoutTheAllowance) {
    // The first row ends in a carriage return and line feed, the second in a line feed alone; the
    // carriage return must not end up in the last number.
    const PlayTestTable full = Table(std::string(kHeader) + "1,5,5,1.000,3.00,16.40,14200,no,26,14200\r\n" +
                                     "7,5,0,0.000,0.00,0.00,900,yes,40,0\n");
    ASSERT_EQ(full.Size(), 2u);
    const PlayTestRow* one = full.Find(1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->shots, 26);
    EXPECT_DOUBLE_EQ(one->averageShotsLeft, 16.4);
    EXPECT_DOUBLE_EQ(one->wonScore, 14200);
    // Five runs without a win give a rate of 0, which is a valid row and not a missing one.
    EXPECT_DOUBLE_EQ(full.Find(7)->WinRate(), 0.0);
    // Rows are looked up by level number. Level 2 lies between the two rows and must give null,
    // not a neighbour.
    EXPECT_EQ(full.Find(2), nullptr);

    // The older report without the last two columns.
    const PlayTestTable old = Table(
        "level,runs,wins,win_rate,average_stars,average_shots_left,average_score,unwinnable\n"
        "3,3,2,0.667,2.00,5.50,8000,no\n");
    ASSERT_NE(old.Find(3), nullptr);
    // Without a shots column the allowance reads as 0, and the remaining columns still load.
    EXPECT_EQ(old.Find(3)->shots, 0);
    EXPECT_EQ(old.Find(3)->wins, 2);
}

// The report of both player models holds a column group per model; the tuner reads the one asked.
TEST(PlayTestTable, ReadsTheAskedModelOfASideBySideReport) {
    // Level and shots come once for both models; the other columns carry the model's name in
    // front. Reading at fixed positions would give the expert's numbers to whoever asks, so the
    // two groups differ in wins, shots left and won score.
    const std::string text =
        "level,shots,expert_runs,expert_wins,expert_win_rate,expert_average_stars,expert_average_shots_left,"
        "expert_average_score,expert_unwinnable,expert_average_won_score,casual_runs,casual_wins,casual_win_"
        "rate,casual_average_stars,casual_average_shots_left,casual_average_score,casual_unwinnable,casual_"
        "average_won_score\n"
        "4,20,4,4,1.000,3.00,9.00,15000,no,15000,4,1,0.250,0.50,2.00,3000,no,6000\n";
    struct Case {
        std::string model;
        int32_t wins;
        double left;
        double wonScore;
    };
    for (const Case& c : {Case{"casual", 1, 2.0, 6000}, Case{"expert", 4, 9.0, 15000}}) {
        std::string error;
        const auto table = PlayTestTable::Parse(text, error, c.model);
        ASSERT_TRUE(table.has_value()) << error;
        const PlayTestRow* row = table->Find(4);
        ASSERT_NE(row, nullptr) << c.model;
        EXPECT_EQ(row->runs, 4) << c.model;
        EXPECT_EQ(row->wins, c.wins) << c.model;
        EXPECT_DOUBLE_EQ(row->averageShotsLeft, c.left) << c.model;
        EXPECT_DOUBLE_EQ(row->wonScore, c.wonScore) << c.model;
        // Both models must report the shared allowance of 20, although its column has no model
        // name.
        EXPECT_EQ(row->shots, 20) << c.model;
    }
    // A model the report does not hold is not silently read from another's columns.
    std::string error;
    EXPECT_FALSE(PlayTestTable::Parse(text, error, "novice").has_value());
}

// Each text breaks the format in one way, and each must give both an empty result and a message.
TEST(PlayTestTable, RejectsWhatItCannotTrust) {
    const std::vector<std::string> bad = {
        "",
        "level,runs,wins\n1,5,5\n",                              // columns missing
        std::string(kHeader) + "1,5,6,1.2,3,0,100,no,20,100\n",  // more wins than runs
        std::string(kHeader) + "1,5,x,1,3,0,100,no,20,100\n",    // not a number
        std::string(kHeader) + "0,5,5,1,3,0,100,no,20,100\n",    // no level 0
        std::string(kHeader) + "1,5,5,1,3,0\n",                  // short line
    };
    for (const std::string& text : bad) {
        // Declared inside the loop so that a message left by the text before cannot satisfy the
        // check.
        std::string error;
        EXPECT_FALSE(PlayTestTable::Parse(text, error).has_value()) << text;
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    EXPECT_FALSE(PlayTestTable::ReadFile("/nonexistent/playtest.csv", error).has_value());
}

// Builds a row with just the numbers the tuning rule is tested on. The expert's numbers and the
// won score keep their defaults.
PlayTestRow Row(int32_t runs, int32_t wins, double left, int32_t shots) {
    PlayTestRow r;
    r.runs = runs;
    r.wins = wins;
    r.averageShotsLeft = left;
    r.shots = shots;
    return r;
}

// The mean need of a row is its allowance minus the shots left: 40 shots with 30 left is a need of
// 10. A high win rate with much left lets the allowance fall, a low one makes it rise, and both
// moves are limited.
TEST(PlayTestTuner, MovesTheAllowanceTowardsTheTargetWinRate) {
    struct Case {
        const char* what;
        PlayTestRow row;
        double target;
        int32_t atLeast;
        int32_t atMost;
    };
    // The bounds are inclusive, and equal bounds pin the exact result. Never winning with 40 shots
    // gives 54, which is 1.35 times 40; winning with most shots left stops at 24, which is three
    // fifths of 40.
    const Case cases[] = {
        {"never won: more shots", Row(5, 0, 0.0, 40), 0.8, 54, 54},
        {"won with nothing to spare, under target: more", Row(5, 2, 1.0, 30), 0.8, 33, 60},
        {"won everything with most shots left: fewer, by two fifths at most", Row(5, 5, 30.0, 40), 0.8, 24,
         36},
        {"just right: unchanged", Row(5, 4, 4.0, 24), 0.8, 24, 24},
        {"lost with shots to spare: more, up to twice the need", Row(5, 1, 20.0, 40), 0.8, 44, 54},
        {"lost a little with shots to spare: a little more, never fewer", Row(5, 4, 15.0, 40), 0.9, 41, 45},
    };
    for (const Case& c : cases) {
        const int32_t shots = PlayTestTuner::TunedShots(c.row, c.row.shots, c.target);
        EXPECT_GE(shots, c.atLeast) << c.what;
        EXPECT_LE(shots, c.atMost) << c.what;
    }
    // A higher target never asks for fewer shots.
    const PlayTestRow row = Row(5, 5, 8.0, 30);
    // The row is the same on both sides and only the target differs, so this holds the order
    // between results without fixing either number.
    EXPECT_LE(PlayTestTuner::TunedShots(row, 30, 0.7), PlayTestTuner::TunedShots(row, 30, 0.99));
}

// The casual player's easy wins must not take the allowance below what the expert's worst runs
// need: its need on one board spreads widely with the launcher's random colours.
TEST(PlayTestTuner, KeepsRoomForTheExpertsWorstRuns) {
    // Any designed level would do as a base; back() takes level 30. The next lines replace the
    // numbers the test depends on.
    DesignedLevel level = LevelDesigner(9).DesignAll(30).back();
    // Tuned levels keep at least averageShots, as the table test below checks. With 0 here that
    // floor cannot decide the outcome.
    level.averageShots = 0;
    level.cfg.setlevelShootCount = 20;
    PlayTestRow row = Row(5, 5, 15.0, 20);  // the casual player won every run with most shots left
    // Tune changes the level it is given, so the run without expert numbers works on a copy and
    // both runs start from 20 shots.
    DesignedLevel alone = level;
    PlayTestTuner::Tune(alone, row, 240, 0.9);
    EXPECT_LT(alone.cfg.setlevelShootCount, 20);

    row.expertRuns = 5;
    row.expertWins = 5;
    row.expertShotsLeft = 6.0;  // a mean need of 14
    PlayTestTuner::Tune(level, row, 240, 0.9);
    // The expert's mean need is 20 - 6 = 14, and 21 is one and a half times that. The same casual
    // row that lowered the allowance above must now leave it higher than it was.
    EXPECT_GE(level.cfg.setlevelShootCount, 21);
    EXPECT_LE(level.cfg.setlevelShootCount, PlayTestTuner::HighestShots(20));

    // No model is named in this call, and the expert's shots left must still be filled in next to
    // the main columns. The report also has no win rate or unwinnable columns, which the parser
    // has to accept.
    const PlayTestTable read = Table(
        "level,shots,expert_runs,expert_wins,expert_average_stars,expert_average_shots_left,expert_average_"
        "score,"
        "casual_runs,casual_wins,casual_average_stars,casual_average_shots_left,casual_average_score\n"
        "7,20,4,4,2.5,6.50,9000,4,4,2.0,12.0,8000\n");
    ASSERT_NE(read.Find(7), nullptr);
    EXPECT_DOUBLE_EQ(read.Find(7)->expertShotsLeft, 6.5);
}

// Two movements are checked apart. Levels 104 and 105 are neighbours, and the target drops by more
// than 0.05 between them; levels 99 and 199 show the slow fall along the road.
TEST(PlayTestTuner, TargetsFallAlongTheRoadWithASawTooth) {
    EXPECT_GT(PlayTestTuner::TargetWinRate(1, 240), 0.95);
    EXPECT_NEAR(PlayTestTuner::TargetWinRate(240, 240), 0.7, 0.01);
    EXPECT_LT(PlayTestTuner::TargetWinRate(105, 240), PlayTestTuner::TargetWinRate(104, 240) - 0.05);
    EXPECT_LT(PlayTestTuner::TargetWinRate(199, 240), PlayTestTuner::TargetWinRate(99, 240));
    // Three stars ask relatively more of a won run late in the road.
    const auto early = PlayTestTuner::TunedTargets(20000, 10, 240);
    const auto late = PlayTestTuner::TunedTargets(20000, 230, 240);
    EXPECT_LT(early[2], late[2]);
    // A won score of 0 is the edge case: the three targets must still be above zero and strictly
    // rising, with the third a multiple of 50.
    for (const auto& t : {early, late, PlayTestTuner::TunedTargets(0, 1, 240)}) {
        EXPECT_GT(t[0], 0);
        EXPECT_LT(t[0], t[1]);
        EXPECT_LT(t[1], t[2]);
        EXPECT_EQ(t[2] % 50, 0);
    }
}

TEST(PlayTestTuner, LevelsNextToAWallTheShotsCannotMoveGetEasier) {
    // Level 100 is lost in four runs of five although its one win kept most of the shots; level
    // 200 is lost as often but ran out of shots, which more shots put right.
    std::string csv = kHeader;
    // Both levels won one run of five with 40 shots. Level 100 had 30 left on average, level 200
    // just 1, and that column alone separates a wall from a lack of shots.
    csv += "100,5,1,0.2,0.6,30.0,2000,no,40,9000\n";
    csv += "200,5,1,0.2,0.6,1.0,2000,no,40,9000\n";
    const PlayTestTable table = Table(csv);
    // Level 100 was asked for 0.85 and won 0.2, a gap of 0.65. Level 200 has the same gap but
    // counts as 0, since more shots can close it.
    EXPECT_GT(PlayTestTuner::Shortfall(*table.Find(100), 0.85), 0.5);
    EXPECT_EQ(PlayTestTuner::Shortfall(*table.Find(200), 0.85), 0.0);
    const std::vector<double> targets = PlayTestTuner::TargetWinRates(table, 240);
    ASSERT_EQ(targets.size(), 240u);
    // The easing reaches five levels to each side, 95 to 105, and leaves out level 100 itself. The
    // loop after this one checks that 94 and 106 keep their usual target and that nothing around
    // level 200 moves.
    for (int32_t level : {95, 99, 101, 105})
        EXPECT_GT(targets[level - 1], PlayTestTuner::TargetWinRate(level, 240)) << level;
    for (int32_t level : {94, 100, 106, 195, 200, 205})
        EXPECT_DOUBLE_EQ(targets[level - 1], PlayTestTuner::TargetWinRate(level, 240)) << level;
    // Raised targets stay capped: levels early in the road already start above 0.95.
    for (double t : targets)
        EXPECT_LE(t, 0.99);
}

TEST(PlayTestTuner, TableMovesOnlyShotsAndStarsAndKeepsTheRules) {
    constexpr int32_t kLevels = 40;
    // The designer's own result, play-test included but without a table, is the baseline for each
    // comparison below. The same seed has to be used for the tuned run.
    const auto plain = LevelDesigner(9).DesignAll(kLevels);
    // Every level played as never won, except the odd ones won easily with most shots left.
    std::string csv = kHeader;
    for (const DesignedLevel& l : plain) {
        const int32_t id = l.cfg.levelID;
        const int32_t s = l.cfg.setlevelShootCount;
        // Even levels get no wins and no shots left, odd ones five wins of five with 70 percent
        // left: an allowance of 30 is written with 21 left. The shots column repeats the level's
        // own allowance, so the report matches the level it is about.
        csv += id % 2 == 0 ? std::to_string(id) + ",5,0,0,0,0,500,yes," + std::to_string(s) + ",0\n"
                           : std::to_string(id) + ",5,5,1,3," + std::to_string(s * 0.7) + ",30000,no," +
                                 std::to_string(s) + ",30000\n";
    }
    const PlayTestTable table = Table(csv);
    // The options hold a pointer to the table, so the table must outlive the designer that reads
    // it.
    const auto tuned = LevelDesigner(9, {.playTestTable = &table}).DesignAll(kLevels);
    ASSERT_EQ(tuned.size(), plain.size());
    std::vector<Games::BubbleLevelCFG> cfgs;
    for (size_t i = 0; i < tuned.size(); ++i) {
        const auto& t = tuned[i];
        const auto& p = plain[i];
        cfgs.push_back(t.cfg);
        // Tuning must not disturb the random draws. One draw more or less would change a board or
        // a launcher list here.
        EXPECT_EQ(t.cfg.bubbleData, p.cfg.bubbleData) << "level " << i + 1;
        EXPECT_EQ(t.cfg.setShootBubbleTypeID, p.cfg.setShootBubbleTypeID) << "level " << i + 1;
        EXPECT_EQ(t.design, p.design);
        // The designer's own play-test stays a floor under whatever the report suggests.
        EXPECT_GE(t.cfg.setlevelShootCount, t.averageShots) << "level " << i + 1;
        const int32_t lowest = PlayTestTuner::LowestShots(t.cfg.levelID, p.cfg.setlevelShootCount);
        EXPECT_GE(t.cfg.setlevelShootCount, lowest) << "level " << i + 1;
        EXPECT_LE(t.cfg.setlevelShootCount, PlayTestTuner::HighestShots(p.cfg.setlevelShootCount))
            << "level " << i + 1;
        // A win should never need more for the first star than the designer asked.
        ASSERT_EQ(t.cfg.targetScore.size(), 3u);
        EXPECT_LE(t.cfg.targetScore[0], p.cfg.targetScore[0]) << "level " << i + 1;
        EXPECT_LT(t.cfg.targetScore[0], t.cfg.targetScore[1]);
        EXPECT_LT(t.cfg.targetScore[1], t.cfg.targetScore[2]);
        // Even levels must gain shots. Odd ones must lose some, unless LowestShots is already at
        // or above the designer's count; then the count stays exactly as it was.
        if (t.cfg.levelID % 2 == 0)
            EXPECT_GT(t.cfg.setlevelShootCount, p.cfg.setlevelShootCount) << "level " << i + 1;
        else if (lowest < p.cfg.setlevelShootCount)
            EXPECT_LT(t.cfg.setlevelShootCount, p.cfg.setlevelShootCount) << "level " << i + 1;
        else
            EXPECT_EQ(t.cfg.setlevelShootCount, p.cfg.setlevelShootCount) << "kept level " << i + 1;
    }
    // The tuned configs as a whole must still pass the same checker as untuned ones.
    EXPECT_TRUE(LevelCheck::CheckTable(cfgs).empty());
    // The same table gives the same levels.
    const auto again = LevelDesigner(9, {.playTestTable = &table}).DesignAll(kLevels);
    for (size_t i = 0; i < tuned.size(); ++i)
        EXPECT_EQ(again[i].cfg.setlevelShootCount, tuned[i].cfg.setlevelShootCount);
}

TEST(LevelShape, HourglassNeckCanBeReachedFromBelow) {
    LevelRandom rng(3);
    for (int32_t rows = 7; rows <= 18; ++rows) {
        const LevelGrid grid = LevelShape::Make(ShapeKind::Hourglass, rows, rng);
        // A free row below the board, where the launcher's shots come from.
        LevelGrid below = grid;
        // The flood from below needs an empty row to start in. The open map therefore has one row
        // more than the grid, and row and column indexes stay the same in both.
        below.AddRows(1);
        const auto open = below.OpenFromBelow();
        // The narrowest row: what the lower bulb hangs from.
        int32_t neck = 0;
        // Starts above the widest possible row so that the first filled row always replaces it.
        // Top and bottom rows are not considered, and of equally narrow rows the upper one is
        // kept.
        int32_t narrowest = LevelGrid::kColumns + 1;
        for (int32_t r = 1; r + 1 < grid.Rows(); ++r) {
            int32_t width = 0;
            for (int32_t c = 0; c < LevelGrid::Width(r); ++c)
                width += grid.At(r, c).Empty() ? 0 : 1;
            if (width > 0 && width < narrowest) {
                narrowest = width;
                neck = r;
            }
        }
        bool reached = false;
        for (int32_t c = 0; c < LevelGrid::Width(neck); ++c) {
            if (grid.At(neck, c).Empty()) continue;
            // One free cell beside one neck bubble is enough, as long as a shot can get there.
            // Neighbours are taken from the grid without the added row, so the indexes are valid
            // for both maps.
            for (const auto& [nr, nc] : grid.Neighbours(neck, c))
                reached = reached || (grid.At(nr, nc).Empty() && open[nr][nc]);
        }
        EXPECT_TRUE(reached) << rows << " rows, neck at row " << neck;
        // Stricter than the neck check: each empty cell of the outline must be open from below, so
        // no closed pocket may remain anywhere.
        for (int32_t r = 0; r < grid.Rows(); ++r)
            for (int32_t c = 0; c < LevelGrid::Width(r); ++c)
                EXPECT_TRUE(!grid.At(r, c).Empty() || open[r][c])
                    << rows << " rows: pocket at " << r << "," << c;
    }
}

}  // namespace
}  // namespace ZemraGame::Content
