#pragma once
// The one random generator behind all game randomness. Seeded, it yields the same numbers on
// every run and every platform: the draws are derived from std::mt19937 by hand, because the
// standard distributions differ between standard libraries.
#include <cstdint>

namespace engine {

class Random {
public:
    // Restarts the sequence; the game seeds from --seed, otherwise from the system's entropy.
    static void Seed(uint32_t seed);
    // Whole number in [minInclusive, maxExclusive), every value equally likely;
    // minInclusive when maxExclusive <= minInclusive.
    static int Range(int minInclusive, int maxExclusive);
    // Number between the two bounds, both included (either order).
    static float Range(float minInclusive, float maxInclusive);
    // Number in [0, 1], both ends included.
    static float Value();
};

}  // namespace engine
