#pragma once
// One card of the retired card event.
#include <cstdint>
#include <string>
#include <vector>

namespace ZemraGame {

struct ActivityCardItemCFG {
    int32_t cardId = 0;
    int32_t cardLineCount = 0;
    std::string cardSourceName;
    int32_t cardName = 0;
    std::vector<int32_t> colorIDs;
    int32_t awardAddUndoCount = 0;
    int32_t awardAddTipsCount = 0;
    std::vector<int32_t> targetScores;
};

}  // namespace ZemraGame
