#pragma once
// One chip of a card of the retired card event.
#include <cstdint>
#include <string>
#include <vector>

#include "src/save/ActivityType.h"
#include "src/save/GameLevel.h"

namespace ZemraGame {

struct ActivityCardChipData {
    int32_t chipID = 0;
    int32_t finishCount = 0;
    float challengeProgress = 0.f;
    ActivityType activityType = ActivityType::Card;
    std::vector<GameLevel> gameLevelInfos;

    ActivityCardChipData() = default;
    // One activity level per given level id.
    ActivityCardChipData(int32_t chipID_, const std::vector<std::string>& levelIDs);
};

}  // namespace ZemraGame
