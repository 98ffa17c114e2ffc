// The executable against a content server: a content folder packed from a copy of the assets
// with a changed level table is served on the loopback; the first run plays the shipped level
// and brings the new table down in the background, a later run plays the new one.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/ServedContentPack.h"
#include "engine/content/Sha256.h"
#include "support/LoopbackHttpServer.h"
#include "support/ScratchFolderTest.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

class ContentUpdateTest : public testsupport::ScratchFolderTest {
protected:
    ContentUpdateTest() : ScratchFolderTest("zr-content") {}

    // One headless run of level 1; returns its level_start events.
    std::vector<json> PlayLevelOne(int run) {
        const fs::path trace = dir_ / ("trace" + std::to_string(run) + ".jsonl");
        const std::string cmd = std::string(ZR_GAME_EXE) + " --headless --seed 3 --data-dir " +
                                (dir_ / "data").string() + " --content-url " + http_.Url("") +
                                " --level 1 --frames 600 --trace " + trace.string() + " >" +
                                (dir_ / ("out" + std::to_string(run) + ".log")).string() + " 2>&1";
        EXPECT_EQ(Shell(cmd), 0) << Slurp(dir_ / ("out" + std::to_string(run) + ".log"));
        std::vector<json> out;
        std::ifstream in(trace);
        for (std::string line; std::getline(in, line);) {
            auto j = json::parse(line, nullptr, false);
            if (j.is_object() && j.value("event", "") == "level_start") out.push_back(j);
        }
        return out;
    }

    testsupport::LoopbackHttpServer http_;
};

TEST_F(ContentUpdateTest, ChangedLevelTableReachesTheNextRun) {
    // The designer's change: level 1 gets a different number of shots.
    const fs::path assets = dir_ / "assets";
    fs::copy(ZR_ASSETS_DIR, assets, fs::copy_options::recursive);
    json config = json::parse(Slurp(assets / "config" / "DataConfig.json"));
    json& level1 = config["smallGameCFG"]["bubbleLevelnfo"][0];
    ASSERT_EQ(level1["levelID"], 1);
    const int shipped = level1["setlevelShootCount"];
    const int changed = shipped + 7;
    level1["setlevelShootCount"] = changed;
    const std::string newConfig = config.dump(1);
    std::ofstream(assets / "config" / "DataConfig.json", std::ios::binary) << newConfig;

    ASSERT_TRUE(testsupport::ServeContentPack(assets, dir_ / "site", http_));

    const auto first = PlayLevelOne(1);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]["shots"], shipped);  // the update never touches the running level

    // A run of a few hundred simulated frames may end before the download has; each start
    // carries on where the last one stopped.
    const fs::path cached = dir_ / "data" / "content" / "files" / engine::Sha256Hex(newConfig);
    for (int run = 2; run <= 6 && !fs::exists(cached); ++run)
        PlayLevelOne(run);
    ASSERT_TRUE(fs::exists(cached)) << Slurp(dir_ / "out1.log");

    const auto later = PlayLevelOne(10);
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0]["shots"], changed);
}

}  // namespace
