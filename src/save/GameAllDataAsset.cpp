/*
 * Answers the calendar queries by walking the month records, then the days of the month found,
 * comparing keys as exact text. The first match wins, so a second record with the same key is
 * never reached. An unknown month or day gives null, false or zero, and no query creates a record.
 */
#include "src/save/GameAllDataAsset.h"

namespace ZemraGame {

// The pointer leads into the month vector, so adding or removing months can leave it dangling.
GameMonthLevel* GameAllDataAsset::GetGameMonthInfo(std::string_view yearMonth) {
    for (auto& month : _gameDataAsset.monthLevelData) {
        if (month.yearMonth == yearMonth) return &month;
    }
    return nullptr;
}

OneDayGameLevelInMonth* GameAllDataAsset::FindDay(std::string_view yearMonth, std::string_view levelID) {
    GameMonthLevel* month = GetGameMonthInfo(yearMonth);
    if (month == nullptr) return nullptr;
    for (auto& day : month->monthLevelData) {
        if (day.levelID == levelID) return &day;
    }
    return nullptr;
}

bool GameAllDataAsset::IsHaveDailyGameFile(std::string_view yearMonth, std::string_view levelID) {
    const OneDayGameLevelInMonth* day = FindDay(yearMonth, levelID);
    // A default-constructed level has isNewGame false, so a day holding one counts as started.
    return day != nullptr && !day->nowGameLevel.isNewGame;
}

bool GameAllDataAsset::IsDailyGameFileComplete(std::string_view yearMonth, std::string_view levelID) {
    const OneDayGameLevelInMonth* day = FindDay(yearMonth, levelID);
    return day != nullptr && day->finishCount > 0;
}

float GameAllDataAsset::GetDailyGameFileCompleteProgress(std::string_view yearMonth,
                                                         std::string_view levelID) {
    const OneDayGameLevelInMonth* day = FindDay(yearMonth, levelID);
    return day != nullptr ? day->challengeProgress : 0.f;
}

int32_t GameAllDataAsset::GetMonthDailyFinishCount(std::string_view yearMonth) {
    const GameMonthLevel* month = GetGameMonthInfo(yearMonth);
    if (month == nullptr) return 0;
    int32_t finished = 0;
    for (const auto& day : month->monthLevelData) {
        if (day.finishCount > 0) ++finished;
    }
    return finished;
}

float GameAllDataAsset::GetGameMonthFinishValue(std::string_view yearMonth) {
    const GameMonthLevel* month = GetGameMonthInfo(yearMonth);
    if (month == nullptr || month->monthLevelData.empty()) return 0.f;
    // Divides by the recorded days, not the calendar length: 3 finished of 4 recorded gives 0.75,
    // where integer division would give 0. The empty check above prevents 0/0.
    return static_cast<float>(GetMonthDailyFinishCount(yearMonth)) /
           static_cast<float>(month->monthLevelData.size());
}

}  // namespace ZemraGame
