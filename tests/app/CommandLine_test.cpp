#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "src/app/CommandLine.h"

using ZemraGame::CommandLine;

TEST(CommandLineTest, ParsesEveryOptionOfTheContract) {
    auto cl = CommandLine::Parse(
        {"--headless",    "--data-dir",   "/tmp/d",      "--seed",     "42",       "--culture",
         "ru-RU",         "--level",      "7",           "--autoplay", "--levels", "3",
         "--bot-extra",   "yes",          "--bot-skill", "casual",     "--frames", "120",
         "--seconds=2.5", "--screenshot", "a.png",       "--ads",      "empty",    "--window",
         "540x960",       "--gallery"});
    ASSERT_EQ(cl.error, "");
    EXPECT_TRUE(cl.headless);
    EXPECT_EQ(cl.dataDir, "/tmp/d");
    EXPECT_EQ(cl.seed, 42u);
    EXPECT_EQ(cl.culture, "ru-RU");
    EXPECT_EQ(cl.level, 7);
    EXPECT_TRUE(cl.autoplay);
    EXPECT_EQ(cl.levels, 3);
    EXPECT_EQ(cl.botExtra, "yes");
    EXPECT_EQ(cl.botSkill, "casual");
    EXPECT_EQ(cl.frames, 120);
    EXPECT_DOUBLE_EQ(*cl.seconds, 2.5);
    EXPECT_EQ(cl.screenshotFile, "a.png");
    EXPECT_EQ(cl.ads, "empty");
    EXPECT_EQ(cl.window, (std::pair<int, int>{540, 960}));
    EXPECT_TRUE(cl.gallery);
}

TEST(CommandLineTest, BadInputNamesTheArgument) {
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    for (const auto& c : std::vector<Case>{
             {{"--bogus"}, "--bogus"},
             {{"--frames"}, "--frames"},
             {{"--frames", "ten"}, "'ten'"},
             {{"--frames", "-1"}, "--frames"},
             {{"--seed", "1x"}, "--seed"},
             {{"--level", "0"}, "--level"},
             {{"--bot-extra", "maybe"}, "maybe"},
             {{"--bot-skill", "novice"}, "novice"},
             {{"--ads", "lots"}, "--ads"},
             {{"--window", "12"}, "--window"},
             {{"--seconds", "nan"}, "--seconds"},
             {{"--headless=1"}, "--headless"},
         }) {
        auto cl = CommandLine::Parse(c.args);
        EXPECT_NE(cl.error.find(c.mentions), std::string::npos) << c.args[0] << " -> " << cl.error;
    }
}

namespace {
// Runs the game in a data folder of its own, so tests never touch a player's progress.
int RunGame(const std::string& args) {
    static const std::string dataDir = [] {
        char tmpl[] = "/tmp/zr-exe-test-XXXXXX";
        return std::string(mkdtemp(tmpl));
    }();
    std::string cmd = std::string(ZR_GAME_EXE) + " --data-dir " + dataDir + " " + args + " >/dev/null 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace

TEST(GameExecutableTest, ExitCodes) {
    EXPECT_EQ(RunGame("--headless --frames 120"), 0);
    EXPECT_EQ(RunGame("--headless --seconds 1"), 0);
    EXPECT_EQ(RunGame("--version"), 0);
    EXPECT_EQ(RunGame("--help"), 0);
    EXPECT_EQ(RunGame("--bogus"), 2);
    EXPECT_EQ(RunGame("--headless --frames"), 2);
}
