/*
 * Works out board rules on a level's hexagonal grid without changing it, returning lists of
 * pointers to the bubbles the level already holds. Cell does the bounds checks, and the neighbour,
 * line and area functions read the grid through it. On top of these sit the match search, which
 * grows in rings from one bubble, and the falling check, which subtracts all that hangs from row 0
 * from the whole board. The tool areas and the water and ice spread pick from fixed cell patterns
 * or from the lowest ten occupied rows. List order is part of each result, so reordering a loop
 * changes the answer.
 */
#pragma once
// The board rules written the plain way: the group search, the falling check, the tool areas and
// the spreading of water and ice, with new lists everywhere, membership by scanning the lists and
// a recursive connection walk. Slow on purpose and kept obviously right; the benchmark measures
// the real rules against it and the differential test requires the real rules to give exactly
// its answers, in its order.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "src/board/BaseBubble.h"
#include "src/board/BubbleBaseType.h"
#include "src/board/BubbleLevelInfo.h"

namespace ZemraGame::Games::ReferenceBoard {

using List = std::vector<BaseBubble*>;
using Rule = std::function<bool(const BaseBubble*, const BaseBubble*)>;

// The result of a match search: rings maps the number of steps from the starting bubble to the
// bubbles found at that step, and group holds the same bubbles in the order they were found,
// starting bubble first.
struct Matches {
    std::map<int32_t, List> rings;
    List group;
};

inline bool ListContains(const List& list, const BaseBubble* b) {
    for (const BaseBubble* x : list)
        if (x == b) return true;
    return false;
}

// The cell's bubble, or none outside the grid: rows 0 to rows - 1, 11 cells in even rows and 10
// in odd ones. Read straight from the rows so that the grid's own look-up is checked too.
inline BaseBubble* Cell(const BubbleLevelInfo& level, int32_t row, int32_t column) {
    // The row has to be checked before Tiles is indexed, and callers rely on getting null for
    // cells off the grid instead of checking themselves.
    if (row < 0 || column < 0 || row >= level.rows) return nullptr;
    if (column >= ((row & 1) == 1 ? 10 : 11)) return nullptr;
    return level.Tiles[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

inline void AddIfOccupied(List& list, const BubbleLevelInfo& level, int32_t row, int32_t column) {
    if (BaseBubble* b = Cell(level, row, column)) list.push_back(b);
}

// Upper left, upper right, left, right, lower left, lower right.
inline List NeighboursOf(const BubbleLevelInfo& level, int32_t row, int32_t column) {
    // Odd rows sit half a cell to the right, so the two cells above and below shift by one. From
    // column 3 they are columns 2 and 3 on an even row, and 3 and 4 on an odd row.
    const int32_t cc = column + (row & 1);
    List list;
    AddIfOccupied(list, level, row - 1, cc - 1);
    AddIfOccupied(list, level, row - 1, cc);
    AddIfOccupied(list, level, row, column - 1);
    AddIfOccupied(list, level, row, column + 1);
    AddIfOccupied(list, level, row + 1, cc - 1);
    AddIfOccupied(list, level, row + 1, cc);
    return list;
}

inline List Neighbours(const BubbleLevelInfo& level, const BaseBubble* b) {
    return NeighboursOf(level, b->row, b->column);
}

// Not symmetric: only the first type of shoot counts, while check can match by its first type or
// by a second type that is the partner of that colour.
inline bool IsMatch(const BaseBubble* shoot, const BaseBubble* check) {
    const auto c = shoot->bubbleBaseType1;
    if (check->bubbleBaseType1 == c) return true;
    const auto s = check->bubbleBaseType2;
    switch (c) {
        case BubbleBaseType::Red:
            return s == BubbleBaseType::D_Red;
        case BubbleBaseType::Yellow:
            return s == BubbleBaseType::D_Yellow;
        case BubbleBaseType::Blue:
            return s == BubbleBaseType::D_Blue;
        case BubbleBaseType::Green:
            return s == BubbleBaseType::D_Green;
        case BubbleBaseType::Purple:
            return s == BubbleBaseType::D_Purple;
        case BubbleBaseType::Cyan:
            return s == BubbleBaseType::D_Cyan;
        default:
            return false;
    }
}

inline bool IsMucusMatch(const BaseBubble* shoot, const BaseBubble* check) {
    return check->bubbleBaseType4 != BubbleBaseType::Mucus && IsMatch(shoot, check);
}

// Breadth-first search from bubble, which is in the group whether or not it matches anything.
// Every candidate is tested against the starting bubble, not against the neighbour that led to it.
inline Matches GetDisappearMatchers(const BubbleLevelInfo& level, BaseBubble* bubble, const Rule& rule) {
    Matches m;
    m.group.push_back(bubble);
    m.rings[0] = {bubble};

    bool anyMucus = false;
    bool anyUncoveredMatch = false;
    for (const BaseBubble* n : Neighbours(level, bubble)) {
        if (n->bubbleBaseType4 == BubbleBaseType::Mucus) anyMucus = true;
        if (IsMucusMatch(bubble, n)) anyUncoveredMatch = true;
    }
    // Touching mucus with no uncovered match beside it stops the search, leaving only ring 0 with
    // the bubble itself. One uncovered matching neighbour is enough to let it go on.
    if (anyMucus && !anyUncoveredMatch) return m;

    for (int32_t d = 0;; ++d) {
        List candidates;
        for (const BaseBubble* b : m.rings[d]) {
            // Two bubbles of a ring can share a neighbour, so candidates are kept unique, in the
            // order they are first met.
            for (BaseBubble* n : Neighbours(level, b))
                if (!ListContains(candidates, n)) candidates.push_back(n);
        }
        List next;
        for (BaseBubble* c : candidates) {
            if (!ListContains(m.group, c) && rule(bubble, c)) {
                next.push_back(c);
                m.group.push_back(c);
            }
        }
        // The ring is stored before the empty check, so a finished search ends with an empty ring.
        // A chain of three gives rings 0, 1 and 2 with one bubble each and an empty ring 3.
        m.rings[d + 1] = next;
        if (next.empty()) break;
    }
    return m;
}

// Gives the leftmost bubble of each unbroken run in row 0, since the rest of a run is reached
// through it. With columns 0, 1, 4 and 5 occupied, the anchors are those at 0 and 4.
inline List GetFirstLineBubble(const BubbleLevelInfo& level) {
    List collected;
    for (int32_t c = 0; c < 11; ++c)
        AddIfOccupied(collected, level, 0, c);
    List anchors;
    for (size_t i = 0; i < collected.size(); ++i) {
        if (i == 0 || collected[i]->column != collected[i - 1]->column + 1) anchors.push_back(collected[i]);
    }
    return anchors;
}

inline void ConnectWalk(const BubbleLevelInfo& level, BaseBubble* b, List& visited) {
    // The bubble is recorded before its neighbours are walked; otherwise two adjacent bubbles
    // would call each other without end. The result is in depth-first order, and the recursion can
    // go as deep as the number of connected bubbles.
    visited.push_back(b);
    for (BaseBubble* n : Neighbours(level, b))
        if (!ListContains(visited, n)) ConnectWalk(level, n, visited);
}

inline List GetConnectBubble(const BubbleLevelInfo& level, BaseBubble* anchor) {
    List visited;
    ConnectWalk(level, anchor, visited);
    return visited;
}

inline List GetAllBubbles(const BubbleLevelInfo& level) {
    List list;
    for (int32_t r = 0; r < level.rows; ++r)
        for (int32_t c = 0; c < 11 - (r & 1); ++c)
            AddIfOccupied(list, level, r, c);
    return list;
}

// Removes from arr whatever is in visited, keeping the order of the rest.
inline void Exclusive(List& arr, const List& visited) {
    List kept;
    for (BaseBubble* b : arr)
        if (!ListContains(visited, b)) kept.push_back(b);
    arr = kept;
}

// A bubble falls when no chain of occupied cells links it to row 0; its type plays no part. With
// row 0 empty there are no anchors and the whole board falls. The result is in row order.
inline List GetFallingBubbles(const BubbleLevelInfo& level) {
    List held;
    for (BaseBubble* anchor : GetFirstLineBubble(level)) {
        // Separate runs of row 0 may join further down, so a later anchor can reach bubbles that
        // are already held.
        for (BaseBubble* b : GetConnectBubble(level, anchor))
            if (!ListContains(held, b)) held.push_back(b);
    }
    List falling = GetAllBubbles(level);
    Exclusive(falling, held);
    return falling;
}

// ---- Tool areas ----

inline void RemoveIced(List& list) {
    // Runs backwards so that an erase shifts only entries already looked at.
    for (size_t i = list.size(); i > 0; --i)
        if (list[i - 1]->bubbleBaseType4 == BubbleBaseType::Ice)
            list.erase(list.begin() + static_cast<long>(i - 1));
}

// Collects the occupied cells within two steps of the given cell, at most 18, leaving out the cell
// itself and iced bubbles. The cell may be empty, as only its position is used.
inline List PreGetBombMatches(const BubbleLevelInfo& level, int32_t row, int32_t column) {
    List list;
    AddIfOccupied(list, level, row, column - 1);
    AddIfOccupied(list, level, row, column - 2);
    AddIfOccupied(list, level, row, column + 1);
    AddIfOccupied(list, level, row, column + 2);
    const bool odd = (row & 1) == 1;
    // The adjacent rows each give four cells, shifted by the row's parity: around column 3 they
    // are columns 1 to 4 on an even row and 2 to 5 on an odd one. Rows two away have the same
    // parity as the centre, so they need no shift.
    const int32_t from = odd ? column - 1 : column - 2;
    const int32_t to = odd ? column + 2 : column + 1;
    for (int32_t c = from; c <= to; ++c)
        AddIfOccupied(list, level, row - 1, c);
    for (int32_t c = column - 1; c <= column + 1; ++c)
        AddIfOccupied(list, level, row - 2, c);
    for (int32_t c = from; c <= to; ++c)
        AddIfOccupied(list, level, row + 1, c);
    for (int32_t c = column - 1; c <= column + 1; ++c)
        AddIfOccupied(list, level, row + 2, c);
    RemoveIced(list);
    return list;
}

inline List GetLineBubble(const BubbleLevelInfo& level, int32_t row) {
    List list;
    // Column 10 does not exist in odd rows; Cell returns null there, so one loop bound serves both
    // kinds of row.
    for (int32_t c = 0; c <= 10; ++c) {
        BaseBubble* b = Cell(level, row, c);
        if (b != nullptr && b->bubbleBaseType4 != BubbleBaseType::Ice) list.push_back(b);
    }
    return list;
}

// Lowest occupied row + 1, scanning every row.
inline int32_t NowRows(const BubbleLevelInfo& level) {
    // Rows are scanned downwards, so the last assignment comes from the lowest occupied row. An
    // empty board leaves 0, and GetBottomBubble then returns nothing.
    int32_t now = 0;
    for (int32_t r = 0; r < level.rows; ++r)
        for (int32_t c = 0; c <= 10; ++c)
            if (Cell(level, r, c) != nullptr) now = r + 1;
    return now;
}

// The last 10 occupied rows, row by row.
inline List GetBottomBubble(const BubbleLevelInfo& level) {
    const int32_t now = NowRows(level);
    List list;
    // With 14 occupied rows this covers rows 4 to 13; with 6 it starts at row 0.
    for (int32_t r = now - 10 < 0 ? 0 : now - 10; r < now; ++r)
        for (int32_t c = 0; c <= 10; ++c)
            AddIfOccupied(list, level, r, c);
    return list;
}

inline bool TypeListContains(const std::vector<BubbleBaseType>& list, BubbleBaseType t) {
    for (BubbleBaseType x : list)
        if (x == t) return true;
    return false;
}

// Gathers the colours touching the given cell, then returns every bubble of those colours in the
// last ten occupied rows, not just the adjacent ones. An iced neighbour still contributes its
// colour, but iced bubbles are dropped from the result.
inline List PreGetRainBowMatches(const BubbleLevelInfo& level, int32_t row, int32_t column) {
    // Colours in the order Red, Yellow, Blue, Green, Purple, Cyan, each with its partner.
    const BubbleBaseType colours[6] = {BubbleBaseType::Red,   BubbleBaseType::Yellow, BubbleBaseType::Blue,
                                       BubbleBaseType::Green, BubbleBaseType::Purple, BubbleBaseType::Cyan};
    // Must stay in the same order as colours, as the two arrays are read with one index.
    const BubbleBaseType partners[6] = {BubbleBaseType::D_Red,    BubbleBaseType::D_Yellow,
                                        BubbleBaseType::D_Blue,   BubbleBaseType::D_Green,
                                        BubbleBaseType::D_Purple, BubbleBaseType::D_Cyan};
    std::vector<BubbleBaseType> set;
    for (const BaseBubble* n : NeighboursOf(level, row, column)) {
        for (int i = 0; i < 6; ++i) {
            // Either half of a pair brings in both, and they are added together, so looking for
            // the colour alone is enough to avoid duplicates.
            if ((n->bubbleBaseType1 == colours[i] || n->bubbleBaseType2 == partners[i]) &&
                !TypeListContains(set, colours[i])) {
                set.push_back(colours[i]);
                set.push_back(partners[i]);
            }
        }
    }
    List list;
    for (BaseBubble* b : GetBottomBubble(level))
        if (TypeListContains(set, b->bubbleBaseType1) || TypeListContains(set, b->bubbleBaseType2))
            list.push_back(b);
    RemoveIced(list);
    return list;
}

// ---- Water and ice ----

inline bool IsColourKind(const BaseBubble* b) {
    // Depends on the numeric values of the enum, so renumbering the types would change which
    // bubbles can be spread to.
    const auto k = static_cast<int32_t>(b->bubbleBaseType1);
    return k >= 1 && k <= 6;
}

// Each source takes the first cell in the order of tries that holds a colour bubble from
// candidates. A source with none adds nothing, and two sources may pick the same bubble, which is
// then listed twice.
inline List GetSpreadBubble2(const List& candidates, const List& sources, const BubbleLevelInfo& level) {
    List targets;
    for (const BaseBubble* s : sources) {
        const int32_t row = s->row;
        const int32_t column = s->column;
        const bool odd = (row & 1) == 1;
        // Columns of the two touching cells in the rows above and below: 2 and 3 for column 3 on
        // an even row, 3 and 4 on an odd one.
        const int32_t left = odd ? column : column - 1;
        const int32_t right = odd ? column + 1 : column;
        const int32_t tries[6][2] = {{row, column - 1}, {row, column + 1}, {row - 1, left},
                                     {row - 1, right},  {row + 1, left},   {row + 1, right}};
        for (const auto& t : tries) {
            BaseBubble* b = Cell(level, t[0], t[1]);
            if (b != nullptr && IsColourKind(b) && ListContains(candidates, b)) {
                targets.push_back(b);
                break;
            }
        }
    }
    return targets;
}

// Targets of the water sources and of the ice sources, both from the same candidates; nothing
// is changed on the board.
struct SpreadTargets {
    // The flags tell whether sources exist, not whether they found a target: hasWater can be true
    // while water is empty.
    bool hasWater = false;
    bool hasIce = false;
    List water;
    List ice;
};

inline SpreadTargets GetSpreadTargets(const BubbleLevelInfo& level) {
    List candidates = GetBottomBubble(level);
    List water;
    List ice;
    for (BaseBubble* b : candidates) {
        if (b->bubbleBaseType4 == BubbleBaseType::Water) water.push_back(b);
        if (b->bubbleBaseType4 == BubbleBaseType::Ice) ice.push_back(b);
    }
    // Bubbles already under water or ice cannot be targets of either. Both searches use this same
    // list, so one bubble may end up in both results.
    List rest;
    for (BaseBubble* b : candidates)
        if (b->bubbleBaseType4 != BubbleBaseType::Water && b->bubbleBaseType4 != BubbleBaseType::Ice)
            rest.push_back(b);
    SpreadTargets out;
    out.hasWater = !water.empty();
    out.hasIce = !ice.empty();
    if (out.hasWater) out.water = GetSpreadBubble2(rest, water, level);
    if (out.hasIce) out.ice = GetSpreadBubble2(rest, ice, level);
    return out;
}

}  // namespace ZemraGame::Games::ReferenceBoard
