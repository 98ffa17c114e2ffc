/*
 * Checks which cells the bomb, thunder and rainbow shots take, and how water and ice covers spread
 * at the end of the sequence. The match functions return pieces in a fixed order that the expected
 * lists spell out, and the PreGet variants answer for a bare cell without listing that cell.
 * Scoring and removal are separate passes over such a list, and their order changes the result.
 * Spreading writes covers straight into the board's pieces and also returns the steps, with their
 * sound and targets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardFixture.h"
#include "src/board/BubbleRule.h"

namespace boardtest {
namespace {

using AreaTest = BoardFixture;
using ZemraGame::Games::BubbleRule;
using ZemraGame::Games::ShootType;

TEST_F(AreaTest, BombAreaOfEighteenInBlastOrder) {
    Fill(K::Red);
    struct Case {
        int row, column;
        std::vector<RC> expected;
    };
    // The order is the cell's own row (two left, two right), then one row up, two rows up, one row
    // down and two rows down. Adjacent rows give four cells, from column - 2 on even rows and
    // column - 1 on odd ones; rows two away give three around the same column. That is 4 + 4 + 3 +
    // 4 + 3 = 18. Cells off the board are dropped without disturbing the order: (1, 9) keeps 10,
    // since (3, 10) does not exist on an odd row.
    const std::vector<Case> cases = {
        {4,
         5,
         {{4, 4},
          {4, 3},
          {4, 6},
          {4, 7},
          {3, 3},
          {3, 4},
          {3, 5},
          {3, 6},
          {2, 4},
          {2, 5},
          {2, 6},
          {5, 3},
          {5, 4},
          {5, 5},
          {5, 6},
          {6, 4},
          {6, 5},
          {6, 6}}},
        {5,
         5,
         {{5, 4},
          {5, 3},
          {5, 6},
          {5, 7},
          {4, 4},
          {4, 5},
          {4, 6},
          {4, 7},
          {3, 4},
          {3, 5},
          {3, 6},
          {6, 4},
          {6, 5},
          {6, 6},
          {6, 7},
          {7, 4},
          {7, 5},
          {7, 6}}},
        {0, 0, {{0, 1}, {0, 2}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}},
        {1, 9, {{1, 8}, {1, 7}, {0, 8}, {0, 9}, {0, 10}, {2, 8}, {2, 9}, {2, 10}, {3, 8}, {3, 9}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cells(BubbleUtils::PreGetBombMatches(level, c.row, c.column)), c.expected)
            << c.row << "," << c.column;
}

TEST_F(AreaTest, BombSkipsIcedBubblesAndLeadsWithItself) {
    BaseBubble* bomb = Put(4, 5, K::None);
    Put(4, 4, K::Diamond);
    // A lock does not protect a bubble from the blast; only the two iced ones, (3, 4) and (5, 5),
    // are left out.
    Put(4, 6, K::Red, K::Lock);
    Put(3, 4, K::Blue, K::Ice);
    Put(5, 5, K::Green, K::Ice);
    Put(6, 6, K::Metal);
    Put(7, 5, K::Red);  // three rows away
    EXPECT_EQ(Cells(BubbleUtils::GetBombMatches(level, bomb)),
              (std::vector<RC>{{4, 5}, {4, 4}, {4, 6}, {6, 6}}));

    // Rows starts again from an empty board, so the bomb must be placed and its pointer fetched
    // anew. With nothing around it, the list still holds the bomb itself.
    Rows(12);
    bomb = Put(4, 5, K::None);
    EXPECT_EQ(BubbleUtils::GetBombMatches(level, bomb), std::vector<BaseBubble*>{bomb});
}

TEST_F(AreaTest, ThunderTakesTheRowWithoutIceAndLeadsWithItself) {
    // These go to columns 1 to 7, which puts the ice at column 4, the one cell missing from the
    // results.
    const std::vector<K> covers = {K::None, K::Lock, K::None, K::Ice, K::None, K::Lock, K::None};
    for (int c = 0; c < static_cast<int>(covers.size()); ++c)
        Put(3, c + 1, K::Yellow, covers[static_cast<size_t>(c)]);
    BaseBubble* thunder = Put(3, 9, K::None);
    Put(2, 9, K::Red);
    Put(4, 9, K::Red);
    EXPECT_EQ(Cells(BubbleUtils::GetThunderMatches(level, thunder)),
              (std::vector<RC>{{3, 9}, {3, 1}, {3, 2}, {3, 3}, {3, 5}, {3, 6}, {3, 7}}));
    // Asked for (3, 0), the preview lists the thunder at (3, 9) like any other piece of the row,
    // in column order.
    EXPECT_EQ(Cells(BubbleUtils::PreGetThunderMatches(level, 3, 0)),
              (std::vector<RC>{{3, 1}, {3, 2}, {3, 3}, {3, 5}, {3, 6}, {3, 7}, {3, 9}}))
        << "the preview ignores the column";
}

// The tool treatment of the blast, then the score rule of each tool on the same list.
TEST_F(AreaTest, ThunderScoresAfterItsBlastBombBefore) {
    // The locks land on columns 2 and 5.
    const std::vector<K> covers = {K::None, K::Lock, K::None, K::None, K::Lock, K::None};
    for (int c = 0; c < 6; ++c)
        Put(3, c + 1, K::Red, covers[static_cast<size_t>(c)]);
    BaseBubble* thunder = Put(3, 8, K::None);
    const auto list = BubbleUtils::GetThunderMatches(level, thunder);
    ASSERT_EQ(list.size(), 7u);
    // Index 0 is the thunder itself, so both loops start at 1. This pass pops the four bare
    // bubbles and only strips the lock from the other two.
    int destroyed = 0;
    for (size_t i = 1; i < list.size(); ++i)
        destroyed += list[i]->DisappearBuff() ? 1 : 0;
    EXPECT_EQ(destroyed, 4);
    EXPECT_EQ(At(3, 2)->bubbleBaseType4, K::None);
    EXPECT_EQ(At(3, 5)->bubbleBaseType4, K::None);
    // Counted after the blast, the two unlocked bubbles qualify as well, so 6 are scored and give
    // 290. Counting before it would find just 4.
    int scored = 0;
    for (size_t i = 1; i < list.size(); ++i)
        scored += BubbleUtils::GetBubbleIsCanOnceDisappear(list[i]) ? 1 : 0;
    EXPECT_EQ(BubbleRule::GetDisappearBubbleScore(ShootType::Thunder, scored), 290);

    Rows(12);
    BaseBubble* bomb = Put(4, 5, K::None);
    Put(4, 4, K::Diamond);
    Put(4, 6, K::Red, K::Lock);
    Put(3, 4, K::Blue, K::Ice);
    Put(5, 5, K::Green);
    const auto area = BubbleUtils::GetBombMatches(level, bomb);
    // The bomb is counted before its blast: the diamond never qualifies and the locked red does
    // not yet, which leaves the green.
    scored = 0;
    for (size_t i = 1; i < area.size(); ++i)
        scored += BubbleUtils::GetBubbleIsCanOnceDisappear(area[i]) ? 1 : 0;
    EXPECT_EQ(scored, 1) << "only the uncovered green";
    std::vector<bool> leaves;
    for (size_t i = 1; i < area.size(); ++i)
        leaves.push_back(area[i]->DisappearBuff());
    EXPECT_EQ(leaves, (std::vector<bool>{false, false, true})) << "diamond stays, lock goes, green leaves";
    // The iced bubble was never in the area, so the blast leaves its cover in place.
    EXPECT_EQ(At(3, 4)->bubbleBaseType4, K::Ice);
}

TEST(RainbowColourTest, ColoursAddedInColourOrderWithTheirPartners) {
    struct Case {
        std::vector<std::pair<K, K>> neighbours;  // kind, second layer
        std::vector<K> expected;
    };
    // A second layer counts like a main colour: Blue over D_Red adds both pairs, and Red comes
    // first although Blue is the outer kind. Special kinds add nothing themselves, yet the D_Green
    // under the Metal does, while S_Red does not.
    const std::vector<Case> cases = {
        {{{K::Blue, K::None}}, {K::Blue, K::D_Blue}},
        {{{K::Blue, K::D_Red}}, {K::Red, K::D_Red, K::Blue, K::D_Blue}},
        {{{K::Cyan, K::None}, {K::Yellow, K::D_Cyan}}, {K::Cyan, K::D_Cyan, K::Yellow, K::D_Yellow}},
        {{{K::Metal, K::D_Green}, {K::Snipe, K::S_Red}, {K::Diamond, K::None}}, {K::Green, K::D_Green}},
        {{{K::Red, K::None}, {K::Red, K::None}}, {K::Red, K::D_Red}},
    };
    for (const Case& c : cases) {
        // The list is carried from one neighbour to the next. Each call appends only colours that
        // are not yet in it, so two red neighbours give one pair.
        std::vector<K> set;
        for (auto [kind, second] : c.neighbours) {
            BaseBubble b;
            b.SetSprite(kind, second, K::None, K::None);
            BubbleUtils::TryDecorateRainBowTypeList(set, &b);
        }
        EXPECT_EQ(set, c.expected);
    }
}

TEST_F(AreaTest, RainbowTakesMatchingColoursOfTheLowerBoard) {
    Rows(14);
    Put(0, 0, K::Red);  // above the last 10 occupied rows
    // The metal in column 9 keeps rows 1 to 12 occupied, so the last 10 occupied rows are 3 to 12
    // and the red in row 0 stays out of reach.
    for (int r = 1; r < 13; ++r)
        Put(r, 9, K::Metal);
    BaseBubble* rainbow = Put(12, 5, K::None);
    // The touching bubbles (12, 4) and (11, 5) make Red and Blue the wanted colours. A bubble
    // matches by its kind or its second layer, so the Diamond over D_Blue is taken, and locks do
    // not prevent a match, but the iced red at (5, 1) is passed over.
    Put(12, 4, K::Red);
    Put(11, 5, K::Blue, K::Lock);
    Put(11, 6, K::Yellow);  // odd row 11: not next to (12, 5)
    Put(4, 0, K::Green, K::None, K::D_Red);
    Put(5, 1, K::Red, K::Ice);
    Put(6, 2, K::Yellow, K::None, K::D_Blue);
    Put(7, 3, K::Cyan, K::Mucus);
    Put(8, 4, K::Diamond, K::None, K::D_Blue);
    Put(9, 5, K::Blue, K::DoubleLock);
    // The list is in row order, so the rainbow stands at its own place, here last, and not first
    // as with bomb and thunder.
    EXPECT_EQ(Cells(BubbleUtils::GetRainBowMatches(level, rainbow)),
              (std::vector<RC>{{4, 0}, {6, 2}, {8, 4}, {9, 5}, {11, 5}, {12, 4}, {12, 5}}));
    EXPECT_EQ(BubbleUtils::PreGetRainBowMatches(level, 12, 5).size(), 6u);
}

TEST_F(AreaTest, RainbowTouchingOnlySpecialKindsTakesNothing) {
    BaseBubble* rainbow = Put(3, 3, K::None);
    Put(3, 2, K::Metal);
    Put(3, 4, K::Snipe, K::None, K::S_Red);
    // Red must not be picked up through the S_Red layer of the Snipe, so this bubble stays.
    Put(6, 6, K::Red);
    EXPECT_EQ(BubbleUtils::GetRainBowMatches(level, rainbow), std::vector<BaseBubble*>{rainbow});
}

TEST_F(AreaTest, CellDistanceCountsRowsAndColumns) {
    BaseBubble* a = Put(2, 3, K::Red);
    BaseBubble* b = Put(5, 1, K::Red);
    // The distance is the row difference plus the column difference, 3 + 2 = 5. It is not the
    // number of steps between touching cells: (5, 1), (4, 2), (3, 2), (2, 3) takes 3.
    EXPECT_EQ(BubbleUtils::GetBubbleDistance(a, b), 5);
    EXPECT_EQ(BubbleUtils::GetBubbleDistance(b, a), 5);
    EXPECT_EQ(BubbleUtils::GetBubbleDistance(a, a), 0);
}

// One row of the priority table: each case removes one more of the preferred neighbours, so the
// next in line must be chosen.
struct SpreadCase {
    const char* what;
    std::vector<RC> missing;  // cells around the source left empty or made ineligible
    RC expected;
};

class SpreadOrderTest : public BoardFixture, public ::testing::WithParamInterface<SpreadCase> {};

// A water source at (3, 5) (odd row): left (3,4), right (3,6), upper (2,5) (2,6), lower (4,5) (4,6).
TEST_P(SpreadOrderTest, FirstEligibleNeighbourTakesTheCover) {
    const SpreadCase& c = GetParam();
    Rows(8);
    Put(3, 5, K::Blue, K::Water);
    for (RC cell : std::vector<RC>{{3, 4}, {3, 6}, {2, 5}, {2, 6}, {4, 5}, {4, 6}}) {
        bool skip = false;
        for (RC m : c.missing)
            skip = skip || m == cell;
        // The neighbours are locked on purpose: a lock does not keep water from spreading.
        if (!skip) Put(cell.first, cell.second, K::Red, K::Lock);
    }
    Put(7, 0, K::Green);
    const auto steps = BubbleUtils::SpreadWaterAndIce(level);
    // With no ice on the board there is one step only, not an empty second one.
    ASSERT_EQ(steps.size(), 1u) << c.what;
    EXPECT_EQ(steps[0].sound, 30);
    EXPECT_EQ(steps[0].cover, K::Water);
    EXPECT_EQ(Cells(steps[0].targets), std::vector<RC>{c.expected}) << c.what;
    EXPECT_EQ(At(c.expected.first, c.expected.second)->bubbleBaseType4, K::Water) << "replaces the lock";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpreadOrderTest,
    ::testing::Values(SpreadCase{"left first", {}, {3, 4}}, SpreadCase{"then right", {{3, 4}}, {3, 6}},
                      SpreadCase{"then upper left", {{3, 4}, {3, 6}}, {2, 5}},
                      SpreadCase{"then upper right", {{3, 4}, {3, 6}, {2, 5}}, {2, 6}},
                      SpreadCase{"then lower left", {{3, 4}, {3, 6}, {2, 5}, {2, 6}}, {4, 5}},
                      SpreadCase{"lower right last", {{3, 4}, {3, 6}, {2, 5}, {2, 6}, {4, 5}}, {4, 6}}));

TEST_F(AreaTest, SpreadSkipsSourcesSpecialKindsAndTheUpperBoard) {
    Rows(14);
    Put(12, 0, K::Red);           // the lower board is rows 3 to 12
    Put(0, 0, K::Red, K::Water);  // above it: no source ...
    Put(0, 1, K::Red);            // ... and no target
    // (6, 4) takes (6, 3) on its left. (6, 5) finds water on its left and metal on its right, and
    // (5, 4) is empty, so it goes on to (5, 5).
    Put(6, 4, K::Red, K::Water);  // sources side by side never cover each other
    Put(6, 5, K::Red, K::Water);
    Put(6, 3, K::Yellow);
    Put(6, 6, K::Metal);  // not a colour
    Put(5, 5, K::Blue);
    Put(7, 5, K::Green, K::Water);  // two sources may pick the same bubble
    Put(7, 7, K::Green, K::Water);
    Put(7, 6, K::Red);
    Put(7, 8, K::Cyan, K::Ice);
    Put(7, 9, K::Red);

    const auto steps = BubbleUtils::SpreadWaterAndIce(level);
    ASSERT_EQ(steps.size(), 2u);
    // Targets follow the row order of their sources. (7, 6) appears twice because sources choose
    // before any cover is applied; had (7, 5) covered it at once, (7, 7) would have had to skip
    // it.
    EXPECT_EQ(Cells(steps[0].targets), (std::vector<RC>{{6, 3}, {5, 5}, {7, 6}, {7, 6}}));
    EXPECT_EQ(Cells(steps[1].targets), (std::vector<RC>{{7, 9}}));
    EXPECT_EQ(At(0, 1)->bubbleBaseType4, K::None);
    EXPECT_EQ(At(7, 6)->bubbleBaseType4, K::Water);
}

TEST_F(AreaTest, WaterAndIceEachSpreadTheirOwnCover) {
    Put(2, 2, K::Red, K::Water);
    Put(2, 6, K::Red, K::Ice);
    // Both sources have a bubble on each side, so each takes the left one and columns 3 and 7 stay
    // bare.
    for (int c : {1, 3, 5, 7})
        Put(2, c, K::Purple);
    const auto steps = BubbleUtils::SpreadWaterAndIce(level);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].cover, K::Water);
    EXPECT_EQ(steps[0].sound, 30);
    EXPECT_EQ(Cells(steps[0].targets), (std::vector<RC>{{2, 1}}));
    EXPECT_EQ(steps[1].cover, K::Ice);
    EXPECT_EQ(steps[1].sound, 12);
    EXPECT_EQ(Cells(steps[1].targets), (std::vector<RC>{{2, 5}}));
    EXPECT_EQ(At(2, 1)->bubbleBaseType4, K::Water);
    EXPECT_EQ(At(2, 5)->bubbleBaseType4, K::Ice);
    EXPECT_EQ(At(2, 3)->bubbleBaseType4, K::None);
    EXPECT_EQ(At(2, 7)->bubbleBaseType4, K::None);

    // Both kinds pick the same bubble: the ice comes second and stays.
    Rows(12);
    // The ice skips bubbles that already carry water, so its choice of (4, 3) shows that both
    // target lists are made before the first cover is laid.
    Put(4, 2, K::Red, K::Water);
    Put(4, 3, K::Green);
    Put(4, 4, K::Red, K::Ice);
    const auto both = BubbleUtils::SpreadWaterAndIce(level);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(Cells(both[0].targets), (std::vector<RC>{{4, 3}}));
    EXPECT_EQ(Cells(both[1].targets), (std::vector<RC>{{4, 3}}));
    EXPECT_EQ(At(4, 3)->bubbleBaseType4, K::Ice);
}

TEST_F(AreaTest, NoSourcesNoSpread) {
    // A lock is a cover too, but it is not a source.
    Put(2, 2, K::Red, K::Lock);
    Put(2, 3, K::Red);
    EXPECT_TRUE(BubbleUtils::SpreadWaterAndIce(level).empty());
    EXPECT_EQ(At(2, 3)->bubbleBaseType4, K::None);
}

// The on-screen piece redraws in its override; the rules must go through it.
class RedrawingPiece : public engine::Cloneable<RedrawingPiece, BaseBubble> {
public:
    void SpreadBubble(K type) override {
        // The base call must come first, because the line after it reads the cover that this call
        // has just set.
        BaseBubble::SpreadBubble(type);
        redrawnWith = bubbleBaseType4;
    }
    K redrawnWith = K::None;
};

TEST_F(AreaTest, SpreadGoesThroughThePieceOverride) {
    Put(2, 2, K::Red, K::Ice);
    // (2, 1) is the left neighbour of the ice and therefore its first choice.
    auto* target = Put<RedrawingPiece>(2, 1, K::Blue);
    BubbleUtils::SpreadWaterAndIce(level);
    EXPECT_EQ(target->redrawnWith, K::Ice);
}

}  // namespace
}  // namespace boardtest
