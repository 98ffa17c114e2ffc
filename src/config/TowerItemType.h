#pragma once
// Kind of a retired tower event step. Only stored and read back; no value has a meaning in the live game.
#include <cstdint>

namespace ZemraGame {

enum class TowerItemType : int32_t {};

}  // namespace ZemraGame
