// A level's shot count as the content gives it: counts the game cannot play are brought into
// range with a line, so no level fails before its first shot and no count overflows.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "shooting/TurnFixture.h"
#include "src/config/DataConfigFormat.h"

using namespace shootingtest;

namespace {

class ShotBudgetTest : public TurnFixture {};

}  // namespace

TEST_F(ShotBudgetTest, CountsOutsideTheBoundsArePlayableWithALine) {
    struct Case {
        int32_t configured;
        int32_t shotsLeft;  // after the launcher's two bubbles are drawn
        bool logged;
    };
    constexpr int32_t kMax = ZemraGame::kMaxLevelShots;
    const std::vector<Case> cases = {
        {1, 1, false}, {25, 25, false},    {kMax, kMax, false},    {0, 1, true},
        {-3, 1, true}, {INT_MIN, 1, true}, {kMax + 1, kMax, true}, {INT_MAX, kMax, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("setlevelShootCount " + std::to_string(c.configured));
        engine::LogCapture log;
        Layout layout(2, c.configured, {1, 2, 3});
        layout.Set(0, 0, T::Red).Set(0, 5, T::Blue);
        bg.LevelStart(layout.cfg, 4);
        EXPECT_EQ(turn().ShotsLeft(), c.shotsLeft);
        EXPECT_FALSE(bg.isGameOver) << "the level is playable from its first shot";
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "setlevelShootCount " + std::to_string(c.configured)),
                  c.logged ? 1 : 0);
    }
}
