#pragma once
// One retired timed event: when it runs and how it looks.
#include <cstdint>
#include <string>
#include <vector>

#include "src/save/ActivityType.h"

namespace ZemraGame {

struct ActivityOpenInfoCFG {
    int32_t activityIndex = 0;
    ActivityType activityType{};
    std::string activityBg;
    std::string activityDi;
    std::string activityIcon;
    std::string activityWelcomeBg;
    int32_t activityName = 0;  // text id
    int32_t activityLastTime = 0;
    int64_t activityStartTime = 0;
    std::vector<int32_t> activityContainPosCardId;
    std::vector<std::string> towerActivityItemID;
};

}  // namespace ZemraGame
