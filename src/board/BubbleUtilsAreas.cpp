// Tool areas: the cells a bomb, a thunder and a rainbow hit, in the order they are hit.
#include <algorithm>
#include <cstdlib>

#include "src/board/BaseBubble.h"
#include "src/board/BoardCell.h"
#include "src/board/BubbleUtils.h"

namespace ZemraGame::Games {

namespace {

// Tools pass over iced bubbles; scanning from the end keeps the order of the rest.
void RemoveIced(std::vector<BaseBubble*>& list) {
    // The index is tested before it is decremented, so an empty list ends at once. Erasing at i
    // shifts only entries already checked. Entries are dereferenced without a check, so none may
    // be null.
    for (size_t i = list.size(); i-- > 0;)
        if (list[i]->bubbleBaseType4 == BubbleBaseType::Ice)
            list.erase(list.begin() + static_cast<ptrdiff_t>(i));
}

bool Contains(const std::vector<BubbleBaseType>& set, BubbleBaseType type) {
    return std::find(set.begin(), set.end(), type) != set.end();
}

}  // namespace

// Offers 18 cells: four in the row itself, four in each adjacent row and three in each row two
// away. The centre cell is not offered; GetBombMatches puts the bomb in front itself.
std::vector<BaseBubble*> BubbleUtils::PreGetBombMatches(const BubbleLevelInfo& level, int32_t row,
                                                        int32_t column) {
    std::vector<BaseBubble*> list;
    auto add = [&](int32_t r, int32_t c) { GetTileAndAdd(list, level, r, c); };
    add(row, column - 1);
    add(row, column - 2);
    add(row, column + 1);
    add(row, column + 2);
    // The adjacent rows are shifted by half a cell, so their four cells start one column further
    // left in an even row.
    const int32_t adjacentFirst = (row & 1) ? column - 1 : column - 2;
    // For column 5 this covers columns 3 to 6 when the row is even and 4 to 7 when it is odd.
    for (int32_t c = adjacentFirst; c < adjacentFirst + 4; ++c)
        add(row - 1, c);
    // Rows two apart have the same shift, so these three columns need no parity case.
    for (int32_t c = column - 1; c <= column + 1; ++c)
        add(row - 2, c);
    for (int32_t c = adjacentFirst; c < adjacentFirst + 4; ++c)
        add(row + 1, c);
    for (int32_t c = column - 1; c <= column + 1; ++c)
        add(row + 2, c);
    RemoveIced(list);
    return list;
}

std::vector<BaseBubble*> BubbleUtils::GetBombMatches(const BubbleLevelInfo& level, BaseBubble* bomb) {
    std::vector<BaseBubble*> list{bomb};
    // A null bomb gives a list holding that one null entry, while the thunder and rainbow versions
    // return an empty list.
    if (bomb == nullptr) return list;
    const std::vector<BaseBubble*> area = PreGetBombMatches(level, bomb->row, bomb->column);
    list.insert(list.end(), area.begin(), area.end());
    return list;
}

std::vector<BaseBubble*> BubbleUtils::PreGetThunderMatches(const BubbleLevelInfo& level, int32_t row,
                                                           int32_t /*column*/) {
    return GetLineBubble(level, row);
}

std::vector<BaseBubble*> BubbleUtils::GetLineBubble(const BubbleLevelInfo& level, int32_t row) {
    std::vector<BaseBubble*> list;
    for (int32_t c = 0; c < columns; ++c) {
        BaseBubble* b = level.GetTileBubble(row, c);
        if (b != nullptr && b->bubbleBaseType4 != BubbleBaseType::Ice) list.push_back(b);
    }
    return list;
}

std::vector<BaseBubble*> BubbleUtils::GetThunderMatches(const BubbleLevelInfo& level, BaseBubble* thunder) {
    if (thunder == nullptr) return {};
    std::vector<BaseBubble*> list = GetLineBubble(level, thunder->row);
    // GetLineBubble may or may not have listed the thunder, as it skips iced bubbles. Erasing
    // before inserting makes it appear exactly once and first: A, T, B becomes T, A, B.
    std::erase(list, thunder);
    list.insert(list.begin(), thunder);
    return list;
}

void BubbleUtils::TryDecorateRainBowTypeList(std::vector<BubbleBaseType>& typ, const BaseBubble* b) {
    if (b == nullptr) return;
    static constexpr BubbleBaseType kColors[] = {BubbleBaseType::Red,    BubbleBaseType::Yellow,
                                                 BubbleBaseType::Blue,   BubbleBaseType::Green,
                                                 BubbleBaseType::Purple, BubbleBaseType::Cyan};
    for (BubbleBaseType c : kColors) {
        const BubbleBaseType d = GetDoubleColor(c);
        // Colours enter in pairs, so looking for the plain one is enough to avoid repeats. A
        // bubble with Red in its first slot and D_Blue in its second adds Red, D_Red, Blue,
        // D_Blue.
        if ((b->bubbleBaseType1 == c || b->bubbleBaseType2 == d) && !Contains(typ, c)) {
            typ.push_back(c);
            typ.push_back(d);
        }
    }
}

void BubbleUtils::TryDecorateMatchBubbles(std::vector<BaseBubble*>& matchBubbles, BaseBubble* judgeBubble,
                                          const std::vector<BubbleBaseType>& haveType) {
    if (judgeBubble == nullptr) return;
    // One test over both slots, so a bubble matching in each is still added once. An empty colour
    // set matches nothing.
    if (Contains(haveType, judgeBubble->bubbleBaseType1) || Contains(haveType, judgeBubble->bubbleBaseType2))
        matchBubbles.push_back(judgeBubble);
}

std::vector<BaseBubble*> BubbleUtils::PreGetRainBowMatches(const BubbleLevelInfo& level, int32_t row,
                                                           int32_t column) {
    std::vector<BubbleBaseType> colors;
    // Iced neighbours still contribute their colours; ice only keeps a bubble out of the resulting
    // list. Without a coloured neighbour the result is empty.
    for (const BaseBubble* n : GetNeighbourBubbles(level, row, column))
        TryDecorateRainBowTypeList(colors, n);
    std::vector<BaseBubble*> list;
    for (BaseBubble* b : GetBottomBubble(level))
        TryDecorateMatchBubbles(list, b, colors);
    RemoveIced(list);
    return list;
}

std::vector<BaseBubble*> BubbleUtils::GetRainBowMatches(const BubbleLevelInfo& level, BaseBubble* rainbow) {
    if (rainbow == nullptr) return {};
    std::vector<BaseBubble*> list = PreGetRainBowMatches(level, rainbow->row, rainbow->column);
    // The rainbow goes last, whereas the bomb and the thunder lead their lists.
    list.push_back(rainbow);
    return list;
}

// Cells (2, 3) and (5, 1) give 2 + 3 = 5. Because rows are staggered, touching cells such as (2,
// 3) and (3, 2) give 2. A null argument gives 0, the same as one shared cell.
int32_t BubbleUtils::GetBubbleDistance(const BaseBubble* a, const BaseBubble* b) {
    if (a == nullptr || b == nullptr) return 0;
    return std::abs(a->column - b->column) + std::abs(a->row - b->row);
}

}  // namespace ZemraGame::Games
