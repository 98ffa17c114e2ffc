/*
 * Checks the grid geometry behind BubbleUtils on a staggered board: even rows hold 11 cells, odd
 * rows 10, shifted half a cell to the right. Neighbour and candidate lists are compared in order,
 * because the resting-cell search settles ties by that order. Scene positions come from a locator
 * that follows the board container, so those tests move the container and then look at both the
 * answer and the locator. Expected points follow from (60, -54) for cell (0, 0), 96 per column, 48
 * more in an odd row and -84 per row.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "BoardFixture.h"
#include "engine/platform/Log.h"

namespace boardtest {
namespace {

using Empty = BubbleUtils::EmptyTileInfo;

class GeometryTest : public BoardFixture {
protected:
    static std::vector<RC> Pairs(const std::vector<Empty>& list) {
        std::vector<RC> out;
        for (const Empty& e : list)
            out.emplace_back(e.row, e.column);
        return out;
    }
};

// From an even row the cells above and below are at column - 1 and column, from an odd row at
// column and column + 1: (2, 5) touches (1, 4) and (1, 5), while (3, 5) touches (2, 5) and (2, 6).
// The list runs from the row above to the row below, left to right.
TEST_F(GeometryTest, NeighboursOfACellInFixedOrder) {
    Fill(K::Red);
    struct Case {
        int row, column;
        std::vector<RC> expected;
    };
    const std::vector<Case> cases = {
        {1, 0, {{0, 0}, {0, 1}, {1, 1}, {2, 0}, {2, 1}}},
        {0, 0, {{0, 1}, {1, 0}}},
        {0, 10, {{0, 9}, {1, 9}}},
        {1, 9, {{0, 9}, {0, 10}, {1, 8}, {2, 9}, {2, 10}}},
        {2, 5, {{1, 4}, {1, 5}, {2, 4}, {2, 6}, {3, 4}, {3, 5}}},
        {3, 5, {{2, 5}, {2, 6}, {3, 4}, {3, 6}, {4, 5}, {4, 6}}},
        {11, 0, {{10, 0}, {10, 1}, {11, 1}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cells(BubbleUtils::GetNeighbourBubbles(level, c.row, c.column)), c.expected)
            << c.row << "," << c.column;
        EXPECT_EQ(Cells(BubbleUtils::GetNeighbourBubbles(At(c.row, c.column), level)), c.expected);
    }
}

TEST_F(GeometryTest, NeighboursSkipEmptyCells) {
    Put(2, 4, K::Red);
    Put(3, 5, K::Metal);
    Put(1, 5, K::Blue);
    EXPECT_EQ(Cells(BubbleUtils::GetNeighbourBubbles(level, 2, 5)),
              (std::vector<RC>{{1, 5}, {2, 4}, {3, 5}}));
}

// The asked cell leads the list when it is free. Row -1 has to count as odd, with 10 columns: from
// (0, 10) the candidate (-1, 9) is kept and (-1, 10) dropped, and from (0, 0) only (-1, 0) remains
// above.
TEST_F(GeometryTest, FreeCellsAroundACellInCandidateOrder) {
    struct Case {
        int row, column;
        std::vector<RC> expected;
    };
    // Rows outside the grid are offered; only the column is checked, by the row's parity.
    const std::vector<Case> cases = {
        {2, 5, {{2, 5}, {1, 4}, {1, 5}, {2, 4}, {2, 6}, {3, 4}, {3, 5}}},
        {3, 5, {{3, 5}, {2, 5}, {2, 6}, {3, 4}, {3, 6}, {4, 5}, {4, 6}}},
        {0, 0, {{0, 0}, {-1, 0}, {0, 1}, {1, 0}}},
        {0, 10, {{0, 10}, {-1, 9}, {0, 9}, {1, 9}}},
        {11, 3, {{11, 3}, {10, 3}, {10, 4}, {11, 2}, {11, 4}, {12, 3}, {12, 4}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Pairs(BubbleUtils::GetEmptyNeighbours(c.row, c.column, level)), c.expected)
            << c.row << "," << c.column;

    Put(2, 5, K::Red);
    Put(1, 5, K::Red);
    Put(3, 4, K::Red);
    EXPECT_EQ(Pairs(BubbleUtils::GetEmptyNeighbours(2, 5, level)),
              (std::vector<RC>{{1, 4}, {2, 4}, {2, 6}, {3, 5}}));
}

TEST_F(GeometryTest, ScenePositionGoesThroughTheLocator) {
    EXPECT_EQ(BubbleUtils::GetBubbleWorldPos(0, 0), (engine::Vector3{60.f, -54.f, 0.f}));
    EXPECT_EQ(BubbleUtils::GetBubbleWorldPos(1, 0), (engine::Vector3{108.f, -138.f, 0.f}));

    // A moved and scaled board moves the answer with it.
    container->transform().SetAnchoredPosition({100.f, 500.f});
    container->transform().SetLocalScale({0.5f, 0.5f, 1.f});
    // Scale applies to the board point before the offset: 100 + 1020 / 2 = 610 and 500 - 54 / 2 =
    // 473. The locator itself keeps unscaled board units.
    EXPECT_EQ(BubbleUtils::GetBubbleWorldPos(0, 10), (engine::Vector3{100.f + 510.f, 500.f - 27.f, 0.f}));
    EXPECT_EQ(locator->transform().anchoredPosition(), (engine::Vector2{1020.f, -54.f}));

    // Once the board is gone the answer falls back to board units instead of a dead object.
    engine::SceneManager::Instance().Reset();
    EXPECT_EQ(BubbleUtils::GetBubbleWorldPos(0, 10), (engine::Vector3{1020.f, -54.f, 0.f}));
}

TEST_F(GeometryTest, CellPositionMemoAnswersAsTheLocatorAndLeavesItAtTheLastCell) {
    container->transform().SetAnchoredPosition({100.f, 500.f});
    const engine::Vector3 first = BubbleUtils::GetBubbleWorldPos(3, 2);
    const engine::Vector3 second = BubbleUtils::GetBubbleWorldPos(0, 7);
    {
        BubbleUtils::CellPositionMemo memo;
        {
            BubbleUtils::CellPositionMemo nested;
            EXPECT_EQ(BubbleUtils::GetBubbleWorldPos(3, 2), first);
        }
        EXPECT_EQ(BubbleUtils::GetBubbleWorldPos(0, 7), second);
        EXPECT_EQ(BubbleUtils::GetBubbleWorldPos(0, 7), second) << "remembered";
        // Cell (3, 2) was last asked for inside the nested scope, so the outer memo must survive
        // the end of the inner one for this answer to be a remembered one.
        EXPECT_EQ(BubbleUtils::GetBubbleWorldPos(3, 2), first) << "remembered";
    }
    // The last request was answered from the memo; the locator still went there.
    EXPECT_EQ(locator->transform().anchoredPosition(), BubbleUtils::GetBubbleLocalPos(3, 2).xy());

    // Gone with its scope: a moved board is seen again.
    container->transform().SetAnchoredPosition({0.f, 0.f});
    EXPECT_NE(BubbleUtils::GetBubbleWorldPos(3, 2), first);
}

TEST_F(GeometryTest, RestingCellAfterTouchingABubble) {
    Put(2, 5, K::Red);
    struct Case {
        const char* what;
        engine::Vector3 centre;
        RC expected;
    };
    // Centres are in board units, where (2, 5) sits at (540, -222). In the nearer-right case (600,
    // -230), cell (2, 6) at (636, -222) is about 37 away and (3, 5) at (588, -306) about 77.
    const std::vector<Case> cases = {
        // (3, 4) and (3, 5) are both exactly 48 away: the first candidate wins.
        {"tie below", {540.f, -306.f, 0.f}, {3, 4}},
        {"tie above", {540.f, -138.f, 0.f}, {1, 4}},
        {"nearer right", {600.f, -230.f, 0.f}, {2, 6}},
        {"nearer lower right", {560.f, -300.f, 0.f}, {3, 5}},
    };
    for (const Case& c : cases) {
        const auto stay = BubbleUtils::CalculateBubbleShouldStayPos(c.centre, 2, 5, level, false);
        ASSERT_TRUE(stay.has_value()) << c.what;
        EXPECT_EQ(RC(stay->row, stay->column), c.expected) << c.what;
        EXPECT_EQ(stay->pos, BubbleUtils::GetBubbleLocalPos(c.expected.first, c.expected.second)) << c.what;
    }
}

// From (560, 10) the free cell (0, 6) is about 99 away and (0, 4) about 132, so (0, 6) wins once
// row -1 is ruled out.
TEST_F(GeometryTest, RestingCellNeverAboveTheTopWall) {
    BaseBubble* hit = Put(0, 5, K::Red);
    // The cells of row -1 are nearest, but a shot cannot rest there.
    auto stay = BubbleUtils::CalculateBubbleShouldStayPos({560.f, 10.f, 0.f}, 0, 5, level, false);
    ASSERT_TRUE(stay.has_value());
    EXPECT_EQ(RC(stay->row, stay->column), RC(0, 6));

    // Boxed in below the wall: no cell at all, reported, and nothing to shoot at.
    hit->SetBubbleID(7);
    for (RC cell : std::vector<RC>{{0, 4}, {0, 6}, {1, 4}, {1, 5}})
        Put(cell.first, cell.second, K::Blue);
    engine::LogCapture log;
    stay = BubbleUtils::CalculateBubbleShouldStayPos({560.f, 10.f, 0.f}, 0, 5, level, true);
    EXPECT_FALSE(stay.has_value());
    // The two free neighbours are (-1, 4) and (-1, 5); they are counted before the wall rule
    // discards them.
    EXPECT_EQ(log.Count(engine::LogLevel::Debug, "找到2个空邻居"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "查找邻居失败！BubbleID7.空邻居个数：2Row:0Cloumn:5"), 1);
}

// Row 3 lies just past a three-row grid and may still be the answer, so code that stores the shot
// must be ready to add a row.
TEST_F(GeometryTest, RestingCellBelowTheLastRow) {
    Rows(3);
    Put(2, 5, K::Red);
    const auto stay = BubbleUtils::CalculateBubbleShouldStayPos({560.f, -300.f, 0.f}, 2, 5, level, false);
    ASSERT_TRUE(stay.has_value());
    EXPECT_EQ(RC(stay->row, stay->column), RC(3, 5));
    EXPECT_EQ(level.rows, 3) << "the grid grows only when the shot is stored";
}

// This overload takes the nearest free column of row 0. For x = 492, (492 - 60) / 96 = 4.5 goes to
// column 5, the reverse of the touch overload, where the earlier candidate wins a tie. An x past
// the last column ends at 10.
TEST_F(GeometryTest, RestingCellAtTheTopWall) {
    struct Case {
        const char* what;
        float x;
        std::vector<int> occupied;
        int expected;
    };
    // x = 492 lies exactly between columns 4 and 5.
    const std::vector<Case> cases = {
        {"tie takes the later column", 492.f, {}, 5},
        {"occupied cells are passed over", 492.f, {5}, 4},
        {"nearest free", 100.f, {0, 1}, 2},
        {"far right", 2000.f, {}, 10},
    };
    for (const Case& c : cases) {
        Rows(2);
        for (int col : c.occupied)
            Put(0, col, K::Red);
        const auto stay = BubbleUtils::CalculateBubbleShouldStayPos(engine::Vector3{c.x, -20.f, 0.f}, level);
        EXPECT_EQ(RC(stay.row, stay.column), RC(0, c.expected)) << c.what;
        EXPECT_EQ(stay.pos, BubbleUtils::GetBubbleLocalPos(0, c.expected)) << c.what;
    }
    Rows(2);
    for (int col = 0; col < 11; ++col)
        Put(0, col, K::Red);
    // With no free column the answer is (0, 0), not the column nearest to 700, and there is no
    // empty optional to signal it.
    const auto full = BubbleUtils::CalculateBubbleShouldStayPos(engine::Vector3{700.f, -20.f, 0.f}, level);
    EXPECT_EQ(RC(full.row, full.column), RC(0, 0));
    EXPECT_EQ(full.pos, BubbleUtils::GetBubbleLocalPos(0, 0));
}

}  // namespace
}  // namespace boardtest
