/*
 * Checks the level checker from both sides: the shipped table must pass, and a valid table with
 * one thing broken must give the fault that belongs to it. The broken cases share one designed
 * table, and each works on its own copy. Further tests read small drawn boards to see what a pop
 * drops and which cells a shot reaches, and feed the table reader JSON it has to complain about.
 * Levels are numbered from 1 while table indexes start at 0, and a fault on level 0 concerns the
 * table as a whole.
 */
#include "tools/levelcheck/LevelCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ToolsPaths.h"
#include "src/config/DataConfigReader.h"
#include "tools/levelcheck/BoardReading.h"
#include "tools/levelcheck/LevelGrid.h"
#include "tools/levelcheck/LevelTableReader.h"
#include "tools/levelgen/LevelDesigner.h"
#include "tools/levelgen/TutorialLayouts.h"

namespace ZemraGame::Content {
namespace {

using Games::BubbleLevelCFG;

// Reader faults are added as test failures, yet the levels are still returned. The function
// returns a value, so it can use EXPECT but not ASSERT, and callers go on after a failure.
std::vector<BubbleLevelCFG> LoadShipped() {
    std::string text;
    EXPECT_TRUE(LevelTableReader::ReadFile(Testing::ShippedDataConfig().string(), text));
    LevelTable table = LevelTableReader::Read(text);
    for (const LevelFault& fault : table.faults)
        ADD_FAILURE() << fault.ToString();
    return table.levels;
}

std::string Join(const std::vector<LevelFault>& faults) {
    std::string out;
    for (const LevelFault& f : faults)
        out += f.ToString() + "\n";
    return out;
}

TEST(LevelCheck, ShippedTablePasses) {
    const auto levels = LoadShipped();
    ASSERT_GE(levels.size(), 200u);
    const auto faults = LevelCheck::CheckTable(levels, 200);
    EXPECT_TRUE(faults.empty()) << Join(faults);
}

// Reads the same file through the checker's reader and through the game's, then compares them
// entry by entry. If the two disagreed, a passing check would say nothing about what the game
// loads.
TEST(LevelCheck, ShippedTableLoadsInTheGameAsChecked) {
    const auto levels = LoadShipped();
    const auto asset = DataConfigReader::FromFile(Testing::ShippedDataConfig());
    ASSERT_NE(asset, nullptr);
    const auto& read = asset->smallGameCFG.bubbleLevelInfo;
    // Has to stop the test on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(read.size(), levels.size());
    for (size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].levelID, levels[i].levelID) << "level " << i + 1;
        EXPECT_EQ(read[i].bubbleData, levels[i].bubbleData) << "level " << i + 1;
        EXPECT_EQ(read[i].targetScore, levels[i].targetScore) << "level " << i + 1;
        EXPECT_EQ(read[i].setlevelShootCount, levels[i].setlevelShootCount) << "level " << i + 1;
        EXPECT_EQ(read[i].setShootBubbleTypeID, levels[i].setShootBubbleTypeID) << "level " << i + 1;
        EXPECT_EQ(read[i].isHard, levels[i].isHard) << "level " << i + 1;
    }
    // Every sound id the game plays has a clip name.
    for (int32_t id : {3,  11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 23, 24, 25, 26,
                       27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42})
        EXPECT_FALSE(asset->audioCFG.TryGetAudioName(id).empty()) << "sound " << id;
}

// A valid table to break one level at a time.
std::vector<BubbleLevelCFG> ValidTable() {
    std::vector<BubbleLevelCFG> out;
    // Leaves out play testing, which these cases do not need. They do rely on what the design
    // contains, such as metal in level 20 and a snipe in level 200.
    for (const DesignedLevel& level : LevelDesigner(3, {.playTest = false}).DesignAll(200))
        out.push_back(level.cfg);
    return out;
}

