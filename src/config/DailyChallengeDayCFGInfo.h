#pragma once
// One day of the retired daily-challenge calendar.
#include <cstdint>

namespace ZemraGame {

struct DailyChallengeDayCFGInfo {
    int32_t day = 0;
    int32_t id = 0;
};

}  // namespace ZemraGame
