// Recording a won level in the player's progress.
#include "src/board/BubbleUtils.h"
#include "src/save/BubbleLevelDataAsset.h"
#include "src/save/LevelNumbers.h"
#include "src/save/PlayerDataAsset.h"

namespace ZemraGame::Games {

void BubbleUtils::FinishLevel(int32_t realLevelID, int32_t nowScore, int32_t starCount,
                              PlayerDataAsset& player, BubbleLevelDataAsset& levels) {
    BubbleLevelDataInfo& result = levels.GetBubbleLevel(realLevelID);
    if (result.maxScore < nowScore) result.maxScore = nowScore;
    if (result.nowStar < starCount) result.nowStar = starCount;
    // Replaying an older level leaves the road where it is.
    const int32_t next = LevelNumbers::Next(realLevelID);
    if (player.nowPlayLevel <= next) player.nowPlayLevel = next;
}

}  // namespace ZemraGame::Games
