/*
 * Converts the flat level raster to rows of cells and back, and answers which cells are connected.
 * FromBubbleData and ToBubbleData share StartIndex, so both place a cell at the same four
 * integers. The connectivity queries are flood fills over Neighbours: one starts at the occupied
 * cells of row 0, the other two start at the last row and differ in what blocks them. Row width
 * depends on row parity, so rows are added and dropped at the bottom, where the numbering of the
 * others stays intact.
 */
#include "tools/levelcheck/LevelGrid.h"

#include <cstddef>
#include <deque>

#include "tools/levelcheck/KindCodes.h"

namespace ZemraGame::Content {

LevelGrid::LevelGrid(int32_t rows) {
    AddRows(rows);
}

// The width is taken from the index the new row is about to get, so parity stays right when rows
// are added to a grid that already has some.
void LevelGrid::AddRows(int32_t count) {
    for (int32_t i = 0; i < count; ++i)
        cells_.emplace_back(Width(Rows()));
}

LevelGrid LevelGrid::FromBubbleData(const std::vector<int32_t>& data) {
    LevelGrid grid(static_cast<int32_t>(data.size() / kRowInts));
    for (int32_t r = 0; r < grid.Rows(); ++r) {
        for (int32_t c = 0; c < Width(r); ++c) {
            // A cell covers a 2 by 2 block of the raster, whose half-lines are 22 integers long.
            // Row 1, column 2 starts at 44 + 1 + 4 = 49 and uses 49, 50, 71 and 72.
            const std::size_t s = static_cast<std::size_t>(StartIndex(r, c));
            grid.At(r, c) = LevelCell{data[s], data[s + 1], data[s + 22], data[s + 23]};
        }
    }
    return grid;
}

std::vector<int32_t> LevelGrid::ToBubbleData() const {
    // Odd rows are one cell narrower, so the first and last integer of both their half-lines
    // belong to no cell and are written as 0.
    std::vector<int32_t> data(static_cast<std::size_t>(Rows()) * kRowInts, 0);
    for (int32_t r = 0; r < Rows(); ++r) {
        for (int32_t c = 0; c < Width(r); ++c) {
            const std::size_t s = static_cast<std::size_t>(StartIndex(r, c));
            const LevelCell& cell = At(r, c);
            data[s] = cell.kind;
            data[s + 1] = cell.second;
            data[s + 22] = cell.unused;
            data[s + 23] = cell.cover;
        }
    }
    return data;
}

void LevelGrid::SetMirrored(int32_t row, int32_t column, const LevelCell& cell) {
    // In an even row column 5 is its own mirror and is simply written twice; odd rows have no
    // middle cell, so 4 pairs with 5.
    Set(row, column, cell);
    Set(row, MirrorColumn(row, column), cell);
}

void LevelGrid::TrimBottom() {
    // Empty rows above the lowest occupied one stay, since removing them would change the parity
    // of the rows below.
    cells_.resize(static_cast<std::size_t>(UsedRows()));
}

std::vector<CellPos> LevelGrid::Neighbours(int32_t row, int32_t column) const {
    // Odd rows sit half a cell to the right, so the upper and lower pairs shift with parity. For
    // (1, 3) cc is 4, which gives columns 3 and 4 in rows 0 and 2.
    const int32_t cc = column + (row & 1);
    const CellPos candidates[] = {{row - 1, cc - 1}, {row - 1, cc},     {row, column - 1},
                                  {row, column + 1}, {row + 1, cc - 1}, {row + 1, cc}};
    std::vector<CellPos> out;
    for (const CellPos& p : candidates)
        if (Contains(p.first, p.second)) out.push_back(p);
    return out;
}

std::vector<std::vector<bool>> LevelGrid::HangingFromTop() const {
    std::vector<std::vector<bool>> seen(cells_.size());
    for (int32_t r = 0; r < Rows(); ++r)
        seen[r].assign(Width(r), false);
    std::deque<CellPos> open;
    if (Rows() > 0) {
        for (int32_t c = 0; c < Width(0); ++c) {
            if (!At(0, c).Empty()) {
                seen[0][c] = true;
                open.emplace_back(0, c);
            }
        }
    }
    while (!open.empty()) {
        const auto [r, c] = open.front();
        open.pop_front();
        for (const auto& [nr, nc] : Neighbours(r, c)) {
            if (seen[nr][nc] || At(nr, nc).Empty()) continue;
            // Marking on entry to the queue keeps a cell from being queued twice.
            seen[nr][nc] = true;
            open.emplace_back(nr, nc);
        }
    }
    return seen;
}

bool LevelGrid::IsWall(const LevelCell& cell) {
    // Covers other than ice leave a colour bubble passable here.
    return !cell.Empty() && (!IsColour(cell.kind) || cell.cover == Code(BubbleBaseType::Ice));
}

namespace {

// Cells joined to the last row through cells that `blocks` lets through (the last row's own
// cells count when they are let through).
template <class Blocks>
std::vector<std::vector<bool>> FloodFromBelow(const LevelGrid& grid, Blocks blocks) {
    std::vector<std::vector<bool>> seen(static_cast<size_t>(grid.Rows()));
    for (int32_t r = 0; r < grid.Rows(); ++r)
        seen[r].assign(LevelGrid::Width(r), false);
    // Without this return an empty grid would give a last row of -1.
    if (grid.Rows() == 0) return seen;
    std::vector<CellPos> open;
    const int32_t last = grid.Rows() - 1;
    for (int32_t c = 0; c < LevelGrid::Width(last); ++c) {
        if (!blocks(grid.At(last, c))) {
            seen[last][c] = true;
            open.emplace_back(last, c);
        }
    }
    while (!open.empty()) {
        const auto [r, c] = open.back();
        open.pop_back();
        for (const auto& [nr, nc] : grid.Neighbours(r, c)) {
            if (seen[nr][nc] || blocks(grid.At(nr, nc))) continue;
            seen[nr][nc] = true;
            open.emplace_back(nr, nc);
        }
    }
    return seen;
}

}  // namespace

std::vector<std::vector<bool>> LevelGrid::ReachableFromBelow() const {
    return FloodFromBelow(*this, IsWall);
}

std::vector<std::vector<bool>> LevelGrid::OpenFromBelow() const {
    // A last row without a free cell gives the flood no start, so nothing counts as open.
    return FloodFromBelow(*this, [](const LevelCell& cell) { return !cell.Empty(); });
}

int32_t LevelGrid::CountOccupied() const {
    int32_t n = 0;
    for (const auto& row : cells_)
        for (const LevelCell& cell : row)
            n += cell.Empty() ? 0 : 1;
    return n;
}

int32_t LevelGrid::CountCounting() const {
    int32_t n = 0;
    for (const auto& row : cells_)
        for (const LevelCell& cell : row)
            n += Counts(cell.kind) ? 1 : 0;
    return n;
}

int32_t LevelGrid::UsedRows() const {
    // Scanning upwards lets the first occupied cell decide the answer.
    for (int32_t r = Rows() - 1; r >= 0; --r)
        for (const LevelCell& cell : cells_[r])
            if (!cell.Empty()) return r + 1;
    return 0;
}

}  // namespace ZemraGame::Content
