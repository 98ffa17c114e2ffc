// Water and ice: after a turn without a match each source covers one neighbouring bubble.
#include <algorithm>

#include "src/board/BaseBubble.h"
#include "src/board/BoardCell.h"
#include "src/board/BubbleUtils.h"

namespace ZemraGame::Games {

namespace {
constexpr int32_t kWaterSpreadSound = 30;
constexpr int32_t kIceSpreadSound = 12;
}  // namespace

bool BubbleUtils::GetTileAndSpreadAdd(std::vector<BaseBubble*>& addList,
                                      const std::vector<BaseBubble*>& contains, const BubbleLevelInfo& level,
                                      int32_t checkRow, int32_t checkColumn) {
    BaseBubble* b = level.GetTileBubble(checkRow, checkColumn);
    if (b == nullptr || !IsColor(b->bubbleBaseType1)) return false;
    if (std::find(contains.begin(), contains.end(), b) == contains.end()) return false;
    addList.push_back(b);
    return true;
}

std::vector<BaseBubble*> BubbleUtils::GetSpreadBubble2(const std::vector<BaseBubble*>& allCanChooseBubble,
                                                       const std::vector<BaseBubble*>& setBubble,
                                                       const BubbleLevelInfo& level) {
    // Sideways first, then the upper pair, then the lower pair.
    static constexpr int kSpreadOrder[] = {2, 3, 0, 1, 4, 5};
    std::vector<BaseBubble*> targets;
    for (const BaseBubble* source : setBubble) {
        if (source == nullptr) continue;
        const auto cells = NeighbourCells(source->row, source->column);
        for (int slot : kSpreadOrder) {
            if (GetTileAndSpreadAdd(targets, allCanChooseBubble, level, cells[slot].row, cells[slot].column))
                break;
        }
    }
    return targets;
}

std::vector<BubbleUtils::SpreadStep> BubbleUtils::SpreadWaterAndIce(const BubbleLevelInfo& level) {
    std::vector<BaseBubble*> candidates = GetBottomBubble(level);
    std::vector<BaseBubble*> water;
    std::vector<BaseBubble*> ice;
    for (BaseBubble* b : candidates) {
        if (b->bubbleBaseType4 == BubbleBaseType::Water) water.push_back(b);
        if (b->bubbleBaseType4 == BubbleBaseType::Ice) ice.push_back(b);
    }
    std::erase_if(candidates, [](const BaseBubble* b) {
        return b->bubbleBaseType4 == BubbleBaseType::Water || b->bubbleBaseType4 == BubbleBaseType::Ice;
    });

    // Each kind spreads its own cover, so a board holding both keeps both alive; both pick from
    // the same candidates, and a bubble picked by both ends up iced.
    std::vector<SpreadStep> steps;
    if (!water.empty())
        steps.push_back(
            {BubbleBaseType::Water, kWaterSpreadSound, GetSpreadBubble2(candidates, water, level)});
    if (!ice.empty())
        steps.push_back({BubbleBaseType::Ice, kIceSpreadSound, GetSpreadBubble2(candidates, ice, level)});
    for (const SpreadStep& step : steps)
        for (BaseBubble* target : step.targets)
            target->SpreadBubble(step.cover);
    return steps;
}

}  // namespace ZemraGame::Games
