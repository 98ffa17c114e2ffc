#pragma once
// Records of the retired timed card and tower events.
#include <vector>

#include "src/save/ActivityCardData.h"
#include "src/save/ActivityTowerDataInfo.h"

namespace ZemraGame {

struct ActivityDataAsset {
    std::vector<ActivityCardData> cardData;
    std::vector<ActivityTowerDataInfo> towerData;
};

}  // namespace ZemraGame