// Edits one cell by unpacking the flat integers into a grid and packing them again, so callers
// need not know where a cell sits in the raster. The cell has to exist in the grid.
void EditCell(BubbleLevelCFG& cfg, int32_t row, int32_t column, const std::function<void(LevelCell&)>& edit) {
    LevelGrid grid = LevelGrid::FromBubbleData(cfg.bubbleData);
    edit(grid.At(row, column));
    cfg.bubbleData = grid.ToBubbleData();
}

// First occupied colour cell in row >= minRow.
std::pair<int32_t, int32_t> FindColour(const BubbleLevelCFG& cfg, int32_t minRow) {
    // Scans row by row from the left; kinds 1 to 6 are the colours. Row widths differ, so the
    // width is asked for each row. Without a match the result is {-1, -1}, which callers must test
    // before using it as an index.
    const LevelGrid grid = LevelGrid::FromBubbleData(cfg.bubbleData);
    for (int32_t r = minRow; r < grid.Rows(); ++r)
        for (int32_t c = 0; c < LevelGrid::Width(r); ++c)
            if (grid.At(r, c).kind >= 1 && grid.At(r, c).kind <= 6) return {r, c};
    return {-1, -1};
}

// One way to break the table and the fault it must cause. The name also becomes part of the test's
// name, so it has to be unique and made of letters, digits or underscores.
struct BrokenCase {
    const char* name;
    int32_t level;         // level the fault is reported on
    const char* expected;  // part of the fault line
    std::function<void(std::vector<BubbleLevelCFG>&)> breakIt;
};

// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelCheckBroken : public testing::TestWithParam<BrokenCase> {};

TEST_P(LevelCheckBroken, ReportsItsFault) {
    // Designed once per process and reused by the later cases; the copy below keeps one break from
    // reaching the next case.
    static const std::vector<BubbleLevelCFG> valid = ValidTable();
    // If the unbroken table already had faults, a match below might not come from the break.
    ASSERT_TRUE(LevelCheck::CheckTable(valid, 200).empty()) << Join(LevelCheck::CheckTable(valid, 200));
    auto table = valid;
    GetParam().breakIt(table);
    const auto faults = LevelCheck::CheckTable(table, 200);
    bool found = false;
    // One break may cause several faults, so it is enough that one has the right level and
    // contains the expected text.
    for (const LevelFault& f : faults)
        found = found ||
                (f.level == GetParam().level && f.message.find(GetParam().expected) != std::string::npos);
    EXPECT_TRUE(found) << "expected level " << GetParam().level << ": " << GetParam().expected << "\ngot:\n"
                       << Join(faults);
}

// Takes a level number counted from 1 and edits its first colour bubble, by default below the top
// row.
void Colour(std::vector<BubbleLevelCFG>& t, int32_t level, const std::function<void(LevelCell&)>& edit,
            int32_t minRow = 1) {
    const auto [r, c] = FindColour(t[level - 1], minRow);
    // Leaves only this helper when no colour is found. The failure is recorded, and the test still
    // runs its check on the unedited table.
    ASSERT_GE(r, 0);
    EditCell(t[level - 1], r, c, edit);
}

