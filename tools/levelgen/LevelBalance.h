#pragma once
// First estimate of a level's shot allowance and star targets from what is on the board: how many
// bubbles count, in how many same-colour groups, how many colours the launcher can draw, and the
// extra pops that covers ask for. Two players are modelled: an average one, who should win with
// about a star, and a good one, who should reach three. Play-testing with the bot refines them.
#include <array>
#include <cstdint>

#include "tools/levelcheck/LevelGrid.h"

namespace ZemraGame::Content {

struct LevelEstimate {
    int32_t counting = 0;  // bubbles that must go
    int32_t colours = 0;
    double averageShots = 0.0;  // shots the average player needs
    double goodShots = 0.0;
    int32_t shots = 0;          // the allowance
    double averageScore = 0.0;  // expected final scores with that allowance
    double goodScore = 0.0;
    std::array<int32_t, 3> targets{};
};

class LevelBalance {
public:
    // `slack` is the allowance over the average player's need: 1.4 generous, 1.05 tight.
    static LevelEstimate Estimate(const LevelGrid& grid, double slack);
    // The score the end-of-level bonus gives for `left` unused shots (100 + 50 k + 50 for the k-th).
    static double LeftOverBonus(int32_t left);
    // Lowers estimated targets that the play-tested scores say are out of reach: one star well
    // within the average player's score, three within the good player's, two between.
    static std::array<int32_t, 3> CapTargets(std::array<int32_t, 3> targets, double averageScore,
                                             double goodScore);
};

}  // namespace ZemraGame::Content
