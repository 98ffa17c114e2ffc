#pragma once
// Kind of the armed shot. The tool values equal those of ToolType and convert by value.
#include <cstdint>

namespace ZemraGame::Games {

enum class ShootType : int32_t {
    Normal = 0,
    Bomb = 1,
    Thunder = 2,
    RainBow = 3,
    Rocket = 4,
};

}  // namespace ZemraGame::Games
