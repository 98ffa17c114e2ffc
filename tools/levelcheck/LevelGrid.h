#pragma once
// A level layout decoded into cells, for the content tools: read from and written to the raster of
// BubbleLevelCFG::bubbleData, with the board's neighbour rule. Even rows have 11 cells, odd rows 10.
#include <cstdint>
#include <utility>
#include <vector>

#include "src/board/BoardGeometry.h"

namespace ZemraGame::Content {

struct LevelCell {
    int32_t kind = 0;    // layer 1: 0 empty, 1-6 colour, 7-10 special kinds
    int32_t second = 0;  // layer 2: double colour (101-106) or snipe target (107-112)
    int32_t unused = 0;  // the raster value the game ignores
    int32_t cover = 0;   // layer 4: 301-305

    bool Empty() const { return kind == 0; }
    bool operator==(const LevelCell&) const = default;
};

using CellPos = std::pair<int32_t, int32_t>;  // (row, column)

class LevelGrid {
public:
    static constexpr int32_t kRowInts = 44;  // raster integers per board row
    static constexpr int32_t kColumns = Games::BoardGeometry::kColumns;

    static constexpr int32_t Width(int32_t row) { return Games::BoardGeometry::RowSize(row); }
    static constexpr int32_t StartIndex(int32_t row, int32_t column) {
        return kRowInts * row + (row & 1) + 2 * column;
    }
    // Horizontal centre in half-cell units, 0 to 20; the board's mirror axis is at 10.
    static constexpr int32_t HalfX(int32_t row, int32_t column) { return 2 * column + (row & 1); }
    // The cell that mirrors (row, column) about the board's vertical axis.
    static constexpr int32_t MirrorColumn(int32_t row, int32_t column) { return Width(row) - 1 - column; }

    LevelGrid() = default;
    explicit LevelGrid(int32_t rows);
    // Whole rows only; trailing integers past the last whole row are dropped, as the game does.
    static LevelGrid FromBubbleData(const std::vector<int32_t>& data);
    std::vector<int32_t> ToBubbleData() const;

    int32_t Rows() const { return static_cast<int32_t>(cells_.size()); }
    bool Contains(int32_t row, int32_t column) const {
        return row >= 0 && row < Rows() && column >= 0 && column < Width(row);
    }
    LevelCell& At(int32_t row, int32_t column) { return cells_[row][column]; }
    const LevelCell& At(int32_t row, int32_t column) const { return cells_[row][column]; }
    void Set(int32_t row, int32_t column, const LevelCell& cell) { cells_[row][column] = cell; }
    // Sets the cell and its mirror image.
    void SetMirrored(int32_t row, int32_t column, const LevelCell& cell);
    void AddRows(int32_t count);
    // Drops empty rows at the bottom.
    void TrimBottom();

    // The in-grid neighbours in the board's fixed order (upper left, upper right, left, right,
    // lower left, lower right), occupied or not.
    std::vector<CellPos> Neighbours(int32_t row, int32_t column) const;
    // Occupied cells that hang from row 0 through occupied neighbours.
    std::vector<std::vector<bool>> HangingFromTop() const;
    // Cells a shot can dig its way to from below: through empty cells and bubbles that can be
    // popped (colours without ice). Specials and iced bubbles are walls.
    std::vector<std::vector<bool>> ReachableFromBelow() const;
    // Empty cells a shot can fly into from below: joined to the last row through empty cells.
    std::vector<std::vector<bool>> OpenFromBelow() const;
    static bool IsWall(const LevelCell& cell);
    int32_t CountOccupied() const;
    int32_t CountCounting() const;
    // Lowest occupied row + 1, 0 for an empty grid.
    int32_t UsedRows() const;

private:
    std::vector<std::vector<LevelCell>> cells_;
};

}  // namespace ZemraGame::Content
