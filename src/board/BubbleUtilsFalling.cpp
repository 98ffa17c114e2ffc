// Falling: the anchors in row 0, the connection walk, and the board lists the rules scan.
#include <algorithm>

#include "src/board/BaseBubble.h"
#include "src/board/BoardCell.h"
#include "src/board/BubbleUtils.h"

namespace ZemraGame::Games {

namespace {

// Appends every bubble of rows [first, last), row by row, each row from column 0.
void CollectRows(const BubbleLevelInfo& level, int32_t first, int32_t last, std::vector<BaseBubble*>& out) {
    for (int32_t r = std::max(first, 0); r < last; ++r) {
        for (int32_t c = 0; c < BubbleLevelInfo::RowSize(r); ++c)
            if (BaseBubble* b = level.GetTileBubble(r, c)) out.push_back(b);
    }
}

}  // namespace

std::vector<BaseBubble*> BubbleUtils::GetFirstLineBubble(const BubbleLevelInfo& level) {
    std::vector<BaseBubble*> anchors;
    const BaseBubble* previous = nullptr;
    for (int32_t c = 0; c < columns; ++c) {
        BaseBubble* b = level.GetTileBubble(0, c);
        if (b == nullptr) continue;
        if (previous == nullptr || b->column != previous->column + 1) anchors.push_back(b);
        previous = b;
    }
    return anchors;
}

std::vector<BaseBubble*> BubbleUtils::GetConnectBubble(const BubbleLevelInfo& level,
                                                       BaseBubble* anchorBubble) {
    std::vector<BaseBubble*> connected;
    if (anchorBubble == nullptr) return connected;
    BoardScratch& scratch = level.Scratch();
    scratch.groupMarks.Begin(level.CellCount());
    if (level.GetTileBubble(anchorBubble->row, anchorBubble->column) == anchorBubble)
        scratch.groupMarks.Mark(BubbleLevelInfo::CellIndex(anchorBubble->row, anchorBubble->column));

    // Depth-first, pre-order, neighbours in order: the frames stand in for the call stack so a
    // board of thousands of rows cannot overflow it.
    auto& frames = scratch.frames;
    frames.clear();
    connected.push_back(anchorBubble);
    frames.push_back({anchorBubble, 0});
    while (!frames.empty()) {
        BoardScratch::WalkFrame& top = frames.back();
        if (top.nextNeighbour == 6) {
            frames.pop_back();
            continue;
        }
        const BoardCell cell = NeighbourCells(top.bubble->row, top.bubble->column)[top.nextNeighbour++];
        BaseBubble* n = level.GetTileBubble(cell.row, cell.column);
        if (n == nullptr || !scratch.groupMarks.TryMark(BubbleLevelInfo::CellIndex(cell.row, cell.column)))
            continue;
        connected.push_back(n);
        frames.push_back({n, 0});  // `top` is not used past this point
    }
    return connected;
}

std::vector<BaseBubble*> BubbleUtils::GetFallingBubbles(const BubbleLevelInfo& level) {
    // Only the held set matters here, not the walk order, so a plain flood from every occupied
    // cell of row 0 (each run's anchor reaches the rest of its run) marks the same cells.
    BoardScratch& scratch = level.Scratch();
    BoardVisitMarks& held = scratch.groupMarks;
    held.Begin(level.CellCount());
    auto& stack = scratch.cells;
    stack.clear();
    for (int32_t c = 0; c < columns; ++c) {
        if (level.GetTileBubble(0, c) != nullptr && held.TryMark(BubbleLevelInfo::CellIndex(0, c)))
            stack.push_back({0, c});
    }
    while (!stack.empty()) {
        const BoardCell at = stack.back();
        stack.pop_back();
        for (const BoardCell& cell : NeighbourCells(at.row, at.column)) {
            if (level.GetTileBubble(cell.row, cell.column) != nullptr &&
                held.TryMark(BubbleLevelInfo::CellIndex(cell.row, cell.column)))
                stack.push_back(cell);
        }
    }

    std::vector<BaseBubble*> falling;
    for (int32_t r = 0; r < level.rows; ++r) {
        for (int32_t c = 0; c < BubbleLevelInfo::RowSize(r); ++c) {
            BaseBubble* b = level.GetTileBubble(r, c);
            if (b != nullptr && !held.IsMarked(BubbleLevelInfo::CellIndex(r, c))) falling.push_back(b);
        }
    }
    return falling;
}

void BubbleUtils::Exclusive(std::vector<BaseBubble*>& arr, const std::vector<BaseBubble*>& visited) {
    std::vector<const BaseBubble*> sorted(visited.begin(), visited.end());
    std::sort(sorted.begin(), sorted.end());
    std::erase_if(arr,
                  [&](const BaseBubble* b) { return std::binary_search(sorted.begin(), sorted.end(), b); });
}

std::vector<BaseBubble*> BubbleUtils::GetAllBubbles(const BubbleLevelInfo& level) {
    std::vector<BaseBubble*> list;
    CollectRows(level, 0, level.rows, list);
    return list;
}

std::vector<BaseBubble*> BubbleUtils::GetAllReduceBubble(const BubbleLevelInfo& level) {
    std::vector<BaseBubble*> list;
    CollectRows(level, 0, level.GetNowRows(), list);
    return list;
}

std::vector<BaseBubble*> BubbleUtils::GetBottomBubble(const BubbleLevelInfo& level) {
    std::vector<BaseBubble*> list;
    const int32_t now = level.GetNowRows();
    CollectRows(level, now - 10, now, list);
    return list;
}

bool BubbleUtils::GetBubbleIsCanOnceDisappear(const BaseBubble* b) {
    return b != nullptr && b->bubbleBaseType1 != BubbleBaseType::None &&
           b->bubbleBaseType1 != BubbleBaseType::Diamond && b->bubbleBaseType4 == BubbleBaseType::None;
}

bool BubbleUtils::IsCanReduceCountBubble(const BaseBubble* b) {
    return b != nullptr && IsColor(b->bubbleBaseType1);
}

}  // namespace ZemraGame::Games