// The expected texts are matched as parts of the checker's messages, so rewording a message means
// changing it here as well. Inside each break, level n is t[n - 1].
const BrokenCase kBroken[] = {
    {"LengthNotWholeRows", 7, "not a multiple of 44",
     [](auto& t) {
         // Three extra integers leave the length between two multiples of 44, the size of one row.
         t[6].bubbleData.insert(t[6].bubbleData.end(), {0, 0, 0});
     }},
    {"EmptyLayout", 7, "layout is empty", [](auto& t) { t[6].bubbleData.clear(); }},
    {"UnknownKind", 9, "kind code 11", [](auto& t) { Colour(t, 9, [](LevelCell& c) { c.kind = 11; }); }},
    {"SnipeTargetOnColour", 9, "not a double colour",
     [](auto& t) { Colour(t, 9, [](LevelCell& c) { c.second = 107; }); }},
    {"DoubleOfOwnColour", 30, "own colour",
     [](auto& t) {
         // Sets both halves, so the clash does not depend on which colour the search found: 105 is
         // the double code that goes with kind 1.
         Colour(t, 30, [](LevelCell& c) {
             c.kind = 1;
             c.second = 105;
         });
     }},
    {"SnipeWithoutTarget", 200, "snipe without a target",
     [](auto& t) { Colour(t, 200, [](LevelCell& c) { c = LevelCell{10}; }); }},
    {"MetalWithSecondLayer", 30, "takes no second layer",
     [](auto& t) { Colour(t, 30, [](LevelCell& c) {
                       c = LevelCell{7, 101};
                   }); }},
    {"UnknownCover", 45, "cover code 306",
     [](auto& t) { Colour(t, 45, [](LevelCell& c) { c.cover = 306; }); }},
    {"CoverOnMetal", 45, "covers go on colour bubbles",
     [](auto& t) { Colour(t, 45, [](LevelCell& c) {
                       // The cover is the fourth value of a cell, so the two before it are spelled
                       // out as 0.
                       c = LevelCell{7, 0, 0, 301};
                   }); }},
    {"EmptyCellWithCover", 45, "empty cell carries",
     [](auto& t) { Colour(t, 45, [](LevelCell& c) {
                       c = LevelCell{0, 0, 0, 301};
                   }); }},
    {"UnusedRasterValue", 11, "unused raster value",
     [](auto& t) { Colour(t, 11, [](LevelCell& c) { c.unused = 4; }); }},
    {"IceInTopRow", 160, "ice in row 0",
     [](auto& t) {
         // Starts the search at row 0 instead of the default 1, as the fault is about ice in the
         // top row.
         Colour(
             t, 160, [](LevelCell& c) { c.cover = 305; }, 0);
     }},
    {"WaterAndIce", 160, "water and ice",
     [](auto& t) {
         // Puts water on the first colour cell from row 2 down. Only the cover changes, so the
         // search on the next line finds the same cell again.
         Colour(
             t, 160, [](LevelCell& c) { c.cover = 304; }, 2);
         const auto [r, c] = FindColour(t[159], 2);
         LevelGrid grid = LevelGrid::FromBubbleData(t[159].bubbleData);
         // Adds ice to one other uncovered colour cell of that row, giving a row with both. The
         // row needs a second such cell for the case to work.
         for (int32_t col = 0; col < LevelGrid::Width(r); ++col)
             if (col != c && grid.At(r, col).kind >= 1 && grid.At(r, col).kind <= 6 &&
                 grid.At(r, col).cover == 0) {
                 grid.At(r, col).cover = 305;
                 break;
             }
         t[159].bubbleData = grid.ToBubbleData();
     }},
    {"OddRowPadding", 8, "padding at raster column 0", [](auto& t) { t[7].bubbleData[44] = 3; }},
    {"OddRowPaddingRight", 8, "padding at raster column 21", [](auto& t) { t[7].bubbleData[44 + 43] = 2; }},
    {"FloatingBubble", 12, "does not hang from the top",
     [](auto& t) {
         // Places a bubble in the last of three added rows, so two empty rows cut it off from the
         // layout. Column 5 exists in rows of 11 and of 10 cells alike.
         LevelGrid grid = LevelGrid::FromBubbleData(t[11].bubbleData);
         grid.AddRows(3);
         grid.At(grid.Rows() - 1, 5).kind = 2;
         t[11].bubbleData = grid.ToBubbleData();
     }},
    {"NoColourBubble", 13, "no colour bubble",
     [](auto& t) {
         // Turns each occupied cell into metal and leaves the gaps, so the shape stays as it was
         // and only the colours are gone.
         LevelGrid grid = LevelGrid::FromBubbleData(t[12].bubbleData);
         for (int32_t r = 0; r < grid.Rows(); ++r)
             for (int32_t c = 0; c < LevelGrid::Width(r); ++c)
                 if (!grid.At(r, c).Empty()) grid.At(r, c) = LevelCell{7};
         t[12].bubbleData = grid.ToBubbleData();
     }},
    {"WalledIn", 30, "walled in by special bubbles",
     [](auto& t) {
         LevelGrid grid = LevelGrid::FromBubbleData(t[29].bubbleData);
         // The neighbours of row 2 reach into row 3, so four rows are needed. On failure this
         // leaves the lambda, not the test.
         ASSERT_GE(grid.Rows(), 4);
         grid.At(2, 5) = LevelCell{3};
         // Rings a single colour bubble with metal, so no shot can touch it.
         for (const auto& [r, c] : grid.Neighbours(2, 5))
             grid.At(r, c) = LevelCell{7};
         t[29].bubbleData = grid.ToBubbleData();
     }},
    {"TargetsNotAscending", 14, "not ascending",
     [](auto& t) {
         t[13].targetScore = {3000, 2000, 4000};
     }},
    {"TargetsEqual", 14, "not ascending",
     [](auto& t) {
         // Two equal targets count as a fault too: the order has to be strictly rising.
         t[13].targetScore = {2000, 2000, 4000};
     }},
    {"TwoTargets", 14, "holds 2 entries",
     [](auto& t) {
         t[13].targetScore = {1000, 2000};
     }},
    {"NoShots", 15, "setlevelShootCount 0", [](auto& t) { t[14].setlevelShootCount = 0; }},
    {"LauncherNotAColour", 3, "launcher colour 7",
     [](auto& t) {
         t[2].setShootBubbleTypeID = {1, 7};
     }},
    {"BadLevelId", 16, "levelID 0", [](auto& t) { t[15].levelID = 0; }},
    {"DuplicateLevelId", 17, "used by an earlier level", [](auto& t) { t[16].levelID = t[15].levelID; }},
    {"GuideLeftMissing", 1, "row 8 column 0",
     [](auto& t) { EditCell(t[0], 8, 0, [](LevelCell& c) { c = {}; }); }},
    {"GuideRightMissing", 1, "row 8 column 10",
     [](auto& t) { EditCell(t[0], 8, 10, [](LevelCell& c) { c = {}; }); }},
    {"GuideRowAbsent", 1, "row 8 column 0", [](auto& t) { t[0].bubbleData.resize(8 * 44); }},
    {"IntroWithoutMetal", 20, "introduces metal but holds none",
     [](auto& t) {
         LevelGrid grid = LevelGrid::FromBubbleData(t[19].bubbleData);
         for (int32_t r = 0; r < grid.Rows(); ++r)
             for (int32_t c = 0; c < LevelGrid::Width(r); ++c)
                 if (grid.At(r, c).kind == 7) grid.At(r, c).kind = 1;
         t[19].bubbleData = grid.ToBubbleData();
     }},
    {"IntroWithoutSnipe", 200, "introduces snipe but holds none",
     [](auto& t) {
         LevelGrid grid = LevelGrid::FromBubbleData(t[199].bubbleData);
         for (int32_t r = 0; r < grid.Rows(); ++r)
             for (int32_t c = 0; c < LevelGrid::Width(r); ++c)
                 if (grid.At(r, c).kind == 10) grid.At(r, c) = LevelCell{2};
         t[199].bubbleData = grid.ToBubbleData();
     }},
    {"MetalBeforeIntro", 5, "holds metal before its introduction at level 20",
     [](auto& t) { Colour(t, 5, [](LevelCell& c) { c = LevelCell{7}; }); }},
    {"DoubleLockBeforeIntro", 69, "holds double lock before its introduction at level 70",
     [](auto& t) { Colour(t, 69, [](LevelCell& c) { c.cover = 302; }); }},
    {"TooFewLevels", 0, "holds 150 levels, at least 200", [](auto& t) { t.resize(150); }},
    {"MoreRowsThanTheGameOpens", 30, "layout has 101 rows, more than the game opens (100)",
     [](auto& t) { t[29].bubbleData.resize(101 * 44, 0); }},
    {"MoreShotsThanTheGameTakes", 31, "setlevelShootCount 5000 is more than the game takes (999)",
     [](auto& t) { t[30].setlevelShootCount = 5000; }},
    {"FourColoursOnLevelTwo", 2, "the first levels show 3 at most",
     [](auto& t) { Colour(t, 2, [](LevelCell& c) { c.kind = 4; }); }},
    {"FiveColoursBeforeLevelTen", 7, "levels before 10 show 4 at most",
     [](auto& t) { Colour(t, 7, [](LevelCell& c) { c.kind = 5; }); }},
    {"FifthColourNeverComes", 0, "show 5 colours, 4 should",
     [](auto& t) {
         // Indexes 9 to 18 are levels 10 to 19. Recolouring kind 5 as kind 1 there takes the fifth
         // colour out of that whole stretch, which is reported on the table, not on one level.
         for (int32_t i = 9; i < 19; ++i) {
             LevelGrid grid = LevelGrid::FromBubbleData(t[i].bubbleData);
             for (int32_t r = 0; r < grid.Rows(); ++r)
                 for (int32_t c = 0; c < LevelGrid::Width(r); ++c)
                     if (grid.At(r, c).kind == 5) grid.At(r, c).kind = 1;
             t[i].bubbleData = grid.ToBubbleData();
         }
     }},
    // Levels 2 to 19 all a dense block: no thin part to drop, no pocket behind anything.
    {"NoShapeRewardsADrop", 0, "levels let a small pop drop",
     [](auto& t) {
         // Index 1 is level 2, and indexes 2 to 18 are levels 3 to 19, so the whole range ends up
         // with the layout of level 2.
         for (int32_t i = 2; i < 19; ++i)
             t[i].bubbleData = t[1].bubbleData;
     }},
    {"NoLevelAsksForABankShot", 0, "no level asks for a bank shot",
     [](auto& t) {
         // Builds the same table as the case above; the two differ only in the fault they look
         // for.
         for (int32_t i = 2; i < 19; ++i)
             t[i].bubbleData = t[1].bubbleData;
     }},
};

