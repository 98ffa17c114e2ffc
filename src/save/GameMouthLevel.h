/*
 * Pairs a month key with its day records; the progress tree finds a month by comparing yearMouth
 * exactly, so the key must match character for character.
 */
#pragma once
// One month of the retired daily-challenge calendar.
#include <string>
#include <utility>
#include <vector>

#include "src/save/OneDayGameLevelInMonth.h"

namespace ZemraGame {

struct GameMouthLevel {
    std::string yearMouth;
    std::vector<OneDayGameLevelInMonth> mouthLevelData;

    GameMouthLevel() = default;
    GameMouthLevel(std::string yearMouth_, std::vector<OneDayGameLevelInMonth> mouthLevelData_)
        : yearMouth(std::move(yearMouth_)), mouthLevelData(std::move(mouthLevelData_)) {}
};

}  // namespace ZemraGame
