#pragma once
// A cell address and the fixed neighbour order of the honeycomb, which decides every visiting
// order of the board rules.
#include <array>
#include <cstdint>

namespace ZemraGame::Games {

struct BoardCell {
    int32_t row = 0;
    int32_t column = 0;
    constexpr bool operator==(const BoardCell&) const = default;
};

// Upper left, upper right, left, right, lower left, lower right. Odd rows sit half a cell to the
// right, so their upper and lower neighbours are columns column and column + 1.
constexpr std::array<BoardCell, 6> NeighbourCells(int32_t row, int32_t column) {
    const int32_t cc = column + (row & 1);
    return {{{row - 1, cc - 1},
             {row - 1, cc},
             {row, column - 1},
             {row, column + 1},
             {row + 1, cc - 1},
             {row + 1, cc}}};
}

}  // namespace ZemraGame::Games