// Parses a drawing with one letter per bubble and a dot per empty cell; odd rows hold 10 cells and
// start half a cell in. A drawing that does not parse records a failure and gives an empty grid.
LevelGrid Drawn(const std::vector<std::string_view>& rows) {
    auto grid = TutorialLayouts::Parse(rows);
    EXPECT_TRUE(grid.has_value());
    return grid.value_or(LevelGrid{});
}

// A pair of yellows holds a blue strand: popping the pair drops the strand.
TEST(BoardReading, ASmallPopAtANeckDropsWhatHangsFromIt) {
    const LevelGrid strand = Drawn({
        "R R R R R R R R R R R",  //
        " Y Y . . . . . . . .",   //
        "B B . . . . . . . . .",  //
        " B . . . . . . . . .",   //
        "B B . . . . . . . . .",  //
    });
    EXPECT_EQ(BoardReading::Colours(strand), 3);
    // The strand below the pair holds 2 + 1 + 2 = 5 blues. The two popped yellows are not part of
    // the drop.
    EXPECT_EQ(BoardReading::LargestDrop(strand), 5);
    // The same strand hanging straight from the ceiling drops nothing.
    const LevelGrid hung = Drawn({
        "R R R R R R R R R R R",  //
        " B B . . . . . . . .",   //
        "B B . . . . . . . . .",  //
    });
    EXPECT_EQ(BoardReading::LargestDrop(hung), 0);
}

