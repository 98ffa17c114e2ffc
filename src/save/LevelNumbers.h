#pragma once
// The level numbers the game plays. The level table repeats past its end, so every number from 1 up
// names a level; the top bound keeps "the next level" and the road's arithmetic within 32 bits.
#include <algorithm>
#include <cstdint>

namespace ZemraGame {

struct LevelNumbers {
    static constexpr int32_t kFirst = 1;
    static constexpr int32_t kLast = 1'000'000;

    static constexpr int32_t Clamp(int32_t level) { return std::clamp(level, kFirst, kLast); }
    // The level after `level`; the last one is followed by itself.
    static constexpr int32_t Next(int32_t level) { return level < kLast ? Clamp(level + 1) : kLast; }
};

}  // namespace ZemraGame
