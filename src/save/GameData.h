#pragma once
// Base of the progress tree's root: the query interface plus the daily progress query.
#include <string_view>

#include "src/save/IGameData.h"

namespace ZemraGame {

class GameData : public IGameData {
public:
    // The challenge progress of that day of that month, 0 when there is none.
    virtual float GetDailyGameFileCompleteProgress(std::string_view yearMonth, std::string_view levelID) = 0;

protected:
    GameData() = default;
    GameData(const GameData&) = default;
    GameData& operator=(const GameData&) = default;
};

}  // namespace ZemraGame
