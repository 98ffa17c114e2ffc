// Frames of the executable in motion, headless: the white flash as the game scene opens, and the
// first frames of a shot after the release.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/native/DesktopAds.h"
#include "engine/render/PixelBuffer.h"

namespace fs = std::filesystem;

namespace {

class LevelFramesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "zr-frames-XXXXXX").string();
        dir_ = fs::path(mkdtemp(tmpl.data()));
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Plays `script` on level `level`; true when the game exited normally.
    bool Play(int level, const std::string& script) {
        std::ofstream(dir_ / "play.txt") << script;
        const std::string cmd = std::string(ZR_GAME_EXE) + " --headless --seed 3 --data-dir " +
                                (dir_ / "data").string() + " --level " + std::to_string(level) +
                                " --script " + (dir_ / "play.txt").string() + " >" +
                                (dir_ / "out.log").string() + " 2>&1";
        const int status = std::system(cmd.c_str());
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    std::string Shot(const std::string& name) const { return "screenshot " + (dir_ / name).string() + "\n"; }
    engine::PixelBuffer Frame(const std::string& name) const {
        auto png = engine::PixelBuffer::ReadPng(dir_ / name);
        EXPECT_TRUE(png.has_value()) << name;
        return png ? *png : engine::PixelBuffer(1, 1);
    }

    fs::path dir_;
};

// Pixels of the rectangle [x0, x1) x [y0, y1) that differ between two frames by more than a
// faint change in some channel.
int Changed(const engine::PixelBuffer& a, const engine::PixelBuffer& b, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const auto p = a.At(x, y), q = b.At(x, y);
            n += std::abs(p.r - q.r) > 40 || std::abs(p.g - q.g) > 40 || std::abs(p.b - q.b) > 40;
        }
    return n;
}

// Pixels of the rectangle that are (almost) pure white.
int White(const engine::PixelBuffer& png, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const auto p = png.At(x, y);
            n += p.r >= 250 && p.g >= 250 && p.b >= 250;
        }
    return n;
}

TEST_F(LevelFramesTest, ShotLeavesTheLauncherAndNothingAppearsAtTheTopLeft) {
    // A straight shot up the middle of level 2: the ball is 96 units across and flies about 52
    // units a frame, so three frames after the release it is just above the launcher.
    ASSERT_TRUE(Play(2, "wait 3\n" + Shot("before.png") +
                            "down 540 1300\nframes 1\nmove 560 1000\nframes 2\nup\n" + Shot("f1.png") +
                            "frames 2\n" + Shot("f3.png") + "frames 2\n" + Shot("f5.png")));
    const auto before = Frame("before.png"), f1 = Frame("f1.png"), f3 = Frame("f3.png"), f5 = Frame("f5.png");
    ASSERT_EQ(before.width(), 1080);
    for (const auto* frame : {&f1, &f3, &f5}) {
        // Below the top bar, left of the board's middle: where a shot used to reappear.
        EXPECT_LT(Changed(before, *frame, 0, 270, 400, 520), 200) << "something appeared at the top-left";
    }
    // Just above the launcher (its bubble sits at 1590, raised by the advert banner's room, 96
    // units across): the ball passes here.
    const int launcher = 1590 - static_cast<int>(engine::DesktopAds::kBannerHeight);
    EXPECT_GT(Changed(before, f3, 460, launcher - 290, 660, launcher - 70), 2000)
        << "the ball is not near the launcher";
    EXPECT_GT(Changed(before, f5, 460, launcher - 390, 660, launcher - 170), 2000)
        << "the ball is not on its way up";
}

TEST_F(LevelFramesTest, FlashOfTheOpeningCoversTheWholeScreenThenClears) {
    // The game scene flashes white for 0.35 s and fades it out over 0.15 s as it opens.
    ASSERT_TRUE(Play(2, "frames 24\n" + Shot("flash.png") + "frames 60\n" + Shot("after.png")));
    const auto flash = Frame("flash.png"), after = Frame("after.png");
    const int top = White(flash, 0, 0, 1080, 250), middle = White(flash, 0, 600, 1080, 900);
    EXPECT_GT(top, 1080 * 250 * 9 / 10) << "the top bar shows through the flash";
    EXPECT_GT(middle, 1080 * 300 * 9 / 10);
    EXPECT_LT(White(after, 0, 0, 1080, 250), 1080 * 250 / 10) << "the flash never cleared";
}

}  // namespace
