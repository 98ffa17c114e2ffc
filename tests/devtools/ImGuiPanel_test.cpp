// The developer panel drawn for real by Dear ImGui into a window of SDL's dummy video driver:
// the layer starts only once a panel exists, draws the collapsed button and the open window
// where the panel says, and goes away with the window.
#include <gtest/gtest.h>

#include <SDL.h>
#include <stdlib.h>

#include "engine/render/ImGuiLayer.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/SdlRenderer.h"
#include "src/devtools/DifferenceCheater.h"

namespace {

using engine::PixelBuffer;

// Pixels of a rectangle that are not black, the colour each frame is cleared to.
int Painted(const PixelBuffer& px, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1 && y < px.height(); ++y)
        for (int x = x0; x < x1 && x < px.width(); ++x) {
            const engine::Rgba8 p = px.At(x, y);
            n += p.r != 0 || p.g != 0 || p.b != 0;
        }
    return n;
}

class ImGuiPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        engine::SdlRenderer::Options options;
        options.width = 540;  // half the design width: panel units are drawn at half size
        options.height = 960;
        options.vsync = false;
        window_ = engine::SdlRenderer::Create(options);
        if (!window_) GTEST_SKIP() << "no SDL video driver here";
    }
    void TearDown() override {
        window_.reset();
        EXPECT_FALSE(engine::ImGuiLayer::Instance().active());
    }

    // One frame with the panels drawn over a clear background, read back before it is presented.
    PixelBuffer Frame() {
        window_->BeginFrame({0, 0, 0, 1});
        engine::ImGuiLayer::Instance().Render(window_->window(), SDL_GetRenderer(window_->window()));
        PixelBuffer px;
        EXPECT_TRUE(window_->ReadPixels(px));
        window_->EndFrame();
        return px;
    }

    std::unique_ptr<engine::SdlRenderer> window_;
};

TEST_F(ImGuiPanelTest, DrawsTheCollapsedButtonThenTheOpenWindowWhereThePanelSays) {
    auto& layer = engine::ImGuiLayer::Instance();
    Frame();
    EXPECT_FALSE(layer.active()) << "no panel, no ImGui";

    const size_t panelsBefore = layer.panelCount();
    ZemraGame::DifferenceCheater panel;
    panel.Register();
    Frame();  // ImGui sizes a window to its contents on its first frame and shows it from the next
    PixelBuffer px = Frame();
    EXPECT_TRUE(layer.active());
    // The collapsed button sits at (5, 200) panel units, (2, 100) window pixels.
    EXPECT_GT(Painted(px, 0, 95, 60, 130), 100);
    EXPECT_EQ(Painted(px, 200, 400, 500, 900), 0);

    panel.isOpen = true;
    Frame();  // ImGui places a window that appears on its first frame
    px = Frame();
    px.WritePng(::testing::TempDir() + "zr-cheat-window.png");  // to look at
    // The open window covers (150, 150)-(1050, 1650) panel units: (75, 75)-(525, 825) pixels.
    EXPECT_GT(Painted(px, 100, 400, 500, 800), 400 * 400 / 2);
    EXPECT_EQ(Painted(px, 0, 860, 540, 960), 0);
    EXPECT_EQ(panel.windowBound.x, 150.f);
    EXPECT_EQ(panel.windowBound.y, 150.f);

    // The tools page draws too.
    panel.selectPanel = 1;
    px = Frame();
    EXPECT_GT(Painted(px, 100, 400, 500, 800), 400 * 400 / 2);

    panel.OnDestroy();
    EXPECT_EQ(layer.panelCount(), panelsBefore);
    px = Frame();
    EXPECT_EQ(Painted(px, 0, 0, 540, 960), 0) << "a removed panel is not drawn";
}

// The window's renderer is made again when a browser gives its graphics context back; the panel's
// font texture went with the old one and must be built again, not drawn from freed memory.
TEST_F(ImGuiPanelTest, DrawsThePanelAgainAfterTheRendererIsMadeAgain) {
    ZemraGame::DifferenceCheater panel;
    panel.Register();
    panel.isOpen = true;
    Frame();
    Frame();
    const int painted = Painted(Frame(), 100, 400, 500, 800);
    ASSERT_GT(painted, 400 * 400 / 2);

    window_->LoseContext();
    window_->ResetDevice(engine::SdlRenderer::DeviceLoss::Textures);
    EXPECT_EQ(Painted(Frame(), 100, 400, 500, 800), painted);
    window_->ResetDevice(engine::SdlRenderer::DeviceLoss::Textures);  // a desktop device reset
    EXPECT_EQ(Painted(Frame(), 100, 400, 500, 800), painted);
    panel.OnDestroy();
}

}  // namespace
