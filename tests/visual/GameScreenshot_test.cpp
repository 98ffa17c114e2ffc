// The real executable drawing the gallery: offscreen with --headless, and in a window under a
// virtual display when one can be started.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/native/DesktopAds.h"
#include "engine/render/PixelBuffer.h"
#include "src/config/ConfigManager.h"

namespace fs = std::filesystem;

namespace {

fs::path TempDir() {
    static const fs::path dir = [] {
        std::string tmpl = (fs::temp_directory_path() / "zr-visual-XXXXXX").string();
        return fs::path(mkdtemp(tmpl.data()));
    }();
    return dir;
}

int RunGame(const std::string& prefix, const std::string& args) {
    const std::string cmd = prefix + std::string(ZR_GAME_EXE) + " --data-dir " +
                            (TempDir() / "data").string() + " " + args + " >" +
                            (TempDir() / "out.log").string() + " 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Whether some pixel is within `tolerance` of the colour in every channel.
bool Shows(const engine::PixelBuffer& png, engine::Color c, int tolerance = 12) {
    const int r = static_cast<int>(std::lround(c.r * 255)), g = static_cast<int>(std::lround(c.g * 255)),
              b = static_cast<int>(std::lround(c.b * 255));
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x) {
            auto p = png.At(x, y);
            if (std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance &&
                std::abs(p.b - b) <= tolerance)
                return true;
        }
    return false;
}

TEST(GameScreenshotTest, HeadlessGalleryShowsEveryColourKind) {
    const fs::path shot = TempDir() / "gallery.png";
    ASSERT_EQ(RunGame("", "--headless --gallery --frames 30 --screenshot " + shot.string()), 0);
    auto png = engine::PixelBuffer::ReadPng(shot);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width(), 1080);
    EXPECT_EQ(png->height(), 1920);
    const ZemraGame::ConfigManager colours;
    for (size_t i = 0; i < colours.colors.size(); ++i)
        EXPECT_TRUE(Shows(*png, colours.colors[i])) << "kind " << i + 1 << " not on screen";
}

// Pixels within `tolerance` of the colour inside the rectangle [x0, x1) x [y0, y1).
int CountNear(const engine::PixelBuffer& png, engine::Color c, int x0, int y0, int x1, int y1,
              int tolerance = 24) {
    const int r = static_cast<int>(std::lround(c.r * 255)), g = static_cast<int>(std::lround(c.g * 255)),
              b = static_cast<int>(std::lround(c.b * 255));
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            auto p = png.At(x, y);
            n += std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance &&
                 std::abs(p.b - b) <= tolerance;
        }
    return n;
}

// Level 1 in play while the player aims straight up: the board's colours, the red launcher
// bubble and its red guide dots up the empty middle of the board.
TEST(GameScreenshotTest, LevelInPlayShowsBoardLauncherAndGuide) {
    const fs::path script = TempDir() / "aim.txt";
    const fs::path shot = TempDir() / "level1-aim.png";
    std::ofstream(script) << "wait 2.5\ndown 540 700\nframes 6\nscreenshot " << shot.string()
                          << "\nframes 2\nup\n";
    ASSERT_EQ(RunGame("", "--headless --level 1 --frames 400 --script " + script.string()), 0);
    auto png = engine::PixelBuffer::ReadPng(shot);
    ASSERT_TRUE(png);
    const ZemraGame::ConfigManager colours;
    const engine::Color red = colours.colors[0], yellow = colours.colors[1], blue = colours.colors[2];
    // Board: its top rows hold all three colours.
    EXPECT_GT(CountNear(*png, blue, 0, 200, 1080, 500), 2000);
    EXPECT_GT(CountNear(*png, yellow, 0, 200, 1080, 500), 2000);
    // The launcher bubble about design (540, 330), y up, raised by the advert banner's room.
    const int banner = static_cast<int>(engine::DesktopAds::kBannerHeight);
    EXPECT_GT(CountNear(*png, red, 490, 1540 - banner, 590, 1640 - banner), 800);
    // The guide: dots between the launcher and the board, where level 1 has no bubbles.
    const int dots = CountNear(*png, red, 500, 800, 580, 1450 - banner);
    EXPECT_GT(dots, 300) << "no guide drawn up the middle";
}

// The display server's and GL driver's own allocations are not ours to hunt, hence no leak
// checks for the windowed child. A virtual display has no GPU: by default the window draws in
// memory; the GL window is still there when asked for.
TEST(GameScreenshotTest, WindowOpensAndRendersUnderAVirtualDisplay) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    struct Case {
        const char* env;
        const char* chosen;
    };
    const Case cases[] = {
        {"", "Window: drawn in memory"},
        {"ZR_RENDERER=gl ", "Window: drawn with GL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        const fs::path shot = TempDir() / "window.png";
        fs::remove(shot);
        ASSERT_EQ(RunGame(std::string(c.env) +
                              "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 "
                              "1280x1024x24' ",
                          "--gallery --window 540x960 --frames 30 --screenshot " + shot.string()),
                  0);
        std::ifstream log(TempDir() / "out.log");
        const std::string out((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
        EXPECT_NE(out.find(c.chosen), std::string::npos) << out;
        auto png = engine::PixelBuffer::ReadPng(shot);
        ASSERT_TRUE(png) << "no screenshot from the window";
        EXPECT_EQ(png->width(), 540);
        const ZemraGame::ConfigManager colours;
        EXPECT_TRUE(Shows(*png, colours.colors[0], 20));  // drawn, not a black window
    }
}

}  // namespace
