#pragma once
// Table of the retired daily-challenge calendar. Loaded and kept, read by nothing in the live game.
#include <vector>

#include "src/config/BaseCFG.h"
#include "src/config/DailyChallengeData.h"

namespace ZemraGame {

struct DailyChallengeCFGDataAsset : BaseCFG {
    std::vector<DailyChallengeData> dailyChallengeDatas;
};

}  // namespace ZemraGame
