#pragma once
// What the level map reads from the save and the configuration: the player record the game is
// using, the level results, a level's record and its best stars, and the analytics facade.
#include <cstdint>

#include "src/board/BubbleLevelCFG.h"
#include "src/save/BubbleLevelDataAsset.h"
#include "src/save/PlayerDataAsset.h"

namespace ZemraGame {

class SDKManager;

class LevelMapData {
public:
    // The running level's player record, else the save data's; null before either exists.
    static PlayerDataAsset* Player();
    // The player's current level; 1 without a record.
    static int32_t NowPlayLevel();
    static BubbleLevelDataAsset* LevelResults();
    // The level table's record of level `level` (the table wraps); an empty record when missing.
    static Games::BubbleLevelCFG LevelCFG(int32_t level);
    // Best stars of a level, 0 when it has no result.
    static int32_t BestStars(int32_t level);
    // Best score of a level, or -1 when it has no result.
    static int32_t BestScore(int32_t level);
    static SDKManager* SDK();
};

}  // namespace ZemraGame
