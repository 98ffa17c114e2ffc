#pragma once
// Records of the retired calendar and of the unused normal-game slot.
#include <vector>

#include "src/save/GameLevel.h"
#include "src/save/GameMonthLevel.h"

namespace ZemraGame {

struct GameDataAsset {
    std::vector<GameMonthLevel> monthLevelData;
    GameLevel normalGameLevel{"Level_1", GameType::NormalGame};
};

}  // namespace ZemraGame
