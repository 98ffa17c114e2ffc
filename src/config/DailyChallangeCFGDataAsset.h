#pragma once
// Table of the retired daily-challenge calendar. Loaded and kept, read by nothing in the live game.
#include <vector>

#include "src/config/BaseCFG.h"
#include "src/config/DailyChallangeData.h"

namespace ZemraGame {

struct DailyChallangeCFGDataAsset : BaseCFG {
    std::vector<DailyChallangeData> dailyChallangeDatas;
};

}  // namespace ZemraGame
