/*
 * Advances a 64-bit state by a fixed odd step and scrambles it, and derives bounded integers,
 * fractions and forked generators from that one stream.
 */
#include "tools/levelgen/LevelRandom.h"

namespace ZemraGame::Content {

uint64_t LevelRandom::Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int32_t LevelRandom::Range(int32_t lo, int32_t hi) {
    if (hi <= lo) return lo;
    // Widening before the subtraction keeps the full int32 range from overflowing; its span is
    // 2^32.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
    // Rejection keeps the draw uniform for spans that do not divide 2^64.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t x = Next();
    while (x >= limit)
        x = Next();
    return static_cast<int32_t>(lo + static_cast<int64_t>(x % span));
}

double LevelRandom::Unit() {
    // The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53.
    return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
}

LevelRandom LevelRandom::Fork(uint64_t salt) const {
    LevelRandom mixer(state_ ^ (salt * 0xD1B54A32D192ED03ull));
    return LevelRandom(mixer.Next());
}

}  // namespace ZemraGame::Content
