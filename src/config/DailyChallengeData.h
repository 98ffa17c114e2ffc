#pragma once
// One month of the retired daily-challenge calendar.
#include <cstdint>
#include <string>
#include <vector>

#include "src/config/DailyChallengeDayCFGInfo.h"

namespace ZemraGame {

struct DailyChallengeData {
    int32_t year = 0;
    int32_t month = 0;
    std::string trophyName;
    std::vector<DailyChallengeDayCFGInfo> dailyChallengeDayInfo;
};

}  // namespace ZemraGame
