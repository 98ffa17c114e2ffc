#pragma once
// Builds the level table from a seed: the drawn tutorial boards first, then boards made from the
// plans of LevelPlanner, with shots and star targets from LevelBalance. The same seed always gives
// the same table.
#include <cstdint>
#include <string>
#include <vector>

#include "src/board/BubbleLevelCFG.h"
#include "tools/levelcheck/LevelGrid.h"
#include "tools/levelgen/LevelPlan.h"
#include "tools/levelgen/PlayTestTable.h"

namespace ZemraGame::Content {

struct DesignedLevel {
    Games::BubbleLevelCFG cfg;
    std::string design;  // "heart / rings, metal", for readers of the file and the balance report
    // Shots the board player needed (worst average run, best good run); 0 when not play-tested
    // or when a run did not win.
    int32_t averageShots = 0;
    int32_t goodShots = 0;
};

struct DesignOptions {
    // Play every board with BoardPlayer to make sure its shots suffice and to set the stars.
    bool playTest = true;
    int32_t averageRuns = 3;
    int32_t goodRuns = 2;
    // The bot's play-test of an earlier table with the same seed: moves each level's shots and
    // stars towards its place on the road. Not owned; none to keep the estimates.
    const PlayTestTable* playTestTable = nullptr;
};

class LevelDesigner {
public:
    explicit LevelDesigner(uint64_t seed, DesignOptions options = {}) : seed_(seed), options_(options) {}

    std::vector<DesignedLevel> DesignAll(int32_t levelCount) const;

private:
    DesignedLevel Build(const LevelPlan& plan, LevelRandom& rng) const;
    // One board for the plan with its estimated shots and stars.
    DesignedLevel Sketch(const LevelPlan& plan, LevelRandom& rng) const;

    // Raises the shots towards what the average board player needs, with a margin, and lowers
    // stars it cannot reach. False, with the level unchanged, when a run does not win.
    bool PlayTest(DesignedLevel& level, LevelRandom& rng) const;

    uint64_t seed_;
    DesignOptions options_;
};

}  // namespace ZemraGame::Content
