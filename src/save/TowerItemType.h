#pragma once
// Reward kinds of a tower step in the retired tower event.
#include <cstdint>

namespace ZemraGame {

enum class TowerItemType : int32_t {
    Normal = 0,
    Clip = 1,
};

}  // namespace ZemraGame
