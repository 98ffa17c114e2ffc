#pragma once
// Buffers the board walks reuse from call to call, so a search allocates nothing once warm.
// Kept with the grid they serve; walks run one at a time on the main thread.
#include <cstdint>
#include <map>
#include <vector>

#include "src/board/BoardCell.h"
#include "src/board/BoardVisitMarks.h"

namespace ZemraGame::Games {

class BaseBubble;

struct BoardScratch {
    using RingMap = std::map<int32_t, std::vector<BaseBubble*>>;

    // Buffers hold no state between walks: a copied grid starts with empty ones of its own.
    BoardScratch() = default;
    BoardScratch(const BoardScratch&) {}
    BoardScratch& operator=(const BoardScratch&) { return *this; }
    BoardScratch(BoardScratch&&) noexcept = default;
    BoardScratch& operator=(BoardScratch&&) noexcept = default;

    // One frame of the depth-first connection walk: the bubble and its next neighbour slot.
    struct WalkFrame {
        BaseBubble* bubble;
        int32_t nextNeighbour;
    };

    BoardVisitMarks groupMarks;  // cells already in the group / already reached
    BoardVisitMarks ringMarks;   // cells already offered as candidates in the current ring
    std::vector<WalkFrame> frames;
    std::vector<BoardCell> cells;
    // Rings of earlier searches, emptied but keeping their storage, for the next search to reuse.
    std::vector<RingMap::node_type> spareRings;
};

}  // namespace ZemraGame::Games
