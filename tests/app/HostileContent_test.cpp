// The executable against a hostile content server: a pack packed from a copy of the assets whose
// hashes are all right but whose bubble template sits at an infinite position. The runs that
// bring it down play on; the next start, offline, refuses it, says so and plays a whole level.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "app/ServedContentPack.h"
#include "engine/content/Sha256.h"
#include "support/LoopbackHttpServer.h"
#include "support/ScratchFolderTest.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

class HostileContentRunTest : public testsupport::ScratchFolderTest {
protected:
    HostileContentRunTest() : ScratchFolderTest("zr-hostile") {}

    // One headless run against `url`; returns the exit status, output in out<run>.log.
    int Run(int run, const std::string& url, const std::string& args) {
        const std::string cmd = std::string(ZR_GAME_EXE) + " --headless --seed 3 --data-dir " +
                                (dir_ / "data").string() + " --content-url " + url + " " + args +
                                " --trace " + (dir_ / ("trace" + std::to_string(run) + ".jsonl")).string() +
                                " >" + (dir_ / ("out" + std::to_string(run) + ".log")).string() + " 2>&1";
        return Shell(cmd);
    }
    int Count(int run, const std::string& event) {
        int n = 0;
        std::ifstream in(dir_ / ("trace" + std::to_string(run) + ".jsonl"));
        for (std::string line; std::getline(in, line);) {
            auto j = json::parse(line, nullptr, false);
            if (j.is_object() && j.value("event", "") == event) ++n;
        }
        return n;
    }
    std::string Out(int run) { return Slurp(dir_ / ("out" + std::to_string(run) + ".log")); }

    testsupport::LoopbackHttpServer http_;
};

TEST_F(HostileContentRunTest, PackThatWouldAbortEveryStartIsRefusedAndTheNextStartPlays) {
    const fs::path assets = dir_ / "assets";
    fs::copy(ZR_ASSETS_DIR, assets, fs::copy_options::recursive);
    json bubble = json::parse(Slurp(assets / "prefabs" / "bubbleModel.json"));
    bubble["rect"]["pos"] = {1e308, -1e308};
    const std::string badBubble = bubble.dump(1);
    std::ofstream(assets / "prefabs" / "bubbleModel.json", std::ios::binary) << badBubble;

    ASSERT_TRUE(testsupport::ServeContentPack(assets, dir_ / "site", http_));

    // Online: each run plays while the pack comes down in the background.
    const fs::path cached = dir_ / "data" / "content" / "files" / engine::Sha256Hex(badBubble);
    int runs = 0;
    for (int run = 1; run <= 6 && !fs::exists(cached); ++run, ++runs) {
        EXPECT_EQ(Run(run, http_.Url(""), "--level 1 --frames 600"), 0) << Out(run);
        EXPECT_EQ(Count(run, "level_start"), 1) << Out(run);
    }
    ASSERT_TRUE(fs::exists(cached)) << Out(1);

    // Offline: nothing answers at the content address.
    const int offline = 10;
    const int status = Run(offline, "http://127.0.0.1:1", "--level 1 --autoplay --levels 1 --frames 20000");
    const std::string out = Out(offline);
    std::printf("hostile content run: %d online runs, offline start exit %d, %d shots, %d levels ended\n",
                runs, status, Count(offline, "shot"),
                Count(offline, "level_won") + Count(offline, "level_failed"));
    EXPECT_EQ(status, 0) << out;
    // The refusal names the asset and the field, whether this start found it or an online run
    // that had already taken the set over (a slower run does) marked it.
    EXPECT_NE(out.find("bubbleModel"), std::string::npos) << out;
    EXPECT_NE(out.find("rect.pos[0] = 1e+308"), std::string::npos) << out;
    EXPECT_NE(out.find("content: starting with the shipped assets"), std::string::npos) << out;
    EXPECT_EQ(Count(offline, "level_start"), 1);
    EXPECT_GT(Count(offline, "shot"), 0);
    EXPECT_EQ(Count(offline, "level_won") + Count(offline, "level_failed"), 1) << out;
}

}  // namespace
