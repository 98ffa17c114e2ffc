#pragma once
// Corrects a designed level's shot allowance and star targets from the bot's play-test of it, so
// that the casual player's win rate follows the road: about 95 in 100 runs won early, 70 at the end,
// hard levels a little lower. Only the allowance and the targets move; the board stays as it is,
// so generate, play-test and generate again converges.
#include <array>
#include <cstdint>
#include <vector>

#include "tools/levelgen/LevelDesigner.h"
#include "tools/levelgen/PlayTestTable.h"

namespace ZemraGame::Content {

class PlayTestTuner {
public:
    // The share of bot runs a level should be won in.
    static double TargetWinRate(int32_t level, int32_t levelCount);
    // The allowance that should give the target win rate, from what the runs of `row` needed.
    static int32_t TunedShots(const PlayTestRow& row, int32_t playedShots, double targetWinRate);
    // The mean shots the bot needs, from what its won runs used.
    static double MeanNeed(const PlayTestRow& row, int32_t playedShots);
    // Shots a won run has left on average with `shots`, for a mean need of `need`.
    static double ShotsLeftOnWin(double need, int32_t shots);
    // Star targets for a won run's expected score: most wins earn three stars early on, fewer
    // towards the end of the road.
    static std::array<int32_t, 3> TunedTargets(double expectedWonScore, int32_t level, int32_t levelCount);
    // How far a level falls short of `targetWinRate` when its losses are not for want of shots
    // (its won runs had plenty left): the board beats the bot, and more shots will not change
    // that. 0 for a level the allowance can set right.
    static double Shortfall(const PlayTestRow& row, double targetWinRate);
    // The target win rates of a whole table: the road's, raised a little next to levels that
    // fall short, so that a stretch of road with a wall in it is not harder than its neighbours.
    static std::vector<double> TargetWinRates(const PlayTestTable& table, int32_t levelCount);
    // The most shots a level designed with `designed` may be tuned up to.
    static int32_t HighestShots(int32_t designed);
    // The fewest shots a level designed with `designed` may be tuned down to.
    static int32_t LowestShots(int32_t level, int32_t designed);
    // Applies both to the level for `targetWinRate`.
    static void Tune(DesignedLevel& level, const PlayTestRow& row, int32_t levelCount, double targetWinRate);
};

}  // namespace ZemraGame::Content
