/*
 * Holds the level's pieces as plain pointers, one vector per honeycomb row. NewLevel pools the old
 * pieces and sizes an empty grid from the layout's length; pieces enter afterwards through
 * SetBubble. The member rows mirrors Tiles.size(), so code that adds or removes rows has to keep
 * both equal.
 */
#include "src/board/BubbleLevelInfo.h"

#include <string>

#include "engine/platform/Log.h"
#include "src/board/BaseBubble.h"
#include "src/ui/ExtensionTool.h"

namespace ZemraGame::Games {

namespace {
constexpr int32_t kRowLength = 44;  // layout integers per board row
}

BubbleLevelInfo::BubbleLevelInfo() = default;

void BubbleLevelInfo::NewLevel(const BubbleLevelCFG& cfg) {
    nowCFG = cfg;
    for (auto& line : Tiles) {
        for (auto& cell : line) {
            if (cell == nullptr) continue;
            BaseBubble* piece = cell;
            // The cell is cleared before InPool runs, so the grid no longer refers to a piece that
            // is on its way back to its pool.
            cell = nullptr;
            piece->InPool(0.f);
        }
    }
    Tiles.clear();
    bubbleConfig = cfg.bubbleData;
    // Integer division ignores an incomplete last row: 100 integers give 2 rows.
    rows = static_cast<int32_t>(bubbleConfig.size() / kRowLength);
    for (int32_t r = 0; r < rows; ++r)
        Tiles.emplace_back(static_cast<size_t>(RowSize(r)), nullptr);
    SetRadiusState(false);
}

// Also stores the row's shift in rowOffset, so the call changes the object. Row 1, column 0 gives
// x = 48 + 0 + 48 + 12 = 108 and y = -84 - 42 - 12 = -138.
engine::Vector3 BubbleLevelInfo::GetTileAnchorPos(int32_t row, int32_t column) {
    rowOffset = (row & 1) ? tileWidth / 2.f : 0.f;
    const float x = tileWidth / 2.f + tileWidth * static_cast<float>(column) + rowOffset + tileWidthOffset;
    const float y = -tileHeight * static_cast<float>(row) - tileHeight / 2.f - tileHeightOffset;
    return {x, y, 0.f};
}

void BubbleLevelInfo::SetRadiusState(bool isShooting) {
    for (auto& line : Tiles) {
        for (BaseBubble* piece : line) {
            if (piece == nullptr) continue;
            if (isShooting)
                piece->SetCheckCircleRadius();
            else
                piece->SetNormalCircleRadius();
        }
    }
}

int32_t BubbleLevelInfo::GetBubbleCFG(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= bubbleConfig.size()) return 0;
    return bubbleConfig[static_cast<size_t>(index)];
}

// Scans upwards from the last row, so gaps above do not matter: pieces in rows 0 and 4 alone give
// 5. The result can be smaller than rows, because emptied rows stay in the grid.
int32_t BubbleLevelInfo::GetNowRows() const {
    for (int32_t r = static_cast<int32_t>(Tiles.size()) - 1; r >= 0; --r) {
        for (BaseBubble* piece : Tiles[static_cast<size_t>(r)])
            if (piece != nullptr) return r + 1;
    }
    return 0;
}

void BubbleLevelInfo::SetBubble(int32_t row, int32_t column, BaseBubble* bubble) {
    // Grows by a single row. With 9 rows, row 9 fits after this, while row 10 still fails the
    // check below and is reported; CheckAutoAddRow closes larger gaps beforehand.
    if (row >= rows) AddBottomRow();
    const bool inside = row >= 0 && static_cast<size_t>(row) < Tiles.size() && column >= 0 &&
                        static_cast<size_t>(column) < Tiles[static_cast<size_t>(row)].size();
    if (!inside) {
        engine::Log::Error("Error!!!!");
        VexoTool::Utils::ExtensionTool::ELog(std::to_string(row));
        VexoTool::Utils::ExtensionTool::ELog(std::to_string(column));
        return;
    }
    // Only the pointer is replaced. A piece already in the cell is not pooled here, so its fate is
    // the caller's business.
    Tiles[static_cast<size_t>(row)][static_cast<size_t>(column)] = bubble;
}

int32_t BubbleLevelInfo::GetBubbleCount(bool isCanDisappear) const {
    if (!isCanDisappear) return 0;
    int32_t count = 0;
    for (const auto& line : Tiles) {
        for (const BaseBubble* piece : line) {
            if (piece == nullptr) continue;
            const auto kind = piece->bubbleBaseType1;
            // Layer 1 alone decides: a locked Red still counts.
            if (kind != BubbleBaseType::Metal && kind != BubbleBaseType::Diamond &&
                kind != BubbleBaseType::BlackHole && kind != BubbleBaseType::Snipe)
                ++count;
        }
    }
    return count;
}

void BubbleLevelInfo::AddBottomRow() {
    const auto next = static_cast<int32_t>(Tiles.size());
    Tiles.emplace_back(static_cast<size_t>(RowSize(next)), nullptr);
    rows = static_cast<int32_t>(Tiles.size());
}

void BubbleLevelInfo::CheckAutoAddRow(int32_t setRow) {
    while (static_cast<int32_t>(Tiles.size()) < setRow)
        AddBottomRow();
}

std::string BubbleLevelInfo::ToString() const {
    std::string text;
    for (const auto& line : Tiles) {
        for (const BaseBubble* piece : line)
            text += piece != nullptr ? 'X' : 'O';
        text += '\n';
    }
    return text;
}

}  // namespace ZemraGame::Games
