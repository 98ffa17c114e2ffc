/*
 * Counts the cells showing a feature by asking HasFeature about each one within its row's own
 * width.
 */
#include "tools/levelcheck/KindIntroduction.h"

namespace ZemraGame::Content {

int32_t CountFeature(const LevelGrid& grid, Feature feature) {
    int32_t n = 0;
    for (int32_t r = 0; r < grid.Rows(); ++r)
        for (int32_t c = 0; c < LevelGrid::Width(r); ++c)
            n += HasFeature(grid.At(r, c), feature) ? 1 : 0;
    return n;
}

}  // namespace ZemraGame::Content
