// Shot resolution on full random boards of 10 to 1000 rows: the group search of a landed bubble
// and the falling check, the real rules next to the plain list-scanning reference.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <random>

#include "reference/ReferenceBoard.h"
#include "src/board/BaseBubble.h"
#include "src/board/BubbleLevelInfo.h"
#include "src/board/BubbleUtils.h"

namespace {

using ZemraGame::Games::BaseBubble;
using ZemraGame::Games::BubbleLevelCFG;
using ZemraGame::Games::BubbleLevelInfo;
using ZemraGame::Games::BubbleUtils;
using K = ZemraGame::Games::BubbleBaseType;
namespace Ref = ZemraGame::Games::ReferenceBoard;

// Every cell filled. `colours` 1 makes the whole board one group (the worst case of the search);
// otherwise kinds, second colours and covers are mixed as in the later levels.
struct FullBoard {
    // The seed comes from the arguments alone, so the Ours and Reference runs of one size play on
    // the same board: 10 rows with 6 colours seed the generator with 76.
    FullBoard(int rows, int colours) {
        std::mt19937 rng(static_cast<uint32_t>(rows * 7 + colours));
        // Both ends are included: pick(1, 6) spans 6 values, and the remainder 0 to 5 is added to
        // 1.
        auto pick = [&](int low, int high) {
            return low + static_cast<int>(rng() % static_cast<uint32_t>(high - low + 1));
        };
        BubbleLevelCFG cfg;
        cfg.bubbleData.assign(static_cast<size_t>(44 * rows), 0);
        level.NewLevel(cfg);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < BubbleLevelInfo::RowSize(r); ++c) {
                BaseBubble& b = pieces.emplace_back();
                K kind = static_cast<K>(pick(1, colours));
                K second = K::None;
                K cover = K::None;
                if (colours > 1) {
                    if (pick(1, 100) <= 8) kind = static_cast<K>(pick(7, 10));
                    // This comes after the replacement above because it needs the final kind: a
                    // Snipe takes a second colour from its own range every time, other kinds only
                    // in about 10 of 100 cases.
                    if (kind == K::Snipe)
                        second = static_cast<K>(pick(107, 112));
                    else if (pick(1, 100) <= 10)
                        second = static_cast<K>(pick(101, 106));
                    if (pick(1, 100) <= 15) cover = static_cast<K>(pick(301, 305));
                }
                b.SetSprite(kind, second, K::None, cover);
                // The piece must know its own cell as well as stand in the grid, since the
                // reference search finds neighbours from these two fields.
                b.row = r;
                b.column = c;
                level.SetBubble(r, c, &b);
            }
        }
        // The shot lands in the middle of the bottom row, where shots land.
        shot = level.GetTileBubble(rows - 1, 5);
        // Overwrites the random piece, so the search starts from a plain red bubble without second
        // colour or cover. Column 5 exists in both the 11-cell and the 10-cell rows.
        shot->SetSprite(K::Red, K::None, K::None, K::None);
    }
    BubbleLevelInfo level;
    // The level holds pointers into this container. A deque leaves its elements in place as
    // emplace_back adds more, where a growing vector would move them and leave the grid dangling.
    std::deque<BaseBubble> pieces;
    BaseBubble* shot = nullptr;
};

const BubbleUtils::BubbleCheckRule kRule = BubbleUtils::CheckIsMatchBubble;

// The board is built before the timed loop, so only the search and the making and freeing of its
// result lists are measured.
template <bool kOurs, int kColours>
void GetDisappearMatchers(benchmark::State& state) {
    FullBoard board(static_cast<int>(state.range(0)), kColours);
    size_t group = 0;
    for (auto _ : state) {
        if constexpr (kOurs) {
            auto result = BubbleUtils::GetDisappearMatchers(board.level, board.shot, kRule);
            group = result.group.size();
            benchmark::DoNotOptimize(result.group.data());
        } else {
            auto result = Ref::GetDisappearMatchers(board.level, board.shot, kRule);
            group = result.group.size();
            benchmark::DoNotOptimize(result.group.data());
        }
    }
    state.counters["group"] = static_cast<double>(group);
    // Growth is fitted against the number of pieces, not rows: 10 rows give 5 * 11 + 5 * 10 = 105.
    state.SetComplexityN(static_cast<int64_t>(board.pieces.size()));
}

// `loose`: the middle row is emptied, so the lower half of the board falls.
template <bool kOurs, bool kLoose>
void GetFallingBubbles(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    FullBoard board(rows, 6);
    // Only the grid cells are cleared; the pieces stay in the deque and still count in the
    // complexity size. With 10 rows, row 5 is emptied and rows 6 to 9 fall, 11 + 10 + 11 + 10 = 42
    // pieces.
    if (kLoose)
        for (int c = 0; c < BubbleLevelInfo::RowSize(rows / 2); ++c)
            board.level.SetBubble(rows / 2, c, nullptr);
    size_t falling = 0;
    for (auto _ : state) {
        auto list = kOurs ? BubbleUtils::GetFallingBubbles(board.level) : Ref::GetFallingBubbles(board.level);
        falling = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["falling"] = static_cast<double>(falling);
    state.SetComplexityN(static_cast<int64_t>(board.pieces.size()));
}

void Rows(benchmark::internal::Benchmark* b) {
    b->Arg(10)->Arg(40)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond)->Complexity();
}

}  // namespace

BENCHMARK_TEMPLATE(GetDisappearMatchers, true, 6)->Name("GetDisappearMatchers/mixed/Ours")->Apply(Rows);
BENCHMARK_TEMPLATE(GetDisappearMatchers, false, 6)->Name("GetDisappearMatchers/mixed/Reference")->Apply(Rows);
BENCHMARK_TEMPLATE(GetDisappearMatchers, true, 1)->Name("GetDisappearMatchers/oneColour/Ours")->Apply(Rows);
BENCHMARK_TEMPLATE(GetDisappearMatchers, false, 1)
    ->Name("GetDisappearMatchers/oneColour/Reference")
    ->Apply(Rows);
// On a full board each piece is linked to the top row, so the falling counter is 0 here and the
// time is that of the walk over all the held pieces.
BENCHMARK_TEMPLATE(GetFallingBubbles, true, false)->Name("GetFallingBubbles/allHeld/Ours")->Apply(Rows);
BENCHMARK_TEMPLATE(GetFallingBubbles, false, false)->Name("GetFallingBubbles/allHeld/Reference")->Apply(Rows);
BENCHMARK_TEMPLATE(GetFallingBubbles, true, true)->Name("GetFallingBubbles/halfLoose/Ours")->Apply(Rows);
BENCHMARK_TEMPLATE(GetFallingBubbles, false, true)
    ->Name("GetFallingBubbles/halfLoose/Reference")
    ->Apply(Rows);
