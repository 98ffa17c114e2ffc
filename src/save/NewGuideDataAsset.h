#pragma once
// State of the retired first-run guide; kept so old saves keep their layout.
#include <cstdint>

namespace ZemraGame {

struct NewGuideDataAsset {
    bool isShowNewGuide = true;
    int32_t completedGameCount = 0;
};

}  // namespace ZemraGame
