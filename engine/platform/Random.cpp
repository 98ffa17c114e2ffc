#include "engine/platform/Random.h"

#include <algorithm>
#include <mutex>
#include <random>

namespace engine {
namespace {

struct Generator {
    std::mutex mutex;
    std::mt19937 engine{std::random_device{}()};
};

Generator& State() {
    static Generator g;
    return g;
}

uint32_t Next() {
    auto& g = State();
    std::lock_guard lock(g.mutex);
    return static_cast<uint32_t>(g.engine());
}

}  // namespace

void Random::Seed(uint32_t seed) {
    auto& g = State();
    std::lock_guard lock(g.mutex);
    g.engine.seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Draws at or above the last whole multiple of the span are redrawn, so no value is favoured.
    const uint64_t limit = (uint64_t{1} << 32) - (uint64_t{1} << 32) % span;
    uint64_t r = Next();
    while (r >= limit)
        r = Next();
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(r % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    const double lo = std::min(minInclusive, maxInclusive);
    const double hi = std::max(minInclusive, maxInclusive);
    const double v =
        minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * Next() / 4294967295.0;
    // Rounding to float must not step outside the bounds.
    return static_cast<float>(std::clamp(v, lo, hi));
}

float Random::Value() {
    return static_cast<float>(Next() / 4294967295.0);
}

}  // namespace engine
