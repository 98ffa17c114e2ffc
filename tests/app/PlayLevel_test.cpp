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

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

class PlayLevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "zr-play-XXXXXX").string();
        dir_ = fs::path(mkdtemp(tmpl.data()));
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    int Run(const std::string& script, const std::string& args) {
        std::ofstream(dir_ / "play.txt") << script;
        const std::string cmd = std::string(ZR_GAME_EXE) + " --headless --seed 3 --data-dir " +
                                (dir_ / "data").string() + " --script " + (dir_ / "play.txt").string() +
                                " --trace " + (dir_ / "trace.jsonl").string() + " " + args + " >" +
                                (dir_ / "out.log").string() + " 2>&1";
        const int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::vector<json> Events(const std::string& name) const {
        std::vector<json> out;
        std::ifstream in(dir_ / "trace.jsonl");
        for (std::string line; std::getline(in, line);) {
            auto j = json::parse(line, nullptr, false);
            if (j.is_object() && j.value("event", "") == name) out.push_back(j);
        }
        return out;
    }

    fs::path dir_;
};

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
