#pragma once
// Validation of the level table: each fault is one line naming the level and what to fix. A level
// that passes loads and plays as designed: its raster decodes cleanly, every bubble hangs from
// the top, it can be won, and its stars and shots make sense.
#include <cstdint>
#include <string>
#include <vector>

#include "src/board/BubbleLevelCFG.h"

namespace ZemraGame::Content {

struct LevelFault {
    int32_t level = 0;  // level number (position + 1); 0 for a fault of the whole table
    std::string message;

    // "level 12: ..." or "table: ...".
    std::string ToString() const;
};

class LevelCheck {
public:
    // Faults of one level, numbered `levelNumber` on the road.
    static std::vector<LevelFault> CheckLevel(const Games::BubbleLevelCFG& cfg, int32_t levelNumber);
    // Every level, then the rules that span the table: the level-1 guide cells, each kind first
    // shown at its introduction level and never before, unique configuration ids, and at least
    // `minLevels` levels.
    static std::vector<LevelFault> CheckTable(const std::vector<Games::BubbleLevelCFG>& levels,
                                              int32_t minLevels = 0);
};

}  // namespace ZemraGame::Content
