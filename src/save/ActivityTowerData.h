#pragma once
// One step of a tower in the retired tower event.
#include <cstdint>
#include <string>
#include <vector>

#include "src/save/GameLevel.h"
#include "src/save/TowerItemType.h"

namespace ZemraGame {

struct ActivityTowerData {
    int32_t towerOrder = 0;
    std::string towerID;
    std::string cardID;
    std::string normalRewards;
    std::string clipRewards;
    int32_t finishCount = 0;
    float challengeProgress = 0.f;
    TowerItemType towerItemType = TowerItemType::Normal;
    std::vector<GameLevel> gameLevelInfos;

    ActivityTowerData() = default;
    // One activity level per given level id.
    ActivityTowerData(int32_t towerOrder_, std::string towerID_, std::string cardID_,
                      std::string normalRewards_, std::string clipRewards_, TowerItemType towerItemType_,
                      const std::vector<std::string>& levelIDs);
};

}  // namespace ZemraGame
