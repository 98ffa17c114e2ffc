// Many more kills of the real executable than the default run makes, for the same promise: the
// old save or a newer valid one, whatever moment the process dies.
#include <gtest/gtest.h>

#include "support/CrashKills.h"
#include "support/GameExecutableFixture.h"

namespace {

class CrashConsistencySoakTest : public testsupport::GameExecutableFixture {};

TEST_F(CrashConsistencySoakTest, ThreeHundredKillsLeaveTheOldSaveOrANewerValidOne) {
    testsupport::CrashKills crashes(data());
    const testsupport::CrashKillCounts counts = crashes.Run(300);
    testsupport::CrashKills::Print(counts);
    EXPECT_GT(counts.newer, 0);
    EXPECT_GT(counts.atASave, 0);

    ASSERT_EQ(Run("wait 0.5\nquit\n"), 0);
    const auto starts = Events("level_start");
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts[0]["level"], counts.lastLevel);
}

}  // namespace
