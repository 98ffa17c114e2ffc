#pragma once
// The level table. Position p holds the level numbered p + 1; numbers past the end of the table
// repeat it, so the road of levels never ends while the designed levels do.
#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

#include "src/board/BubbleLevelCFG.h"
#include "src/config/BaseCFG.h"

namespace ZemraGame {

struct SmallGameCFGDataAsset : BaseCFG {
    std::vector<Games::BubbleLevelCFG> bubbleLevelInfo;
    // Positions whose records were refused when the table was read (too large a level): they
    // keep their place, so the levels after them keep their numbers, but cannot be opened.
    std::set<std::size_t> refusedPositions;

    // Record of level number `cfgID`, wrapped into the table; none (logged) for 0 or below or an
    // empty table. The caller keeps using the unwrapped number for the level itself.
    const Games::BubbleLevelCFG* GetBubbleLevelCFG(int32_t cfgID) const;
    // Entry at position `name` - 1, not wrapped; none (logged) outside the table or refused.
    const Games::BubbleLevelCFG* TryGetBubbleLevel(int32_t name) const;
    // isHard of the record GetBubbleLevelCFG finds; false when it finds none.
    bool GetLevelIsHard(int32_t cfgID) const;
    // A uniformly drawn entry (engine random); none for an empty table.
    const Games::BubbleLevelCFG* RandomGetOneLevel() const;
};

}  // namespace ZemraGame
