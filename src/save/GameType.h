#pragma once
// Kinds of game a level record belongs to.
#include <cstdint>

namespace ZemraGame {

enum class GameType : int32_t {
    NormalGame = 0,
    DailyGame = 1,
    Activity = 2,
    NewGuideGame = 3,
};

}  // namespace ZemraGame
