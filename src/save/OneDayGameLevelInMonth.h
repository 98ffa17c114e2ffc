/*
 * Pairs a day's level with its finish count and progress.
 */
#pragma once
// One day of the retired daily-challenge calendar.
#include <cstdint>
#include <string>
#include <utility>

#include "src/save/GameLevel.h"

namespace ZemraGame {

struct OneDayGameLevelInMonth {
    std::string levelID;
    GameLevel nowGameLevel;
    int32_t finishCount = 0;
    float challengeProgress = 0.f;

    OneDayGameLevelInMonth() = default;
    // levelID must stay declared before nowGameLevel: members initialise in declaration order, and
    // the level is built from the finished levelID.
    explicit OneDayGameLevelInMonth(std::string levelID_)
        : levelID(std::move(levelID_)), nowGameLevel(levelID, GameType::DailyGame) {}
};

}  // namespace ZemraGame
