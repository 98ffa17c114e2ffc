#pragma once
// One step of the retired tower event.
#include <string>

#include "src/save/TowerItemType.h"

namespace ZemraGame {

struct ActivityTowerInfo {
    std::string towerID;
    std::string clipRewardsInfo;
    std::string normalRewardsInfo;
    std::string cardIDInfo;
    TowerItemType towerType{};
};

}  // namespace ZemraGame
