#pragma once
// What a level offers a player at its start, read from its layout alone: how many colours it
// shows, the biggest drop one pop can bring, and which free cells a shot reaches straight or only
// off a side wall. The level checker's variety rules for the early road are built on these.
#include <cstdint>
#include <set>
#include <vector>

#include "tools/levelcheck/LevelGrid.h"

namespace ZemraGame::Content {

struct ShotReach {
    std::set<CellPos> direct;  // free cells a straight shot comes to rest in
    std::set<CellPos> bank;    // free cells a shot off one side wall comes to rest in
};

class BoardReading {
public:
    // Distinct colours of the kind layer.
    static int32_t Colours(const LevelGrid& grid);
    // Groups of touching bubbles of one colour (kind layer).
    static std::vector<std::vector<CellPos>> Groups(const LevelGrid& grid);
    // A small pop: a group of two to five that one more shot of its colour pops.
    static constexpr std::size_t kSmallPop = 5;
    // The most bubbles that fall when a small pop leaves the board: a thin stem, leg or neck.
    static int32_t LargestDrop(const LevelGrid& grid);
    // Where the launcher's shots come to rest, by the game's aim: a ray from the launcher against
    // the bubbles' circles, reflected by the side walls, stopped by the ceiling.
    static ShotReach Reach(const LevelGrid& grid);
    // A group of two or more of one colour whose free neighbours only a bank shot reaches: the
    // level asks for a shot off the wall to make that pop.
    static bool NeedsBankShot(const LevelGrid& grid);
};

}  // namespace ZemraGame::Content
