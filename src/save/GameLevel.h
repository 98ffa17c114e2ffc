#pragma once
// One playable board of the retired calendar and event screens (and the unused normal-game slot).
#include <cstdint>
#include <string>

#include "src/save/GameType.h"

namespace ZemraGame {

struct GameLevel {
    int32_t clickAreaID = 0;
    std::string levelStartState;
    int32_t totalScore = 0;
    bool isShowMaxScore = false;
    float challengeProgress = 0.f;
    std::string levelID;
    bool isNewGame = false;
    GameType gameType = GameType::NormalGame;

    // Every field zero, false or empty: the starting point when a level is read from a save.
    GameLevel() = default;
    // A new level of that kind: normal 12 and "3", new-guide 5 and "3", daily and activity 10
    // with no start state.
    GameLevel(std::string levelID_, GameType gameType_);
};

}  // namespace ZemraGame
