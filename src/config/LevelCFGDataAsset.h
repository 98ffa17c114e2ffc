#pragma once
// The level item table: level names to configuration ids. Unused by the live game, which looks
// levels up by number in the level table instead.
#include <string_view>
#include <vector>

#include "src/config/BaseCFG.h"
#include "src/config/LevelItemCFG.h"

namespace ZemraGame {

struct LevelCFGDataAsset : BaseCFG {
    std::vector<LevelItemCFG> levelItems;

    // First entry named `levelID`; none (logged) when there is no such entry.
    const LevelItemCFG* GetLevelItem(std::string_view levelID) const;
};

}  // namespace ZemraGame
