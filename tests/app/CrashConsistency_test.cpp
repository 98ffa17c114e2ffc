// The real executable killed at random moments and inside saves: every kill leaves the old save
// or a newer valid one, and the last one loads in a normal run. The soak suite kills many more.
#include <gtest/gtest.h>

#include "support/CrashKills.h"
#include "support/GameExecutableFixture.h"

namespace {

class CrashConsistencyTest : public testsupport::GameExecutableFixture {};

TEST_F(CrashConsistencyTest, AKilledGameLeavesTheOldSaveOrANewerValidOne) {
    testsupport::CrashKills crashes(data());
    const testsupport::CrashKillCounts counts = crashes.Run(30);
    testsupport::CrashKills::Print(counts);
    EXPECT_GT(counts.newer, 0) << "no run got as far as a save";
    EXPECT_GT(counts.atASave, 0) << "no kill came inside a save";

    ASSERT_EQ(Run("wait 0.5\nquit\n"), 0);
    const auto starts = Events("level_start");
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts[0]["level"], counts.lastLevel) << "the next start is not where the last save left off";
}

}  // namespace
