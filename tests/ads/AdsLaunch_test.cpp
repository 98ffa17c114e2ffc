// The --ads option of the executable reaches the desktop advert stand-in: the game starts the
// advert component at boot, and the stock it loads follows the launch mode.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The flag is about loading, not playing. The error mode therefore has true: its videos load and
// fail later, when they are played.
struct LaunchCase {
    const char* mode;
    bool videosLoad;
};

class AdsLaunchTest : public ::testing::TestWithParam<LaunchCase> {
protected:
    // mkdtemp replaces the six X characters in place, which is why it gets a writable string. Each
    // test has its own folder, so one run cannot read another's log.
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "zr-ads-XXXXXX").string();
        dir_ = fs::path(mkdtemp(tmpl.data()));
    }
    // The error_code overload keeps a failed clean-up from throwing out of the tear-down.
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // Runs the game through the shell and returns its exit code, or -1 when it did not exit
    // normally, for example when a signal ended it.
    int Run(const std::string& args) {
        const std::string cmd = std::string(ZR_GAME_EXE) + " --headless --seed 3 --data-dir " +
                                (dir_ / "data").string() + " " + args + " >" + (dir_ / "out.log").string() +
                                " 2>&1";
        const int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Reads the game's own log from the data folder, not the redirected console output. If the
    // file cannot be opened the result is empty, and the first search in the test fails.
    std::string Log() const {
        std::ifstream in(dir_ / "data" / "log.txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    fs::path dir_;
};

TEST_P(AdsLaunchTest, TheStandInLoadsAsTheModeSays) {
    const LaunchCase& c = GetParam();
    ASSERT_EQ(Run(std::string("--level 1 --frames 30 --ads ") + c.mode), 0);
    const std::string log = Log();
    EXPECT_NE(log.find("初始化广告"), std::string::npos) << log;
    EXPECT_NE(log.find("广告初始化完成"), std::string::npos);
    EXPECT_EQ(log.find("聚合初始化异常"), std::string::npos) << "the stand-in is registered";
    // The success and failure lines are checked as opposites, so a run that logs both, or neither,
    // fails in each mode.
    EXPECT_EQ(log.find("激励加载成功") != std::string::npos, c.videosLoad);
    EXPECT_EQ(log.find("激励视频加载失败") != std::string::npos, !c.videosLoad);
}

INSTANTIATE_TEST_SUITE_P(Modes, AdsLaunchTest,
                         ::testing::Values(LaunchCase{"fill", true}, LaunchCase{"empty", false},
                                           LaunchCase{"interrupt", true}, LaunchCase{"error", true}),
                         [](const auto& info) { return std::string(info.param.mode); });

// A plain TEST_F on a parameterised fixture: it borrows Run and the folder but has no parameter,
// so GetParam must not be called here.
TEST_F(AdsLaunchTest, AnUnknownModeIsRefused) {
    // Expecting exactly 2 tells a refusal apart from a normal end (0) and from a crash, which Run
    // reports as -1.
    EXPECT_EQ(Run("--level 1 --frames 5 --ads sometimes"), 2);
}

}  // namespace
