#pragma once
// Kind of a retired timed event. Only stored and read back; no value has a meaning in the live game.
#include <cstdint>

namespace ZemraGame {

enum class ActivityType : int32_t {};

}  // namespace ZemraGame
