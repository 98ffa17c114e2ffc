#pragma once
// The board grid of one level: a honeycomb of rows hanging from the top wall. Even rows have 11
// cells, odd rows 10, shifted right by half a cell. The grid holds references to pooled pieces;
// it returns them to their pools only when a new level replaces the board.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "src/board/BoardGeometry.h"
#include "src/board/BoardScratch.h"
#include "src/board/BubbleLevelCFG.h"

namespace ZemraGame::Games {

class BaseBubble;

class BubbleLevelInfo {
public:
    BubbleLevelInfo();

    int32_t rows = 0;
    int32_t columns = BoardGeometry::kColumns;
    float rowOffset = 0.f;  // offset of the last row whose position was computed
    float tileWidth = BoardGeometry::kTileWidth;
    float tileHeight = BoardGeometry::kTileHeight;
    float tileHeightOffset = BoardGeometry::kTileHeightOffset;
    float tileWidthOffset = BoardGeometry::kTileWidthOffset;
    BubbleLevelCFG nowCFG;
    std::vector<int32_t> bubbleConfig;
    std::vector<std::vector<BaseBubble*>> Tiles;

    void Init() {}
    // Returns the pieces still on the board to their pools and builds the empty grid of `cfg`.
    void NewLevel(const BubbleLevelCFG& cfg);
    // Cell centre in board units, relative to the container's top-left corner, y up.
    engine::Vector3 GetTileAnchorPos(int32_t row, int32_t column);
    // Switches every piece to the check collider radius (true) or the normal one.
    void SetRadiusState(bool isShooting);
    // The layout integer at `index`; 0 outside the layout.
    int32_t GetBubbleCFG(int32_t index) const;
    // Lowest occupied row + 1; 0 for an empty board.
    int32_t GetNowRows() const;
    // Stores (or, with none, clears) a cell; a row just below the grid grows it by one row.
    // The piece's own row and column are the caller's to set.
    void SetBubble(int32_t row, int32_t column, BaseBubble* bubble);
    std::vector<std::vector<BaseBubble*>>& GetTiles() { return Tiles; }
    // With true: the bubbles that count towards clearing the level; with false: 0.
    int32_t GetBubbleCount(bool isCanDisappear) const;
    // The cell's piece, or none for an empty cell or one outside the grid.
    BaseBubble* GetTileBubble(int32_t row, int32_t column) const {
        if (row < 0 || column < 0 || row >= rows || static_cast<size_t>(row) >= Tiles.size()) return nullptr;
        const auto& line = Tiles[static_cast<size_t>(row)];
        return static_cast<size_t>(column) < line.size() && column < RowSize(row)
                   ? line[static_cast<size_t>(column)]
                   : nullptr;
    }
    // Whether the column exists in a row of this parity; the row itself is not checked.
    static bool IsValidTile(int32_t row, int32_t column) { return column >= 0 && column < RowSize(row); }
    void AddBottomRow();
    // Appends empty rows until the grid has `setRow` rows.
    void CheckAutoAddRow(int32_t setRow);
    // One line per row, "X" occupied and "O" empty (diagnostics).
    std::string ToString() const;

    // Cells in a row of this parity: 11 for even rows, 10 for odd ones.
    static int32_t RowSize(int32_t row) { return BoardGeometry::RowSize(row); }
    // Index of a cell in per-cell tables of CellCount() entries.
    static size_t CellIndex(int32_t row, int32_t column) {
        return static_cast<size_t>(row) * 11 + static_cast<size_t>(column);
    }
    size_t CellCount() const { return static_cast<size_t>(rows) * 11; }
    // Buffers reused by the board walks.
    BoardScratch& Scratch() const { return scratch_; }

private:
    mutable BoardScratch scratch_;
};

}  // namespace ZemraGame::Games
