/*
 * Checks which bubbles lose their hold and fall, together with the walks, board lists and
 * predicates behind that answer. Row 0 holds the board up: one anchor is taken per run of
 * neighbours there, the connected pieces are found from the anchors, and what is not reached is
 * loose. Result order is part of the contract, depth-first for a connection walk and row by row
 * for falling pieces. The last test repeats the walks on a board of 5000 rows.
 */
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "BoardFixture.h"

namespace boardtest {
namespace {

using FallingTest = BoardFixture;

TEST_F(FallingTest, OneAnchorPerRunOfRowZero) {
    struct Case {
        std::vector<int> columns;
        std::vector<int> anchors;
    };
    // An anchor is the first bubble of a run of adjacent columns: 4, 5 and 6 yield just 4. One per
    // run is enough, since a walk from it reaches the others sideways.
    for (const Case& c : std::vector<Case>{{{0, 1, 2, 5}, {0, 5}},
                                           {{}, {}},
                                           {{3}, {3}},
                                           {{0, 2, 4, 5, 6, 10}, {0, 2, 4, 10}},
                                           {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0}}}) {
        Rows(3);
        for (int col : c.columns)
            Put(0, col, K::Red);
        Put(1, 3, K::Blue);  // lower rows never anchor
        std::vector<RC> expected;
        for (int col : c.anchors)
            expected.emplace_back(0, col);
        EXPECT_EQ(Cells(BubbleUtils::GetFirstLineBubble(level)), expected);
    }
}

TEST_F(FallingTest, EmptyBoardHasNothingToFall) {
    EXPECT_TRUE(BubbleUtils::GetFirstLineBubble(level).empty());
    EXPECT_TRUE(BubbleUtils::GetFallingBubbles(level).empty());
    // With no rows at all there is no row 0 to look at, and the answer must still be an empty
    // list.
    Rows(0);
    EXPECT_TRUE(BubbleUtils::GetFallingBubbles(level).empty());
}

TEST_F(FallingTest, DiamondHangingFromMetalFallsWhenTheMetalGoes) {
    Put(0, 4, K::Red, K::Ice);
    Put(1, 4, K::Metal);
    Put(2, 5, K::Diamond, K::Lock);
    EXPECT_TRUE(BubbleUtils::GetFallingBubbles(level).empty()) << "every kind and cover holds";
    // The metal was the only link between (0, 4) and (2, 5), so the diamond falls although it is
    // locked.
    Clear(1, 4);
    EXPECT_EQ(Cells(BubbleUtils::GetFallingBubbles(level)), (std::vector<RC>{{2, 5}}));
}

TEST_F(FallingTest, LooseBubblesInRowMajorOrder) {
    Put(0, 0, K::Red);
    Put(1, 0, K::Red);
    // An island two rows below the held part, and a second one further down.
    for (RC cell : std::vector<RC>{{4, 3}, {3, 4}, {3, 3}, {4, 2}, {8, 9}, {7, 9}, {8, 10}})
        Put(cell.first, cell.second, K::Blue);
    EXPECT_EQ(Cells(BubbleUtils::GetFallingBubbles(level)),
              (std::vector<RC>{{3, 3}, {3, 4}, {4, 2}, {4, 3}, {7, 9}, {8, 9}, {8, 10}}));
}

TEST_F(FallingTest, HeldThroughAnyAnchorOfRowZero) {
    Put(0, 0, K::Red);
    // This second anchor holds (1, 9) and through it (2, 9); a walk from (0, 0) alone would report
    // both as loose.
    Put(0, 10, K::Red);
    Put(1, 9, K::Red);
    Put(2, 9, K::Red);
    Put(5, 5, K::Red);
    EXPECT_EQ(Cells(BubbleUtils::GetFallingBubbles(level)), (std::vector<RC>{{5, 5}}));
}

TEST_F(FallingTest, ConnectionWalkIsDepthFirstInNeighbourOrder) {
    // From (0, 0) a breadth-first walk would reach (1, 0) before (0, 2).
    for (RC cell : std::vector<RC>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0}, {1, 2}, {2, 1}})
        Put(cell.first, cell.second, K::Green);
    Put(6, 6, K::Green);  // not connected
    // The row above is tried first, then the same row, then the row below. The walk runs along row
    // 0 to (0, 2) and down to (1, 2), then backs up to (0, 1) and goes on through (1, 0).
    EXPECT_EQ(Cells(BubbleUtils::GetConnectBubble(level, At(0, 0))),
              (std::vector<RC>{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 0}, {2, 0}, {2, 1}}));
    // Starting from (2, 1), the upper neighbour (1, 0) comes before the left one, so (2, 0) is
    // reached last.
    EXPECT_EQ(Cells(BubbleUtils::GetConnectBubble(level, At(2, 1))),
              (std::vector<RC>{{2, 1}, {1, 0}, {0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 0}}));
}

TEST_F(FallingTest, ExclusiveKeepsTheOrderOfWhatIsLeft) {
    Fill(K::Red);
    std::vector<BaseBubble*> all = BubbleUtils::GetAllBubbles(level);
    std::vector<BaseBubble*> arr = {all[5], all[1], all[9], all[3], all[7]};
    // The first list is edited in place. all[2] is not in it and is simply ignored.
    BubbleUtils::Exclusive(arr, {all[9], all[2], all[5]});
    EXPECT_EQ(arr, (std::vector<BaseBubble*>{all[1], all[3], all[7]}));
}

