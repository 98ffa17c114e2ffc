#pragma once
// One card of the retired card event.
#include <cstdint>
#include <string>
#include <vector>

#include "src/save/ActivityCardChipData.h"
#include "src/save/ActivityType.h"

namespace ZemraGame {

struct ActivityCardData {
    int32_t cardID = 0;
    bool isLock = false;
    bool isFinish = false;
    std::string finishTime;
    ActivityType activityType = ActivityType::Card;
    std::vector<ActivityCardChipData> cardChipInfos;

    ActivityCardData() = default;
    // A new card starts locked.
    explicit ActivityCardData(int32_t cardID_) : cardID(cardID_), isLock(true) {}
};

}  // namespace ZemraGame
