#pragma once
// Places the special kinds and covers on a painted board, in mirrored pairs, where they play well:
// diamonds low so they can fall, ice never in the top row, metal in short runs that leave paths
// open, black holes and snipes apart from each other.
#include <cstdint>
#include <vector>

#include "tools/levelcheck/KindIntroduction.h"
#include "tools/levelcheck/LevelGrid.h"
#include "tools/levelgen/LevelRandom.h"

namespace ZemraGame::Content {

class SpecialPlacer {
public:
    // Places about `amount` cells of the feature (fewer when the board has no room); `showcase`
    // lays it out as a visible figure for the level that introduces it. Returns the cells placed.
    static int32_t Place(LevelGrid& grid, Feature feature, int32_t amount, bool showcase,
                         const std::vector<int32_t>& palette, LevelRandom& rng);
};

}  // namespace ZemraGame::Content
