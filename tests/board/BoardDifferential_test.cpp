// The group search and the falling check against the plain list-scanning version of the same
// rules, on many random boards of every kind and cover: same rings, same groups, same falling
// lists, element for element and in the same order.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "bench/reference/ReferenceBoard.h"
#include "src/board/BaseBubble.h"
#include "src/board/BubbleLevelInfo.h"
#include "src/board/BubbleUtils.h"

namespace boardtest {
namespace {

namespace Ref = ZemraGame::Games::ReferenceBoard;
using ZemraGame::Games::BaseBubble;
using ZemraGame::Games::BubbleLevelCFG;
using ZemraGame::Games::BubbleLevelInfo;
using ZemraGame::Games::BubbleUtils;
using K = ZemraGame::Games::BubbleBaseType;

// A random board from one seed: size, fill, palette and the share of special kinds and covers
// all vary with the seed, so some boards are sparse and broken, others full and one-coloured.
class RandomBoard {
public:
    explicit RandomBoard(uint32_t seed) : rng_(seed) {
        const int rows = Pick(1, 24);
        const int fillPercent = Pick(35, 100);
        const int colours = Pick(1, 6);
        const int specialPercent = Pick(0, 25);
        const int coverPercent = Pick(0, 50);
        BubbleLevelCFG cfg;
        cfg.bubbleData.assign(static_cast<size_t>(44 * rows), 0);
        level.NewLevel(cfg);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < BubbleLevelInfo::RowSize(r); ++c) {
                if (Pick(1, 100) > fillPercent) continue;
                BaseBubble& b = pieces.emplace_back();
                K kind = static_cast<K>(Pick(1, colours));
                K second = K::None;
                if (Pick(1, 100) <= specialPercent) kind = static_cast<K>(Pick(7, 10));
                if (kind == K::Snipe)
                    second = static_cast<K>(Pick(107, 112));
                else if (Pick(1, 100) <= 15)
                    second = static_cast<K>(Pick(101, 106));
                const K cover = Pick(1, 100) <= coverPercent ? static_cast<K>(Pick(301, 305)) : K::None;
                b.SetSprite(kind, second, K::None, cover);
                b.SetBubbleID(static_cast<int32_t>(pieces.size()));
                b.row = r;
                b.column = c;
                level.SetBubble(r, c, &b);
            }
        }
    }

    int Pick(int low, int high) {
        return low + static_cast<int>(rng_() % static_cast<uint32_t>(high - low + 1));
    }

    BubbleLevelInfo level;
    std::deque<BaseBubble> pieces;

private:
    std::mt19937 rng_;
};

std::string Describe(const std::vector<BaseBubble*>& list) {
    std::string text;
    for (const BaseBubble* b : list)
        text += "(" + std::to_string(b->row) + "," + std::to_string(b->column) + ")";
    return text;
}

// Our answers and the reference's for one landed bubble under one rule; the failure text, built
// only on a mismatch, names the board and the shot.
void ExpectSameGroup(const BubbleLevelInfo& level, BaseBubble* shot, const BubbleUtils::BubbleCheckRule& rule,
                     const std::string& board) {
    const auto ours = BubbleUtils::GetDisappearMatchers(level, shot, rule);
    const std::vector<BaseBubble*> group = ours.group;
    const BubbleUtils::RingMap rings = ours.rings;  // the shared map is overwritten by the next search
    const Ref::Matches ref = Ref::GetDisappearMatchers(level, shot, rule);
    bool same = group == ref.group && rings.size() == ref.rings.size();
    for (const auto& [ring, list] : ref.rings)
        same = same && rings.contains(ring) && rings.at(ring) == list;
    if (same) return;
    std::string text = board + level.ToString() + "shot " + shot->ToString() + "\nours";
    for (const auto& [ring, list] : rings)
        text += " " + std::to_string(ring) + ":" + Describe(list);
    text += "\nref ";
    for (const auto& [ring, list] : ref.rings)
        text += " " + std::to_string(ring) + ":" + Describe(list);
    FAIL() << text;
}

void ExpectSameFalling(const BubbleLevelInfo& level, const std::string& board) {
    const auto anchors = BubbleUtils::GetFirstLineBubble(level);
    ASSERT_EQ(anchors, Ref::GetFirstLineBubble(level)) << board << level.ToString();
    for (BaseBubble* anchor : anchors) {
        const auto walk = BubbleUtils::GetConnectBubble(level, anchor);
        const auto ref = Ref::GetConnectBubble(level, anchor);
        ASSERT_EQ(walk, ref) << board << level.ToString() << "ours " << Describe(walk) << "\nref  "
                             << Describe(ref);
    }
    const auto falling = BubbleUtils::GetFallingBubbles(level);
    const auto ref = Ref::GetFallingBubbles(level);
    ASSERT_EQ(falling, ref) << board << level.ToString() << "ours " << Describe(falling) << "\nref  "
                            << Describe(ref);
}

