/*
 * Checks how the bubble grid is built from a flat level layout, grown, queried and emptied.
 * NewLevel turns the layout into rows that alternate between 11 and 10 cells, and the fixture
 * helpers Rows, Put, Fill and Clear then set up pieces on the shared level object. Lookups go back
 * through the level by row and column. Steps inside a test depend on their order, since each one
 * sees the rows and pieces left by the step before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardFixture.h"
#include "engine/platform/Log.h"

namespace boardtest {
namespace {

using GridTest = BoardFixture;

// The index is row * 44 + column * 2, plus 1 on odd rows: (3, 4) gives 132 + 8 + 1 = 141.
TEST(BubbleLayoutTest, StartIndexOfEachCellBlock) {
    struct Case {
        int row, column, index;
    };
    for (const Case& c :
         std::vector<Case>{{0, 0, 0}, {0, 10, 20}, {1, 0, 45}, {1, 9, 63}, {2, 0, 88}, {3, 4, 141}})
        EXPECT_EQ(BubbleUtils::GetBubbleStartIndex(c.row, c.column), c.index) << c.row << "," << c.column;
}

TEST_F(GridTest, LayoutLengthGivesWholeRowsOfAlternatingSize) {
    BubbleLevelCFG cfg;
    cfg.levelID = 7;
    // A row takes 44 entries, so these 142 entries make 3 rows and the 10 left over make none.
    cfg.bubbleData.assign(44 * 3 + 10, 0);
    cfg.bubbleData[45] = 3;
    level.NewLevel(cfg);
    EXPECT_EQ(level.rows, 3);
    ASSERT_EQ(level.Tiles.size(), 3u);
    EXPECT_EQ(level.Tiles[0].size(), 11u);
    EXPECT_EQ(level.Tiles[1].size(), 10u);
    EXPECT_EQ(level.Tiles[2].size(), 11u);
    EXPECT_EQ(level.nowCFG.levelID, 7);
    // GetBubbleCFG takes the flat layout index, here the start of cell (1, 0), not a row and
    // column.
    EXPECT_EQ(level.GetBubbleCFG(45), 3);
    EXPECT_EQ(level.GetBubbleCFG(10'000), 0) << "outside the layout reads as an empty code";

    // One entry short of a full row gives no rows at all, and the lookups must then answer null or
    // 0 instead of indexing into an empty grid.
    cfg.bubbleData.assign(43, 0);
    level.NewLevel(cfg);
    EXPECT_EQ(level.rows, 0);
    EXPECT_TRUE(level.Tiles.empty());
    EXPECT_EQ(level.GetTileBubble(0, 0), nullptr);
    EXPECT_EQ(level.GetNowRows(), 0);
}

TEST_F(GridTest, NewLevelHandsThePiecesBackAndEmptiesTheGrid) {
    BaseBubble* a = Put(0, 0, K::Red);
    BaseBubble* b = Put(5, 3, K::Metal);
    // The capture has to be in place before NewLevel, because a piece handed back twice is noticed
    // through the error log.
    engine::LogCapture log;
    level.NewLevel(EmptyLayout(2));
    EXPECT_TRUE(a->isInPool);
    EXPECT_TRUE(b->isInPool);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 0) << "each piece is returned exactly once";
    EXPECT_EQ(level.rows, 2);
    EXPECT_EQ(level.ToString(), "OOOOOOOOOOO\nOOOOOOOOOO\n");
}

TEST_F(GridTest, CellCentresInBoardUnits) {
    struct Case {
        int row, column;
        float x, y, rowOffset;
    };
    // x is 60 + 96 * column, plus 48 on odd rows, and y is -54 - 84 * row: (3, 9) gives 60 + 864 +
    // 48 = 972 and -54 - 252 = -306.
    for (const Case& c : std::vector<Case>{{0, 0, 60.f, -54.f, 0.f},
                                           {1, 0, 108.f, -138.f, 48.f},
                                           {0, 10, 1020.f, -54.f, 0.f},
                                           {3, 9, 972.f, -306.f, 48.f}}) {
        const engine::Vector3 p = level.GetTileAnchorPos(c.row, c.column);
        EXPECT_EQ(p, (engine::Vector3{c.x, c.y, 0.f})) << c.row << "," << c.column;
        // GetTileAnchorPos leaves the offset of the row it was asked for in this field, so it has
        // to be read before another row is looked up.
        EXPECT_EQ(level.rowOffset, c.rowOffset);
        EXPECT_EQ(BubbleUtils::GetBubbleLocalPos(c.row, c.column), p) << "grid and rules must agree";
    }
}

TEST_F(GridTest, TileLookUpBounds) {
    Fill(K::Blue);
    struct Case {
        int row, column;
        bool found;
    };
    // The fixture's board has 12 rows, which makes (11, 9) its last cell; column 10 exists on even
    // rows only.
    for (const Case& c : std::vector<Case>{{0, 10, true},
                                           {1, 10, false},
                                           {1, 9, true},
                                           {-1, 0, false},
                                           {0, -1, false},
                                           {0, 11, false},
                                           {11, 9, true},
                                           {12, 0, false}}) {
        EXPECT_EQ(level.GetTileBubble(c.row, c.column) != nullptr, c.found) << c.row << "," << c.column;
    }
}

// The row counts for its parity alone: -1 is odd and allows 10 columns, and 500 passes on any
// board. A true result therefore does not prove that the cell exists, and callers must check the
// row themselves.
TEST(BubbleGridTest, ValidTileChecksOnlyTheColumnByParity) {
    struct Case {
        int row, column;
        bool valid;
    };
    for (const Case& c : std::vector<Case>{{0, 10, true},
                                           {1, 10, false},
                                           {-1, 9, true},
                                           {-1, 10, false},
                                           {-2, 10, true},
                                           {500, 10, true},
                                           {0, -1, false},
                                           {0, 11, false}})
        EXPECT_EQ(BubbleLevelInfo::IsValidTile(c.row, c.column), c.valid) << c.row << "," << c.column;
}

TEST_F(GridTest, StoringJustBelowTheLastRowGrowsTheGridByOneRow) {
    Rows(3);
    BaseBubble* b = Put(3, 9, K::Red);
    EXPECT_EQ(level.rows, 4);
    ASSERT_EQ(level.Tiles.size(), 4u);
    EXPECT_EQ(level.Tiles[3].size(), 10u) << "the new row is odd";
    EXPECT_EQ(At(3, 9), b);

    // Growth works again from the row just added, one row per store.
    Put(4, 10, K::Red);
    EXPECT_EQ(level.Tiles[4].size(), 11u) << "the next one is even";

    level.SetBubble(3, 9, nullptr);
    EXPECT_EQ(At(3, 9), nullptr);
}

TEST_F(GridTest, StoringOutsideTheGridIsReportedAndChangesNothing) {
    Rows(3);
    struct Case {
        int row, column;
        int rowsAfter;
    };
    // Two rows below grows once, then still misses; a column past the row's end never fits.
    for (const Case& c : std::vector<Case>{{5, 0, 4}, {0, 11, 4}, {1, 10, 4}, {-1, 0, 4}}) {
        // Growth appends a line to the text form, so only the part that existed before is
        // compared. The cases share one board: the first grows it to 4 rows and the rest must
        // leave it there.
        const std::string before = level.ToString();
        engine::LogCapture log;
        auto* piece = engine::GameObject::Create("b")->AddComponent<BaseBubble>();
        level.SetBubble(c.row, c.column, piece);
        ASSERT_EQ(log.lines().size(), 3u) << c.row << "," << c.column;
        EXPECT_EQ(log.lines()[0].text, "Error!!!!");
        EXPECT_EQ(log.lines()[1].text, "Error>>>>>>>>>>>:" + std::to_string(c.row));
        EXPECT_EQ(log.lines()[2].text, "Error>>>>>>>>>>>:" + std::to_string(c.column));
        EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
        EXPECT_EQ(level.rows, c.rowsAfter);
        EXPECT_EQ(level.ToString().substr(0, before.size()), before);
        EXPECT_EQ(level.ToString().find('X'), std::string::npos);
    }
}

TEST_F(GridTest, AutoAddRowFillsUpToTheAskedCount) {
    Rows(2);
    level.CheckAutoAddRow(5);
    EXPECT_EQ(level.rows, 5);
    EXPECT_EQ(level.Tiles[4].size(), 11u);
    level.CheckAutoAddRow(3);
    EXPECT_EQ(level.rows, 5) << "never shrinks";
}

TEST_F(GridTest, NowRowsIsTheLowestOccupiedRowPlusOne) {
    EXPECT_EQ(level.GetNowRows(), 0);
    Put(0, 3, K::Red);
    Put(7, 2, K::Metal);
    EXPECT_EQ(level.rows, 12);
    EXPECT_EQ(level.GetNowRows(), 8);
    // Rows 1 to 6 are empty, so removing the piece in row 7 takes the count from 8 straight down
    // to 1.
    Clear(7, 2);
    EXPECT_EQ(level.GetNowRows(), 1);
}

TEST_F(GridTest, CountsOnlyBubblesThatMustBeCleared) {
    Put(0, 0, K::Red, K::Lock);
    // A cover or a second layer neither hides a coloured bubble from the count nor makes it count
    // twice.
    Put(0, 1, K::Cyan, K::Ice, K::D_Red);
    // The enum value doubles as the column, which gives each special kind its own cell as long as
    // the value fits the 11 columns of row 2.
    for (K special : {K::Metal, K::Diamond, K::BlackHole, K::Snipe})
        Put(2, static_cast<int>(special), special);
    EXPECT_EQ(level.GetBubbleCount(true), 2);
    EXPECT_EQ(level.GetBubbleCount(false), 0);
}

TEST_F(GridTest, TextFormMarksOccupiedCells) {
    Rows(2);
    Put(0, 0, K::Red);
    Put(1, 9, K::Red);
    EXPECT_EQ(level.ToString(), "XOOOOOOOOOO\nOOOOOOOOOX\n");
}

// A piece that records which collider radius the board asked for.
class RadiusPiece : public engine::Cloneable<RadiusPiece, BaseBubble> {
public:
    void SetNormalCircleRadius() override { last = "normal"; }
    void SetCheckCircleRadius() override { last = "check"; }
    // Keeps just the latest call, so each switch of the state can be checked on the same pieces.
    std::string last;
};

TEST_F(GridTest, RadiusStateReachesEveryPiece) {
    auto* a = Put<RadiusPiece>(0, 0, K::Red);
    auto* b = Put<RadiusPiece>(4, 4, K::Blue);
    level.SetRadiusState(true);
    EXPECT_EQ(a->last, "check");
    EXPECT_EQ(b->last, "check");
    level.SetRadiusState(false);
    EXPECT_EQ(a->last, "normal");
    EXPECT_EQ(b->last, "normal");
}

}  // namespace
}  // namespace boardtest
