#pragma once
// The configuration asset "DataConfig": five tables, of which the live game reads the audio table
// and the level table. Built without content it holds five empty tables.
#include "src/config/ActivityCFGDataAsset.h"
#include "src/config/AudioCFGDataAsset.h"
#include "src/config/DailyChallengeCFGDataAsset.h"
#include "src/config/LevelCFGDataAsset.h"
#include "src/config/SmallGameCFGDataAsset.h"

namespace ZemraGame {

struct WCFGDataAsset {
    ActivityCFGDataAsset activityCFG;
    AudioCFGDataAsset audioCFG;
    LevelCFGDataAsset levelCFG;
    DailyChallengeCFGDataAsset dailyChallengeCFG;
    SmallGameCFGDataAsset smallGameCFG;
};

}  // namespace ZemraGame
