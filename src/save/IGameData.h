#pragma once
// Queries over the saved progress, answered by the progress tree and by the save data manager.
// Only GetSettingData is used by the live game; the calendar queries serve the retired screens.
#include <cstdint>
#include <string_view>

namespace ZemraGame {

struct GameMonthLevel;
struct SettingDataAsset;

class IGameData {
public:
    virtual ~IGameData() = default;

    // The retired home page's best score.
    virtual int32_t GetMaxScore() = 0;
    // Always 0.
    virtual int32_t GetGameStartCount() = 0;
    // Whether the normal game slot has been started.
    virtual bool IsHaveNormalGameFile() = 0;
    // Whether that day of that month has been started.
    virtual bool IsHaveDailyGameFile(std::string_view yearMonth, std::string_view levelID) = 0;
    // Whether that day of that month has been finished at least once.
    virtual bool IsDailyGameFileComplete(std::string_view yearMonth, std::string_view levelID) = 0;
    // Share of the month's recorded days that were finished, 0 to 1.
    virtual float GetGameMonthFinishValue(std::string_view yearMonth) = 0;
    // Number of the month's days finished at least once.
    virtual int32_t GetMonthDailyFinishCount(std::string_view yearMonth) = 0;
    // The month's record, or none.
    virtual GameMonthLevel* GetGameMonthInfo(std::string_view yearMonth) = 0;
    virtual SettingDataAsset& GetSettingData() = 0;

protected:
    IGameData() = default;
    IGameData(const IGameData&) = default;
    IGameData& operator=(const IGameData&) = default;
};

}  // namespace ZemraGame
