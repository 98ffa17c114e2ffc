/*
 * Computes the score of a pop and decides from the level and the player's progress whether a tool
 * is free or shows its tips.
 */
#include "src/board/BubbleRule.h"

namespace ZemraGame::Games {

namespace {

// The player is on the level being played and it is the tool's introduction level.
bool IsIntroducing(int32_t introLevel, int32_t levelID, const PlayerDataAsset& player) {
    // Replaying level 8 with nowPlayLevel at 12 gives false, so the introduction does not come
    // back.
    return player.nowPlayLevel == introLevel && levelID == introLevel;
}

}  // namespace

int32_t BubbleRule::GetDisappearBubbleScore(ShootType shootType, int32_t disAppearCount) {
    const int32_t n = disAppearCount;
    // Three bubbles score 5 * 3 * 2 = 30 here; any other shoot type gets 5 * 3 * 6 + 20 = 110. A
    // lone bubble scores 0 against 40.
    if (shootType == ShootType::Normal) return 5 * n * (n - 1);
    return 5 * n * (n + 3) + 20;
}

bool BubbleRule::IsFreeTool(ToolType toolType, int32_t levelID, const PlayerDataAsset& player) {
    switch (toolType) {
        case ToolType::Thunder:
            return IsIntroducing(THUNDERLOCKLEVEL, levelID, player);
        case ToolType::RainBow:
            return IsIntroducing(RAINBOWLOCKLEVEL, levelID, player);
        // Bomb and Rocket end here: IsShowToolTips introduces them, but they are not free.
        default:
            return false;
    }
}

bool BubbleRule::IsShowToolTips(ToolType toolType, int32_t levelID, const PlayerDataAsset& player) {
    switch (toolType) {
        case ToolType::Bomb:
            return IsIntroducing(BOMBLOCKLEVEL, levelID, player);
        case ToolType::Thunder:
            return IsIntroducing(THUNDERLOCKLEVEL, levelID, player);
        case ToolType::RainBow:
            return IsIntroducing(RAINBOWLOCKLEVEL, levelID, player);
        case ToolType::Rocket:
            return IsIntroducing(ROCKETLOCKLEVEL, levelID, player);
        default:
            return false;
    }
}

}  // namespace ZemraGame::Games