// The ceiling's ends hide behind a curtain that hangs to row 6: only a shot off a side wall gets
// under them.
TEST(BoardReading, APocketBehindACurtainAsksForABankShot) {
    const LevelGrid curtain = Drawn({
        "R R R R R R R R R R R",  //
        " . G G G G G G G G .",   //
        ". . G G G G G G G . .",  //
        " . G G G G G G G G .",   //
        ". . G G G G G G G . .",  //
        " . G G G G G G G G .",   //
        ". . G G G G G G G . .",  //
    });
    const ShotReach reach = BoardReading::Reach(curtain);
    // Cells are (row, column) from 0, so {1, 0} is the empty cell at the left end of the second
    // row, beside the curtain.
    EXPECT_TRUE(reach.bank.count({1, 0}));
    EXPECT_FALSE(reach.direct.count({1, 0}));
    // The drawing ends at row 6; row 7 is the empty row just below it, where a shot comes to rest
    // under the curtain.
    EXPECT_TRUE(reach.direct.count({7, 5})) << "the curtain's bottom is in plain sight";
    EXPECT_TRUE(BoardReading::NeedsBankShot(curtain));
    // Without the curtain every group is in plain sight.
    EXPECT_FALSE(BoardReading::NeedsBankShot(Drawn({"R R R R R R R R R R R", " Y Y Y . . . . . . ."})));
}

