#pragma once
// A quick player of a board, on the board rules alone (no aiming geometry): it can put a shot in
// any free cell that touches the board and can be reached from below through free cells, and it
// plays by the game's rules for groups, covers, falling, spreading water and ice, the launcher's
// colour draw and the score. The good player looks at both launcher bubbles and always takes the
// best cell; the average one sees only the current bubble and now and then takes a weaker cell.
// The level generator uses it to check that its shot allowances can be won and to place the stars.
#include <cstdint>

#include "tools/levelcheck/LevelGrid.h"
#include "tools/levelgen/LevelRandom.h"

namespace ZemraGame::Content {

struct PlayResult {
    bool won = false;
    int32_t shots = 0;      // shots taken, up to the limit
    int64_t playScore = 0;  // pops, falls and the end-of-level clear; without the bonus for shots left
};

class BoardPlayer {
public:
    enum class Skill { Average, Good };

    static PlayResult Play(const LevelGrid& board, Skill skill, int32_t shotLimit, LevelRandom& rng);
};

}  // namespace ZemraGame::Content
