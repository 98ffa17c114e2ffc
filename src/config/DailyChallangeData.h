#pragma once
// One month of the retired daily-challenge calendar.
#include <cstdint>
#include <string>
#include <vector>

#include "src/config/DailyChallangeDayCFGInfo.h"

namespace ZemraGame {

struct DailyChallangeData {
    int32_t year = 0;
    int32_t mouth = 0;
    std::string trophyName;
    std::vector<DailyChallangeDayCFGInfo> dailyChallangeDayInfo;
};

}  // namespace ZemraGame
