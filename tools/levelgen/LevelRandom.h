#pragma once
// The generator's own random numbers: SplitMix64 with hand-written ranges, so one seed gives the
// same levels with every compiler and standard library (std distributions differ between them).
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace ZemraGame::Content {

class LevelRandom {
public:
    explicit LevelRandom(uint64_t seed) : state_(seed) {}

    uint64_t Next();
    // Uniform in [lo, hi], both included; lo when hi < lo.
    int32_t Range(int32_t lo, int32_t hi);
    // Uniform in [0, 1).
    double Unit();
    bool Chance(double p) { return Unit() < p; }
    template <class T>
    const T& Pick(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(Range(0, static_cast<int32_t>(items.size()) - 1))];
    }
    template <class T>
    void Shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i)
            std::swap(items[i - 1], items[static_cast<std::size_t>(Range(0, static_cast<int32_t>(i) - 1))]);
    }
    // A generator for one level, independent of how many numbers earlier levels drew.
    LevelRandom Fork(uint64_t salt) const;

private:
    uint64_t state_;
};

}  // namespace ZemraGame::Content