TEST(BoardDifferentialTest, RandomBoardsGiveTheReferenceAnswers) {
    const BubbleUtils::BubbleCheckRule colour = BubbleUtils::CheckIsMatchBubble;
    const BubbleUtils::BubbleCheckRule mucus = BubbleUtils::CheckMucusCanMatchBubble;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        RandomBoard board(seed);
        const std::string where = "seed " + std::to_string(seed) + "\n";
        ASSERT_EQ(BubbleUtils::GetAllBubbles(board.level), Ref::GetAllBubbles(board.level)) << where;
        ExpectSameFalling(board.level, where);
        if (::testing::Test::HasFatalFailure()) return;
        // Some 40 landing cells spread over the board keep the quadratic reference affordable.
        const auto all = BubbleUtils::GetAllBubbles(board.level);
        const size_t stride = all.size() / 40 + 1;
        for (size_t i = seed % stride; i < all.size(); i += stride) {
            BaseBubble* shot = all[i];
            ExpectSameGroup(board.level, shot, colour, where);
            ExpectSameGroup(board.level, shot, mucus, where + "(mucus rule) ");
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
}

// Boards shaped by play: groups of three or more pop (uncovered members leave, the others lose a
// cover step), then whatever hangs loose drops, and the next shot lands somewhere else.
TEST(BoardDifferentialTest, BoardsShapedByPopsAndFallsStayInStep) {
    for (uint32_t seed = 1000; seed < 1100; ++seed) {
        RandomBoard board(seed);
        BubbleLevelInfo& level = board.level;
        for (int turn = 0; turn < 12; ++turn) {
            const auto all = BubbleUtils::GetAllBubbles(level);
            if (all.empty()) break;
            BaseBubble* shot = all[static_cast<size_t>(board.Pick(0, static_cast<int>(all.size()) - 1))];
            const std::string where = "seed " + std::to_string(seed) + " turn " + std::to_string(turn) + "\n";
            ExpectSameGroup(level, shot, BubbleUtils::CheckIsMatchBubble, where);
            if (::testing::Test::HasFatalFailure()) return;
            const auto group =
                BubbleUtils::GetDisappearMatchers(level, shot, BubbleUtils::CheckIsMatchBubble).group;
            if (group.size() > 2) {
                for (BaseBubble* b : group)
                    if (b->DisappearBuff()) level.SetBubble(b->row, b->column, nullptr);
            } else {
                level.SetBubble(shot->row, shot->column, nullptr);  // a tool took it instead
            }
            ExpectSameFalling(level, where);
            if (::testing::Test::HasFatalFailure()) return;
            for (BaseBubble* b : BubbleUtils::GetFallingBubbles(level))
                level.SetBubble(b->row, b->column, nullptr);
        }
    }
}

// The tool areas of every cell (and of cells just outside the grid) and the spreading of water
// and ice over a few turns without a match.
TEST(BoardDifferentialTest, ToolAreasAndSpreadGiveTheReferenceAnswers) {
    for (uint32_t seed = 2000; seed < 2150; ++seed) {
        RandomBoard board(seed);
        const BubbleLevelInfo& level = board.level;
        const std::string where = "seed " + std::to_string(seed) + "\n" + level.ToString();
        for (int r = -1; r <= level.rows; ++r) {
            ASSERT_EQ(BubbleUtils::GetLineBubble(level, r), Ref::GetLineBubble(level, r))
                << where << "row " << r;
            for (int c = -1; c <= 11; ++c) {
                ASSERT_EQ(BubbleUtils::PreGetBombMatches(level, r, c), Ref::PreGetBombMatches(level, r, c))
                    << where << "bomb at " << r << "," << c;
                ASSERT_EQ(BubbleUtils::PreGetRainBowMatches(level, r, c),
                          Ref::PreGetRainBowMatches(level, r, c))
                    << where << "rainbow at " << r << "," << c;
            }
        }
        for (int turn = 0; turn < 5; ++turn) {
            const Ref::SpreadTargets ref = Ref::GetSpreadTargets(level);
            const auto steps = BubbleUtils::SpreadWaterAndIce(board.level);
            ASSERT_EQ(steps.size(), (ref.hasWater ? 1u : 0u) + (ref.hasIce ? 1u : 0u))
                << where << "turn " << turn;
            size_t next = 0;
            if (ref.hasWater) {
                ASSERT_EQ(steps[next].cover, K::Water);
                ASSERT_EQ(steps[next].sound, 30);
                ASSERT_EQ(steps[next].targets, ref.water) << where << "turn " << turn;
                ++next;
            }
            if (ref.hasIce) {
                ASSERT_EQ(steps[next].cover, K::Ice);
                ASSERT_EQ(steps[next].sound, 12);
                ASSERT_EQ(steps[next].targets, ref.ice) << where << "turn " << turn;
            }
            for (const BaseBubble* b : ref.ice)
                ASSERT_EQ(b->bubbleBaseType4, K::Ice);
            for (const BaseBubble* b : ref.water)
                ASSERT_EQ(b->bubbleBaseType4, Ref::ListContains(ref.ice, b) ? K::Ice : K::Water);
        }
    }
}

}  // namespace
}  // namespace boardtest
