#pragma once
// Kinds of the retired timed events.
#include <cstdint>

namespace ZemraGame {

enum class ActivityType : int32_t {
    Card = 0,
    Tower = 1,
};

}  // namespace ZemraGame
