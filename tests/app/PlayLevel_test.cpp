// The executable playing level 1 as a person would: straight into the level, scripted shots,
// the event trace and a screenshot of the level in play.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameExecutableFixture.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

using PlayLevelTest = testsupport::GameExecutableFixture;

TEST_F(PlayLevelTest, LevelOneFromTheCommandLineTakesShotsAndTracesEachTurn) {
    // Wait for the board to slide in, then two shots: one up the middle, one into the left pillar.
    const std::string script =
        "wait 2.5\n"
        "down 540 700\nframes 3\nup\nwait 2\n"
        "down 200 900\nframes 3\nup\nwait 2\n";
    const fs::path shot = dir_ / "level1.png";
    ASSERT_EQ(Run(script, "--level 1 --screenshot " + shot.string()), 0);

    const auto starts = Events("level_start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["level"], 1);
    const int shots = starts[0]["shots"];
    EXPECT_GT(shots, 0);

    const auto shotsTaken = Events("shot");
    ASSERT_EQ(shotsTaken.size(), 2u);
    for (const json& s : shotsTaken) {
        EXPECT_EQ(s["type"], 0);
        EXPECT_GE(s["row"].get<int>(), 0);
        EXPECT_GE(s["column"].get<int>(), 0);
    }
    const auto turns = Events("turn_end");
    ASSERT_EQ(turns.size(), 2u);
    EXPECT_EQ(turns[0]["shotsLeft"], shots - 1);
    EXPECT_EQ(turns[1]["shotsLeft"], shots - 2);
    EXPECT_GT(turns[1]["bubblesLeft"].get<int>(), 0);
    EXPECT_TRUE(fs::exists(shot));
    EXPECT_FALSE(Events("window_open").empty());
}

}  // namespace
