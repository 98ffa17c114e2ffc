/*
 * Groups a month's day records under the text key that the calendar queries compare exactly.
 */
#pragma once
// One month of the retired daily-challenge calendar.
#include <string>
#include <utility>
#include <vector>

#include "src/save/OneDayGameLevelInMonth.h"

namespace ZemraGame {

struct GameMonthLevel {
    std::string yearMonth;
    std::vector<OneDayGameLevelInMonth> monthLevelData;

    GameMonthLevel() = default;
    // Both arguments are taken by value and moved, so passing temporaries copies no day records.
    GameMonthLevel(std::string yearMonth_, std::vector<OneDayGameLevelInMonth> monthLevelData_)
        : yearMonth(std::move(yearMonth_)), monthLevelData(std::move(monthLevelData_)) {}
};

}  // namespace ZemraGame
