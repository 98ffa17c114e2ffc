#pragma once
// One configured level: its layout and the numbers that go with it. The records are content
// and come with the configuration asset.
#include <cstdint>
#include <vector>

namespace ZemraGame::Games {

struct BubbleLevelCFG {
    int32_t levelID = 0;  // configuration id of the layout
    bool isHard = false;
    // Raster 22 integers wide, two raster lines (44 integers) per board row; a cell is a 2 x 2
    // block: kind, second layer / (ignored), cover. See BubbleUtils::GetBubbleStartIndex.
    std::vector<int32_t> bubbleData;
    std::vector<int32_t> targetScore;  // ascending thresholds for one, two and three stars
    int32_t setlevelShootCount = 0;
    std::vector<int32_t> setShootBubbleTypeID;  // first launcher colours, in order; may be empty
};

}  // namespace ZemraGame::Games
