// The real executable drawing the gallery: offscreen with --headless, and in a window under a
// virtual display when one can be started.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/PixelBuffer.h"
#include "src/config/CFGMananger.h"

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
    const ZemraGame::CFGMananger colours;
    for (size_t i = 0; i < colours.colors.size(); ++i)
        EXPECT_TRUE(Shows(*png, colours.colors[i])) << "kind " << i + 1 << " not on screen";
}

// The display server's and GL driver's own allocations are not ours to hunt, hence no leak
// checks for the windowed child.
TEST(GameScreenshotTest, WindowOpensAndRendersUnderAVirtualDisplay) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const fs::path shot = TempDir() / "window.png";
    ASSERT_EQ(
        RunGame("ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x1024x24' ",
                "--gallery --window 540x960 --frames 30 --screenshot " + shot.string()),
        0);
    auto png = engine::PixelBuffer::ReadPng(shot);
    ASSERT_TRUE(png) << "no screenshot from the window";
    EXPECT_EQ(png->width(), 540);
    const ZemraGame::CFGMananger colours;
    EXPECT_TRUE(Shows(*png, colours.colors[0], 20));  // drawn, not a black window
}

}  // namespace
