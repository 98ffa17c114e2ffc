#pragma once
// One tower of the retired tower event.
#include <cstdint>
#include <string>
#include <vector>

#include "src/save/ActivityTowerData.h"

namespace ZemraGame {

struct ActivityTowerDataInfo {
    std::string activityID;
    int32_t finishCount = 0;
    float finishProgress = 0.f;
    std::vector<ActivityTowerData> towers;

    ActivityTowerDataInfo() = default;
    // One step per given tower id, numbered from 0, with no rewards or levels yet.
    ActivityTowerDataInfo(std::string activityID_, const std::vector<std::string>& towerIDs);
};

}  // namespace ZemraGame
