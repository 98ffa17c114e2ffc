#pragma once
// What one level should be before it is built: its size, colours, outline, colouring, specials
// and how tight its shots are. The plans carry the game's difficulty curve.
#include <cstdint>
#include <vector>

#include "tools/levelcheck/KindIntroduction.h"
#include "tools/levelgen/ColourPattern.h"
#include "tools/levelgen/LevelRandom.h"
#include "tools/levelgen/LevelShape.h"

namespace ZemraGame::Content {

struct FeaturePlan {
    Feature feature;
    bool showcase;  // the level introduces it
};

struct LevelPlan {
    int32_t level = 1;
    int32_t rows = 8;
    std::vector<int32_t> palette;
    ShapeKind shape = ShapeKind::Full;
    PaintStyle style;
    bool hard = false;
    double difficulty = 0.0;  // 0 gentle to 1 hardest
    double slack = 1.4;       // shot allowance over the average player's need
    std::vector<FeaturePlan> features;
    bool setLauncher = false;  // give the first launcher colours
};

class LevelPlanner {
public:
    // Plans of consecutive levels depend on each other only to avoid repeating an outline or a
    // colouring twice in a row; `previous` is the plan of level - 1 (none for level 1).
    static LevelPlan For(int32_t level, int32_t levelCount, const LevelPlan* previous, LevelRandom& rng);
    // Difficulty of a level: rising along the road, with a saw-tooth of ten levels so that a hard
    // level is followed by easier ones.
    static double Difficulty(int32_t level, int32_t levelCount);
    static bool IsHard(int32_t level);
    // How many cells of the feature to place on a board of `cells` bubbles.
    static int32_t Amount(Feature feature, bool showcase, int32_t cells, double difficulty);
};

}  // namespace ZemraGame::Content
