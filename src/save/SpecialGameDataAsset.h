#pragma once
// Flags of the retired home page; kept so old saves keep their layout.
#include <cstdint>

namespace ZemraGame {

struct SpecialGameDataAsset {
    bool isHaveChooseDailyChallengePage = false;
    bool isOpenStrongNewGuide = false;
    int32_t maxScore = 0;
};

}  // namespace ZemraGame
