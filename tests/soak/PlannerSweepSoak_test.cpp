// The bot's shipped planner against its reference sweep on every shipped level's starting board.
#include <gtest/gtest.h>

#include "gameplay/PlannerCheck.h"

namespace gameplaytest {
namespace {

TEST_F(PlannerCheckTest, EveryLevelsStartIsPlannedAsByTheFreshSweep) {
    for (int level = 1; level <= 200; ++level)
        CheckLevel(level, level % 40 == 12);
}

}  // namespace
}  // namespace gameplaytest
