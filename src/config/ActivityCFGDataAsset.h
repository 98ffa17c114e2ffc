#pragma once
// Table of the retired timed events. Loaded and kept, read by nothing in the live game.
#include <vector>

#include "src/config/ActivityCardItemCFG.h"
#include "src/config/ActivityOpenInfoCFG.h"
#include "src/config/ActivityTowerInfo.h"
#include "src/config/BaseCFG.h"

namespace ZemraGame {

struct ActivityCFGDataAsset : BaseCFG {
    std::vector<ActivityOpenInfoCFG> activityInfo;
    std::vector<ActivityCardItemCFG> cardItems;
    std::vector<ActivityTowerInfo> towerItemInfos;
};

}  // namespace ZemraGame