TEST_F(FallingTest, BoardListsByRowRange) {
    Rows(14);
    for (int r = 0; r < 13; ++r)
        Put(r, r % 10, K::Red);
    // Row 12 now holds two bubbles, at columns 0 and 2, which makes 14 on the board and 11 in rows
    // 3 to 12. The empty row 13 does not shift that range.
    Put(12, 0, K::Blue);
    EXPECT_EQ(BubbleUtils::GetAllBubbles(level).size(), 14u);
    EXPECT_EQ(BubbleUtils::GetAllReduceBubble(level).size(), 14u);
    const std::vector<RC> bottom = Cells(BubbleUtils::GetBottomBubble(level));
    ASSERT_EQ(bottom.size(), 11u) << "the last 10 occupied rows: 3 to 12";
    EXPECT_EQ(bottom.front(), RC(3, 3));
    EXPECT_EQ(bottom[9], RC(12, 0));
    EXPECT_EQ(bottom.back(), RC(12, 2));

    Rows(14);
    // With fewer than 10 rows in use the range begins at row 0, and the gap in row 1 does no harm.
    Put(0, 1, K::Red);
    Put(2, 1, K::Red);
    EXPECT_EQ(Cells(BubbleUtils::GetBottomBubble(level)), (std::vector<RC>{{0, 1}, {2, 1}}));
}

TEST(BubblePredicateTest, ScoredAndCountedKinds) {
    struct Case {
        K kind, cover;
        bool leavesWhenPopped, countsDown;
    };
    // The two predicates differ on covers and special kinds. A lock or ice stops a red from
    // leaving at once, yet it still counts towards the goal; Metal, BlackHole and Snipe are the
    // reverse.
    for (const Case& c : std::vector<Case>{{K::Red, K::None, true, true},
                                           {K::Cyan, K::None, true, true},
                                           {K::Red, K::Lock, false, true},
                                           {K::Red, K::Ice, false, true},
                                           {K::Metal, K::None, true, false},
                                           {K::BlackHole, K::None, true, false},
                                           {K::Snipe, K::None, true, false},
                                           {K::Diamond, K::None, false, false},
                                           {K::None, K::None, false, false}}) {
        BaseBubble b;
        b.SetSprite(c.kind, K::None, K::None, c.cover);
        EXPECT_EQ(BubbleUtils::GetBubbleIsCanOnceDisappear(&b), c.leavesWhenPopped)
            << static_cast<int>(c.kind);
        EXPECT_EQ(BubbleUtils::IsCanReduceCountBubble(&b), c.countsDown) << static_cast<int>(c.kind);
    }
}

// A full board of thousands of rows: the depth-first walk snakes through every cell (row 0 left to
// right, row 1 right to left, ...), so a walk on the call stack would go as deep as the board is big.
class TallBoardTest : public BoardFixture {
protected:
    static constexpr int kRows = 5000;
    void SetUp() override {
        // The base set-up must run first, because Rows and SetBubble work on the level it
        // prepares.
        BoardFixture::SetUp();
        Rows(kRows);
        // Bare records, no scene objects: tens of thousands of them stay cheap.
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < BubbleLevelInfo::RowSize(r); ++c) {
                BaseBubble& b = pieces.emplace_back();
                b.SetSprite(K::Red, K::None, K::None, K::None);
                // The position is written by hand, since these pieces skip Put and the checks
                // below read row and column from the piece.
                b.row = r;
                b.column = c;
                level.SetBubble(r, c, &b);
            }
        }
    }
    // The grid keeps raw pointers to these records, so they may not move. A deque leaves its
    // elements in place when it grows at the end, whereas a vector would relocate them.
    std::deque<BaseBubble> pieces;
};

TEST_F(TallBoardTest, WalksDoNotRunOutOfStack) {
    const auto connected = BubbleUtils::GetConnectBubble(level, At(0, 0));
    ASSERT_EQ(connected.size(), pieces.size());
    size_t i = 0;
    for (int r = 0; r < kRows; ++r) {
        const int n = BubbleLevelInfo::RowSize(r);
        for (int k = 0; k < n; ++k, ++i) {
            // Odd rows are walked from right to left, so with n = 10 the first step k = 0 is
            // column 9.
            const int c = (r & 1) ? n - 1 - k : k;
            ASSERT_EQ(RC(connected[i]->row, connected[i]->column), RC(r, c)) << i;
        }
    }
    EXPECT_TRUE(BubbleUtils::GetFallingBubbles(level).empty());

    // The same test for the match search, started from the bottom row. The whole board is one
    // colour, so the group must hold each piece.
    const auto result =
        BubbleUtils::GetDisappearMatchers(level, At(kRows - 1, 0), BubbleUtils::CheckIsMatchBubble);
    EXPECT_EQ(result.group.size(), pieces.size());
    // The search records one last ring that found nothing new, which is how it ends.
    EXPECT_EQ(result.rings.rbegin()->second.size(), 0u);

    // Emptying one row in the middle cuts off the part below it.
    for (int c = 0; c < BubbleLevelInfo::RowSize(2500); ++c)
        Clear(2500, c);
    const auto falling = BubbleUtils::GetFallingBubbles(level);
    // Of these 2499 rows 1250 are odd: 1249 pairs of 21 cells plus one more odd row of 10 make
    // 26239.
    ASSERT_EQ(falling.size(), static_cast<size_t>(2499 / 2 * 21 + 10));  // rows 2501 to 4999
    EXPECT_EQ(RC(falling.front()->row, falling.front()->column), RC(2501, 0));
    EXPECT_EQ(RC(falling.back()->row, falling.back()->column), RC(4999, 9));
}

}  // namespace
}  // namespace boardtest