INSTANTIATE_TEST_SUITE_P(Faults, LevelCheckBroken, testing::ValuesIn(kBroken),
                         [](const testing::TestParamInfo<BrokenCase>& info) { return info.param.name; });

TEST(LevelTableReader, ReportsValuesTheGameWouldReplace) {
    // The key has to be spelled bubbleLevelnfo, as the reader looks it up that way. The bare 7 is
    // the second entry and keeps its number, so the object after it is reported as level 3. Its
    // launcher colour 2147483648 is one more than a 32-bit integer holds.
    const auto table = LevelTableReader::Read(R"({"smallGameCFG": {"bubbleLevelnfo": [
        {"levelID": 1, "isHard": false, "bubbleData": "0,0", "targetScore": [1, 2, 3],
         "setlevelShootCount": 5, "setShootBubbleTypeID": []},
        7,
        {"levelID": 3.5, "isHard": 1, "bubbleData": [0, 1.5], "targetScore": [1, 2, 3],
         "setShootBubbleTypeID": [2147483648]}
    ]}})");
    // Entries with faults still take a place in the list, which keeps positions and level numbers
    // in step.
    ASSERT_EQ(table.levels.size(), 3u);
    const std::string all = Join(table.faults);
    for (const char* expected :
         {"level 1: bubbleData is not an integer array", "level 2: entry is not an object",
          "level 3: levelID is not a 32-bit integer", "level 3: isHard is not true or false",
          "level 3: bubbleData is not an integer array", "level 3: setlevelShootCount is missing",
          "level 3: setShootBubbleTypeID is not an integer array"})
        EXPECT_NE(all.find(expected), std::string::npos) << expected << "\nin:\n" << all;
}

// Empty text, a wrong root, a list that is a number, a missing section and broken JSON each end
// the same way: no levels and a single fault on level 0.
TEST(LevelTableReader, RefusesWhatIsNoLevelTable) {
    for (const char* text : {"", "[1, 2]", "{\"smallGameCFG\": {\"bubbleLevelnfo\": 3}}",
                             "{\"audioCFG\": {}}", "{\"smallGameCFG\": {\"bubbleLevelnfo\": [}"}) {
        const auto table = LevelTableReader::Read(text);
        EXPECT_TRUE(table.levels.empty()) << text;
        // Stops before the next line would index an empty list.
        ASSERT_EQ(table.faults.size(), 1u) << text;
        EXPECT_EQ(table.faults[0].level, 0) << text;
    }
}

}  // namespace
}  // namespace ZemraGame::Content
