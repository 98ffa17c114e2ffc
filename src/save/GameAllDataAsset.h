/*
 * Holds the save records by value and answers the progress queries straight from them, with no
 * cached results. The accessors return references to the members, so a caller's change is in the
 * tree at once and shows in the next query. Assigning another tree to the root replaces the
 * contents but leaves each record at its address; pointers to single months or days may not
 * survive that.
 */
#pragma once
// Root of the player's progress tree; stored as one JSON text under its type name.
#include <cstdint>
#include <string_view>

#include "src/save/ActivityDataAsset.h"
#include "src/save/BubbleLevelDataAsset.h"
#include "src/save/GameData.h"
#include "src/save/GameDataAsset.h"
#include "src/save/NewGuideDataAsset.h"
#include "src/save/PlayerDataAsset.h"
#include "src/save/SettingDataAsset.h"
#include "src/save/SpecialGameDataAsset.h"

namespace ZemraGame {

class GameAllDataAsset : public GameData {
public:
    // DataManager::GetSaveDataAsset takes the addresses of these fields by name, so they have to
    // stay accessible to it.
    PlayerDataAsset _playerDataAsset;
    BubbleLevelDataAsset _BubbleLevelDataAsset;
    GameDataAsset _gameDataAsset;
    ActivityDataAsset _activityDataAsset;
    SettingDataAsset _settingDataAsset;
    SpecialGameDataAsset _specialGameDataAsset;
    NewGuideDataAsset _newGuideGameDataAsset;

    PlayerDataAsset& GetPlayerDataAsset() { return _playerDataAsset; }
    BubbleLevelDataAsset& GetBubbleLevelAsset() { return _BubbleLevelDataAsset; }
    GameDataAsset& GetGameDataAsset() { return _gameDataAsset; }
    ActivityDataAsset& GetActivityDataAsset() { return _activityDataAsset; }
    SpecialGameDataAsset& GetSpecialGameDataAsset() { return _specialGameDataAsset; }
    NewGuideDataAsset& GetNewGuideDataAsset() { return _newGuideGameDataAsset; }

    int32_t GetMaxScore() override { return _specialGameDataAsset.maxScore; }
    int32_t GetGameStartCount() override { return 0; }
    // Looks at the flag alone; a default-constructed level, whose flag is false, also counts as
    // started.
    bool IsHaveNormalGameFile() override { return !_gameDataAsset.normalGameLevel.isNewGame; }
    bool IsHaveDailyGameFile(std::string_view yearMonth, std::string_view levelID) override;
    bool IsDailyGameFileComplete(std::string_view yearMonth, std::string_view levelID) override;
    float GetGameMonthFinishValue(std::string_view yearMonth) override;
    int32_t GetMonthDailyFinishCount(std::string_view yearMonth) override;
    GameMonthLevel* GetGameMonthInfo(std::string_view yearMonth) override;
    SettingDataAsset& GetSettingData() override { return _settingDataAsset; }
    float GetDailyGameFileCompleteProgress(std::string_view yearMonth, std::string_view levelID) override;

private:
    // Null when either the month or the day is unknown, so the day queries need a single check.
    OneDayGameLevelInMonth* FindDay(std::string_view yearMonth, std::string_view levelID);
};

}  // namespace ZemraGame
