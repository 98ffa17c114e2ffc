// The real executable on phone, tablet and desktop screen shapes (headless with --window): the
// game screen, its settings window and the level map cover the whole picture with no black band,
// and a scripted tap on the top-anchored settings button and then on the window's bottom-anchored
// quit button lands on them on every shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/DesignCanvas.h"
#include "engine/render/PixelBuffer.h"
#include "support/GameExecutableFixture.h"

namespace {

// Rows or columns of a band along each edge that are entirely black.
int BlackLines(const engine::PixelBuffer& px) {
    auto black = [&](int x, int y) {
        const auto p = px.At(x, y);
        return p.r < 4 && p.g < 4 && p.b < 4;
    };
    int lines = 0;
    for (int y : {0, 3, px.height() - 4, px.height() - 1}) {
        bool all = true;
        for (int x = 0; x < px.width() && all; x += 3)
            all = black(x, y);
        lines += all;
    }
    for (int x : {0, 3, px.width() - 4, px.width() - 1}) {
        bool all = true;
        for (int y = 0; y < px.height() && all; y += 3)
            all = black(x, y);
        lines += all;
    }
    return lines;
}

class ScreenShapesTest : public testsupport::GameExecutableFixture {};

TEST_F(ScreenShapesTest, EveryShapeIsFilledAndTapsLandOnTheLayout) {
    struct Shape {
        int w, h;
    };
    for (const Shape s :
         {Shape{540, 960}, Shape{540, 1170}, Shape{540, 1260}, Shape{768, 1024}, Shape{1280, 720}}) {
        const std::string size = std::to_string(s.w) + "x" + std::to_string(s.h);
        SCOPED_TRACE(size);
        const float canvas = engine::CanvasHeightFor(s.w, s.h);
        // The settings window is centred, so its quit button sits a fixed distance below the middle.
        const int quitY = static_cast<int>(canvas / 2.f + 346.f);
        const std::string game = (dir_ / ("game-" + size + ".png")).string();
        const std::string settings = (dir_ / ("settings-" + size + ".png")).string();
        const std::string map = (dir_ / ("map-" + size + ".png")).string();
        std::filesystem::remove(dir_ / "trace.jsonl");
        const std::string script = "wait 4\nscreenshot " + game + "\ntap 88 100\nwait 1.5\nscreenshot " +
                                   settings + "\ntap 724 " + std::to_string(quitY) + "\nwait 3\nscreenshot " +
                                   map + "\n";
        ASSERT_EQ(Run(script, "--level 2 --window " + size), 0);
        std::vector<std::string> opened;
        for (const auto& e : Events("window_open"))
            opened.push_back(e.value("name", ""));
        EXPECT_NE(std::find(opened.begin(), opened.end(), "BubbleSettingWindow"), opened.end())
            << "the tap missed the settings button";
        EXPECT_NE(std::find(opened.begin(), opened.end(), "BubbleSelectLevelWindow"), opened.end())
            << "the tap missed the quit button";
        for (const std::string& file : {game, settings, map}) {
            auto px = engine::PixelBuffer::ReadPng(file);
            ASSERT_TRUE(px) << file;
            EXPECT_EQ(px->width(), s.w);
            EXPECT_EQ(px->height(), s.h);
            EXPECT_EQ(BlackLines(*px), 0) << file << " shows a black band";
        }
    }
}

}  // namespace
