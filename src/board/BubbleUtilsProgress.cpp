// Recording a won level in the player's progress.
#include "src/board/BubbleUtils.h"
#include "src/save/BubbleLevelDataAsset.h"
#include "src/save/PlayerDataAsset.h"

namespace ZemraGame::Games {

void BubbleUtils::FinishLevel(int32_t realLevelID, int32_t nowScore, int32_t starCount,
                              PlayerDataAsset& player, BubbleLevelDataAsset& levels) {
    BubbleLevelDataInfo& result = levels.GetBubbleLevel(realLevelID);
    if (result.maxScore < nowScore) result.maxScore = nowScore;
    if (result.nowStar < starCount) result.nowStar = starCount;
    // Replaying an older level leaves the road where it is.
    if (player.nowPlayLevel <= realLevelID + 1) player.nowPlayLevel = realLevelID + 1;
}

}  // namespace ZemraGame::Games
