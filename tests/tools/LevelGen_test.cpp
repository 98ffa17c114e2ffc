/*
 * Tests the level generator from whole tables down to single boards. The LevelGen tests design a
 * table from a seed and judge it from outside: through the table checker, by writing it as text
 * and reading it back, or by turning bubbleData into a grid again. The BoardPlayer tests feed
 * small hand-drawn boards to the simulated player, and the last tests cover outlines and the
 * parser of drawn boards. Designs and games are reproducible from their seed, so a failure can be
 * repeated with the seed used here. Most designs switch the play-test off through kSketchOnly,
 * which leaves the shot counts and star scores as first sketched.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "ToolsPaths.h"
#include "tools/levelcheck/KindIntroduction.h"
#include "tools/levelcheck/LevelCheck.h"
#include "tools/levelcheck/LevelGrid.h"
#include "tools/levelcheck/LevelTableReader.h"
#include "tools/levelgen/BoardPlayer.h"
#include "tools/levelgen/DataConfigWriter.h"
#include "tools/levelgen/LevelDesigner.h"
#include "tools/levelgen/LevelPlan.h"
#include "tools/levelgen/LevelRandom.h"
#include "tools/levelgen/LevelShape.h"
#include "tools/levelgen/TutorialLayouts.h"

namespace ZemraGame::Content {
namespace {

// Layout, colours and stars only; the play-test is covered on its own below.
constexpr DesignOptions kSketchOnly{.playTest = false};

// Copies out the plain level configs, in order, because LevelCheck::CheckTable takes those and not
// the designer's own records. What the designer adds around a config, such as averageShots, is
// left behind.
std::vector<Games::BubbleLevelCFG> Configs(const std::vector<DesignedLevel>& levels) {
    std::vector<Games::BubbleLevelCFG> out;
    for (const DesignedLevel& l : levels)
        out.push_back(l.cfg);
    return out;
}

// Each call builds a fresh designer, so equal text shows that nothing carries over from one
// designer to the next and that the writer adds nothing that varies between runs.
TEST(LevelGen, SameSeedWritesTheSameFileAndSeedsDiffer) {
    const std::string a = DataConfigWriter::Write(LevelDesigner(11, kSketchOnly).DesignAll(200), 11);
    EXPECT_EQ(a, DataConfigWriter::Write(LevelDesigner(11, kSketchOnly).DesignAll(200), 11));
    EXPECT_NE(a, DataConfigWriter::Write(LevelDesigner(12, kSketchOnly).DesignAll(200), 12));
}

TEST(LevelGen, EverySeedGivesAValidTable) {
    // The list takes in both ends of the 64-bit range, 0 and the largest value, next to ordinary
    // seeds.
    for (uint64_t seed : {0ull, 1ull, 2ull, 99ull, 12345ull, 0xFFFFFFFFFFFFFFFFull}) {
        const auto faults =
            LevelCheck::CheckTable(Configs(LevelDesigner(seed, kSketchOnly).DesignAll(240)), 200);
        // The faults are joined into one text so that a failing seed reports them together instead
        // of stopping at the first.
        std::string text;
        for (const LevelFault& f : faults)
            text += f.ToString() + "\n";
        EXPECT_TRUE(faults.empty()) << "seed " << seed << "\n" << text;
    }
}

TEST(LevelGen, WrittenFileReadsBackAsDesigned) {
    const auto designed = LevelDesigner(5, kSketchOnly).DesignAll(200);
    // The text goes straight from writer to reader without touching the disk, so a difference
    // below comes from one of those two.
    const LevelTable table = LevelTableReader::Read(DataConfigWriter::Write(designed, 5));
    EXPECT_TRUE(table.faults.empty());
    // Has to be an ASSERT: the loop indexes both lists by the designed size and would run past the
    // end of a shorter table.
    ASSERT_EQ(table.levels.size(), designed.size());
    for (size_t i = 0; i < designed.size(); ++i) {
        EXPECT_EQ(table.levels[i].bubbleData, designed[i].cfg.bubbleData);
        EXPECT_EQ(table.levels[i].targetScore, designed[i].cfg.targetScore);
        EXPECT_EQ(table.levels[i].setShootBubbleTypeID, designed[i].cfg.setShootBubbleTypeID);
    }
}

TEST(LevelGen, BoardsAreMirrorSymmetricInEveryLayer) {
    for (const DesignedLevel& level : LevelDesigner(8, kSketchOnly).DesignAll(240)) {
        const LevelGrid grid = LevelGrid::FromBubbleData(level.cfg.bubbleData);
        // Whole cells are compared, so a cover on one side must have the same cover on the other,
        // not just the same colour below it. The ASSERT ends the test at the first uneven cell.
        for (int32_t r = 0; r < grid.Rows(); ++r)
            for (int32_t c = 0; c < LevelGrid::Width(r); ++c)
                ASSERT_EQ(grid.At(r, c), grid.At(r, LevelGrid::MirrorColumn(r, c)))
                    << "level " << level.cfg.levelID << " row " << r << " column " << c;
    }
}

TEST(LevelGen, DifficultyRisesAlongTheRoad) {
    const auto levels = LevelDesigner(4, kSketchOnly).DesignAll(240);
    // Adds up colours, bubbles and hard levels over the indexes from up to but not including to.
    // Indexes start at 0, so 0 to 40 means levels 1 to 40. The results are sums and not averages,
    // which is why the two ranges compared below must have the same length.
    auto stats = [&levels](int32_t from, int32_t to, double& colours, double& bubbles, int32_t& hard) {
        colours = bubbles = 0;
        hard = 0;
        for (int32_t i = from; i < to; ++i) {
            const LevelGrid grid = LevelGrid::FromBubbleData(levels[i].cfg.bubbleData);
            // Seven slots let the colour kinds 1 to 6 index directly; slot 0 stays false. A colour
            // counts once per level, however many bubbles have it.
            std::vector<bool> seen(7, false);
            for (int32_t r = 0; r < grid.Rows(); ++r)
                for (int32_t c = 0; c < LevelGrid::Width(r); ++c)
                    if (grid.At(r, c).kind >= 1 && grid.At(r, c).kind <= 6) seen[grid.At(r, c).kind] = true;
            for (bool s : seen)
                colours += s ? 1 : 0;
            bubbles += grid.CountCounting();
            hard += levels[i].cfg.isHard ? 1 : 0;
        }
    };
    double earlyColours, earlyBubbles, lateColours, lateBubbles;
    int32_t earlyHard, lateHard;
    stats(0, 40, earlyColours, earlyBubbles, earlyHard);
    stats(200, 240, lateColours, lateBubbles, lateHard);
    // Both sums cover 40 levels, so a lead above 20 means more than half a colour per level on
    // average.
    EXPECT_GT(lateColours, earlyColours + 20);  // about one colour more per level
    EXPECT_GT(lateBubbles, earlyBubbles);
    EXPECT_GT(lateHard, 0);
    EXPECT_FALSE(levels[0].cfg.isHard);
    // The first levels are gentle: three colours and plenty of shots.
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_GE(levels[i].cfg.setlevelShootCount * 3,
                  LevelGrid::FromBubbleData(levels[i].cfg.bubbleData).CountCounting())
            << "level " << i + 1;
    // The first twelve levels must come with their own list of launcher bubbles.
    for (int32_t i = 0; i < 12; ++i)
        EXPECT_FALSE(levels[i].cfg.setShootBubbleTypeID.empty()) << "level " << i + 1;
}

// Spreading ice next to covers or black holes, or along the lowest rows of a shape that spans
// the board there, froze whole boards before a player could answer.
TEST(LevelGen, IceNeverSharesABoardWithWhatHoldsPopsBackNorSitsOnAWideFront) {
    // Works on plans alone and draws no board, which keeps 240 levels for three seeds cheap.
    for (uint64_t seed : {1ull, 7ull, 42ull}) {
        LevelRandom master(seed);
        LevelPlan previous;
        int32_t icy = 0;
        for (int32_t level = 1; level <= 240; ++level) {
            // Each level gets its own generator, forked from the seed's master by level number.
            // The planner also looks at the plan before, so levels have to be planned in order;
            // level 1 has none and passes null.
            LevelRandom rng = master.Fork(static_cast<uint64_t>(level));
            const LevelPlan plan = LevelPlanner::For(level, 240, level > 1 ? &previous : nullptr, rng);
            previous = plan;
            // Both flags gather over the plan's whole feature list, so the order in which features
            // were planned does not matter.
            bool ice = false, slow = false;
            for (const FeaturePlan& f : plan.features) {
                ice = ice || f.feature == Feature::Ice;
                slow = slow || f.feature == Feature::Mucus || f.feature == Feature::Lock ||
                       f.feature == Feature::DoubleLock || f.feature == Feature::BlackHole;
            }
            icy += ice ? 1 : 0;
            EXPECT_FALSE(ice && slow) << "seed " << seed << " level " << level;
            const bool wideFront = plan.shape == ShapeKind::Full || plan.shape == ShapeKind::Pyramid ||
                                   plan.shape == ShapeKind::Chevrons || plan.shape == ShapeKind::Honeycomb;
            EXPECT_FALSE(ice && wideFront)
                << "seed " << seed << " level " << level << " " << ShapeName(plan.shape);
        }
        // Without this a planner that stopped using ice would pass both checks above. At least six
        // icy levels per seed are required.
        EXPECT_GT(icy, 5) << "seed " << seed << ": ice should still come back after its level";
    }
}

TEST(LevelGen, IntroductionLevelsShowTheirKindProminently) {
    const auto levels = LevelDesigner(6, kSketchOnly).DesignAll(240);
    // Levels count from 1 and the vector from 0. For a kind introduced at level 20, index 19 is
    // its own level and the later loop starts at index 20, which is level 21.
    for (const KindIntroduction& intro : kKindIntroductions) {
        const LevelGrid here = LevelGrid::FromBubbleData(levels[intro.level - 1].cfg.bubbleData);
        EXPECT_GE(CountFeature(here, intro.feature), 3) << intro.name << " at level " << intro.level;
        // Mixed into later levels too.
        int32_t later = 0;
        for (size_t i = intro.level; i < levels.size(); ++i)
            later +=
                CountFeature(LevelGrid::FromBubbleData(levels[i].cfg.bubbleData), intro.feature) > 0 ? 1 : 0;
        // At least three later levels must hold the kind again, each counted once however many
        // pieces it has.
        EXPECT_GT(later, 2) << intro.name;
    }
}

TEST(LevelGen, PlayTestOnlyMakesLevelsEasier) {
    // Same seed and length, with and without the play-test, so a level whose board is equal in
    // both lists differs through the play-test alone.
    const auto sketched = LevelDesigner(9, kSketchOnly).DesignAll(40);
    const auto tested = LevelDesigner(9).DesignAll(40);
    ASSERT_EQ(sketched.size(), tested.size());
    int32_t compared = 0;
    for (size_t i = 0; i < tested.size(); ++i) {
        const auto& t = tested[i].cfg;
        const auto& s = sketched[i].cfg;
        // An average of 0 stands for a level the board player did not win.
        EXPECT_GT(tested[i].averageShots, 0) << "level " << i + 1 << " was not won by the board player";
        EXPECT_GE(t.setlevelShootCount, tested[i].averageShots) << "level " << i + 1;
        // Shots and stars of two different boards say nothing about each other, so redrawn levels
        // skip the comparison but have already passed the two checks above.
        if (t.bubbleData != s.bubbleData) continue;  // drawn again after a lost play-test
        ++compared;
        EXPECT_GE(t.setlevelShootCount, s.setlevelShootCount) << "level " << i + 1;
        for (size_t k = 0; k < 3; ++k)
            EXPECT_LE(t.targetScore[k], s.targetScore[k]) << "level " << i + 1;
    }
    // At least 31 of the 40 levels must keep their board, or the loop would pass by skipping
    // nearly everything.
    EXPECT_GT(compared, 30);
    EXPECT_TRUE(LevelCheck::CheckTable(Configs(tested)).empty());
}

TEST(LevelGen, ShippedLevelsGiveTheBoardPlayerItsShots) {
    std::string text;
    ASSERT_TRUE(LevelTableReader::ReadFile(Testing::ShippedDataConfig().string(), text));
    // The document is const, and nlohmann's const operator[] must not be asked for a missing key.
    // That is why the loop tests for _playtest before it reads from it.
    const auto doc = nlohmann::json::parse(text);
    int32_t tested = 0;
    for (const auto& level : doc["smallGameCFG"]["bubbleLevelnfo"]) {
        if (!level.contains("_playtest")) continue;
        ++tested;
        EXPECT_GE(level["setlevelShootCount"].get<int32_t>(),
                  level["_playtest"]["averageShots"].get<int32_t>())
            << "level " << level["levelID"];
    }
    // Levels without play-test data are passed over above, so this makes sure that enough of them
    // carry it.
    EXPECT_GE(tested, 200);
}

// Turns drawn rows into a grid. A drawing that does not parse is reported here and gives an empty
// grid, so the calling test goes on and may fail again.
LevelGrid Board(const std::vector<std::string_view>& rows) {
    auto grid = TutorialLayouts::Parse(rows);
    EXPECT_TRUE(grid.has_value());
    return grid.value_or(LevelGrid{});
}

TEST(BoardPlayer, ClearsAOneColourRowWithOneShot) {
    LevelRandom rng(1);
    const LevelGrid row = Board({"R R R R R R R R R R R"});
    for (auto skill : {BoardPlayer::Skill::Good, BoardPlayer::Skill::Average}) {
        // A fresh copy for each skill, so both start from the same random state whichever is
        // played first.
        LevelRandom copy = rng;
        const PlayResult r = BoardPlayer::Play(row, skill, 10, copy);
        if (skill == BoardPlayer::Skill::Average && r.shots > 1) continue;  // it may slip
        EXPECT_TRUE(r.won);
        EXPECT_EQ(r.shots, 1);
        // Twelve bubbles pop at once, which gives 5 * 12 * 11 = 660.
        EXPECT_EQ(r.playScore, 5 * 12 * 11);  // the shot and the eleven pop together
    }
}

TEST(BoardPlayer, DropsWhatHangsFromAPoppedGroup) {
    // Popping the three reds of row 0's middle drops the blue column under them.
    LevelGrid grid = Board({". . . . R R R . . . .", " . . . . B . . . . .", ". . . . B B . . . . ."});
    LevelRandom rng(2);
    // A red shot pops the reds in columns 4 to 6, and the three blues have no other hold on the
    // top row. The limit of three leaves room for launcher colours that do not fit at once.
    const PlayResult r = BoardPlayer::Play(grid, BoardPlayer::Skill::Good, 10, rng);
    EXPECT_TRUE(r.won);
    EXPECT_LE(r.shots, 3);
}

TEST(BoardPlayer, CannotWinAgainstIceInTheTopRow) {
    LevelGrid grid = Board({"R R R R R R R R R R R"});
    // Column 5 is the middle of the eleven, so reds remain free on both sides of the covered
    // bubble.
    grid.At(0, 5).cover = 305;
    LevelRandom rng(3);
    const PlayResult r = BoardPlayer::Play(grid, BoardPlayer::Skill::Good, 30, rng);
    EXPECT_FALSE(r.won);
    // The full allowance must be used up: the player does not stop early on a board it cannot win.
    EXPECT_EQ(r.shots, 30);
}

TEST(BoardPlayer, SameSeedPlaysTheSameGame) {
    const LevelGrid grid =
        LevelGrid::FromBubbleData(LevelDesigner(2, kSketchOnly).DesignAll(200)[40].cfg.bubbleData);
    LevelRandom a(77);
    LevelRandom b(77);
    // The Average skill can slip, so its choices lean on the random generator, and equal results
    // show that two equal generators are drawn from in step. Index 40 above is level 41.
    const PlayResult x = BoardPlayer::Play(grid, BoardPlayer::Skill::Average, 300, a);
    const PlayResult y = BoardPlayer::Play(grid, BoardPlayer::Skill::Average, 300, b);
    EXPECT_EQ(x.shots, y.shots);
    EXPECT_EQ(x.playScore, y.playScore);
}

TEST(LevelShape, EveryOutlineHangsFromTheTop) {
    LevelRandom rng(1);
    // Casts each number below Count to a shape, so a shape added before Count is tested without a
    // change here.
    for (int32_t k = 0; k < static_cast<int32_t>(ShapeKind::Count); ++k) {
        for (int32_t rows : {6, 9, 14, 18}) {
            const LevelGrid grid = LevelShape::Make(static_cast<ShapeKind>(k), rows, rng);
            // An empty grid would pass the loops below without checking a cell.
            ASSERT_GT(grid.Rows(), 0);
            const auto hanging = grid.HangingFromTop();
            for (int32_t r = 0; r < grid.Rows(); ++r)
                for (int32_t c = 0; c < LevelGrid::Width(r); ++c)
                    EXPECT_TRUE(grid.At(r, c).Empty() || hanging[r][c])
                        << ShapeName(static_cast<ShapeKind>(k)) << " rows " << rows << " at " << r << ","
                        << c;
        }
    }
}

TEST(TutorialLayouts, ParseChecksRowWidthsAndLetters) {
    // Even rows hold eleven bubbles; odd rows hold ten and start with a space for the half-bubble
    // shift. The failing cases break one rule each: ten in an even row, eleven in an odd row, and
    // a letter the parser does not know.
    EXPECT_TRUE(TutorialLayouts::Parse({"R R R R R R R R R R R", " Y Y Y Y Y Y Y Y Y Y"}).has_value());
    EXPECT_FALSE(TutorialLayouts::Parse({"R R R R R R R R R R"}).has_value());  // 10 in an even row
    EXPECT_FALSE(TutorialLayouts::Parse({"R R R R R R R R R R R", "Y Y Y Y Y Y Y Y Y Y Y"}).has_value());
    EXPECT_FALSE(TutorialLayouts::Parse({"R R R R R X R R R R R"}).has_value());
    for (int32_t level = 1; level <= 4; ++level)
        EXPECT_TRUE(TutorialLayouts::For(level).has_value()) << level;
}

}  // namespace
}  // namespace ZemraGame::Content
