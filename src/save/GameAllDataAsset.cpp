/*
 * Answers the calendar queries by linear search over the stored months and their days.
 * GetGameMouthInfo finds the month, FindDay builds on it to find the day, and the queries turn
 * that record into a flag, a count or a share. A month or day with no record gives null, false or
 * zero rather than an error.
 */
#include "src/save/GameAllDataAsset.h"

namespace ZemraGame {

GameMouthLevel* GameAllDataAsset::GetGameMouthInfo(std::string_view yearMouth) {
    for (auto& month : _gameDataAsset.mouthLevelData) {
        if (month.yearMouth == yearMouth) return &month;
    }
    return nullptr;
}

OneDayGameLevelInMonth* GameAllDataAsset::FindDay(std::string_view yearMouth, std::string_view levelID) {
    GameMouthLevel* month = GetGameMouthInfo(yearMouth);
    if (month == nullptr) return nullptr;
    for (auto& day : month->mouthLevelData) {
        if (day.levelID == levelID) return &day;
    }
    return nullptr;
}

bool GameAllDataAsset::IsHaveDailyGameFile(std::string_view yearMouth, std::string_view levelID) {
    const OneDayGameLevelInMonth* day = FindDay(yearMouth, levelID);
    // A day record can exist before it is played, so finding it is not enough: a newly built level
    // still has isNewGame set.
    return day != nullptr && !day->nowGameLevel.isNewGame;
}

bool GameAllDataAsset::IsDailyGameFileComplete(std::string_view yearMouth, std::string_view levelID) {
    const OneDayGameLevelInMonth* day = FindDay(yearMouth, levelID);
    return day != nullptr && day->finishCount > 0;
}

float GameAllDataAsset::GetDailyGameFileCompleteProgress(std::string_view yearMouth,
                                                         std::string_view levelID) {
    const OneDayGameLevelInMonth* day = FindDay(yearMouth, levelID);
    return day != nullptr ? day->challangeProgress : 0.f;
}

int32_t GameAllDataAsset::GetMouthDailyFinishCount(std::string_view yearMouth) {
    const GameMouthLevel* month = GetGameMouthInfo(yearMouth);
    if (month == nullptr) return 0;
    int32_t finished = 0;
    for (const auto& day : month->mouthLevelData) {
        if (day.finishCount > 0) ++finished;
    }
    return finished;
}

float GameAllDataAsset::GetGameMouthFinishValue(std::string_view yearMouth) {
    const GameMouthLevel* month = GetGameMouthInfo(yearMouth);
    if (month == nullptr || month->mouthLevelData.empty()) return 0.f;
    // The empty test above prevents a division by zero. With 30 recorded days of which 3 are
    // finished the result is 0.1; days without a record count on neither side.
    return static_cast<float>(GetMouthDailyFinishCount(yearMouth)) /
           static_cast<float>(month->mouthLevelData.size());
}

}  // namespace ZemraGame
