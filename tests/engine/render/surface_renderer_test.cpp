// The window that draws in memory, on SDL's dummy video driver (a window surface without a
// display): what it sends to the window, whole or by rectangles, must add up to the frame a whole
// redraw makes, through moves, exposes, resizes and developer panels.
#include <gtest/gtest.h>

#include <SDL.h>
#include <imgui.h>
#include <stdlib.h>

#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/ImGuiLayer.h"
#include "engine/render/ScanlineRenderer.h"
#include "engine/render/SurfaceRenderer.h"
#include "engine/render/WindowBackend.h"
#include "engine/time/Time.h"

using engine::PixelBuffer;
using engine::Rgba8;
using engine::SurfaceRenderer;
using namespace rendertest;

namespace {

// Keeps screen_ as a model of the display: Frame() copies into it just the pixels the renderer
// reports as sent, and the tests compare it with Whole(), which is drawn from scratch. A change
// whose rectangle was missed leaves old pixels in screen_, and Differing() counts them.
class SurfaceRendererTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        engine::Time::Reset();
        // SDL reads this variable when its video starts, so it has to be set before the window is
        // created. The last argument 0 keeps a driver already named in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        SurfaceRenderer::Options options;
        options.width = 270;
        options.height = 480;
        window_ = SurfaceRenderer::Create(options);
        // A skip here leaves out the test body but not TearDown(), which then resets a null
        // window_ without harm.
        if (!window_) GTEST_SKIP() << "no SDL video driver with a window surface here";
    }
    void TearDown() override {
        window_.reset();
        engine::Time::Reset();
        RenderFixture::TearDown();
    }

    // One frame of 1/60 s presented on change, then what the window holds is brought up to date
    // with what was sent to it.
    bool Frame() {
        engine::Time::BeginFrame(1.f / 60.f);
        engine::TweenManager::Instance().Update(1.f / 60.f, 1.f / 60.f);
        bool ok = true;
        const bool presented = windowDrawer_.Present(*window_, std::nullopt, ok);
        const PixelBuffer surface = Surface();
        if (!presented) return false;
        // A whole present replaces the model, size included, which is how screen_ follows a
        // resize. A partial one relies on screen_ having the surface's size already.
        if (window_->shownWhole()) {
            screen_ = surface;
        } else {
            // The far edges are not included: a rectangle at (10, 20) of 3 by 2 covers x 10 to 12
            // and y 20 to 21. Pixels outside the rectangles keep what earlier frames sent.
            for (const SurfaceRenderer::PixelRect& r : window_->shownRects())
                for (int y = r.y; y < r.y + r.h; ++y)
                    for (int x = r.x; x < r.x + r.w; ++x)
                        screen_.Set(x, y, surface.At(x, y));
        }
        return true;
    }
    // The window surface as RGBA.
    PixelBuffer Surface() const {
        // Asked for anew on each call, because SDL invalidates the old surface when the window is
        // resized.
        SDL_Surface* s = SDL_GetWindowSurface(window_->window());
        EXPECT_NE(s, nullptr);
        // EXPECT_NE only records the failure, and ASSERT cannot be used in a function that returns
        // a value, so the null case leaves by hand.
        if (s == nullptr) return {};
        PixelBuffer px(s->w, s->h);
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                Uint32 v = 0;
                // Rows are pitch bytes apart, which may be more than the pixels need, and x * 4
                // relies on four bytes a pixel. With a pitch of 1080, pixel (3, 2) is read at 2 *
                // 1080 + 12 = 2172.
                std::memcpy(&v, static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4, 4);
                Rgba8 c{0, 0, 0, 255};
                // Writes the three colours and leaves alpha at 255, which Whole() forces too, so
                // equal colours compare as equal pixels.
                SDL_GetRGB(v, s->format, &c.r, &c.g, &c.b);
                px.Set(x, y, c);
            }
        return px;
    }
    // The frame drawn whole at the window's size by the rasterizer the window draws with, opaque as
    // the window shows it.
    PixelBuffer Whole() const {
        SDL_Surface* s = SDL_GetWindowSurface(window_->window());
        engine::ScanlineRenderer whole(s->w, s->h);
        // A new drawer and a new renderer carry nothing over from earlier frames, so a region
        // missed by windowDrawer_ cannot be missed here as well.
        engine::UIDrawer drawer;
        drawer.RenderFrame(whole);
        PixelBuffer px = whole.pixels();
        for (int y = 0; y < px.height(); ++y)
            for (int x = 0; x < px.width(); ++x) {
                Rgba8 c = px.At(x, y);
                c.a = 255;
                px.Set(x, y, c);
            }
        return px;
    }
    // Counts the pixels that differ. Different sizes give -1, so a check against 0 fails on them
    // too.
    static long Differing(const PixelBuffer& a, const PixelBuffer& b) {
        if (a.width() != b.width() || a.height() != b.height()) return -1;
        long n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                n += a.At(x, y) == b.At(x, y) ? 0 : 1;
        return n;
    }
    // Rectangles that overlap are counted twice, so the result is never less than the number of
    // pixels sent.
    long SentArea() const {
        if (window_->shownWhole()) return long{screen_.width()} * screen_.height();
        long area = 0;
        for (const SurfaceRenderer::PixelRect& r : window_->shownRects())
            area += long{r.w} * r.h;
        return area;
    }
    // SDL calls event watchers inside SDL_PushEvent, so a watcher hears the event even though the
    // flush then takes window events off the queue.
    void PushWindowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(window_->window());
        e.window.event = what;
        SDL_PushEvent(&e);
        SDL_FlushEvent(SDL_WINDOWEVENT);
    }

    std::unique_ptr<SurfaceRenderer> window_;
    engine::UIDrawer windowDrawer_;
    PixelBuffer screen_;  // what the window shows: the pixels sent to it so far
};

TEST_F(SurfaceRendererTest, WhatIsSentToTheWindowAddsUpToAWholeRedraw) {
    auto* canvas = MakeCanvas("Canvas");
    auto* back = MakeImage(canvas, "Back", {540, 960}, {1080, 1920}, {0.2f, 0.3f, 0.4f, 1.f});
    auto* a = MakeImage(canvas, "A", {300, 400}, {120, 120}, {1, 0, 0, 0.6f});
    MakeImage(canvas, "B", {340, 430}, {90, 150}, {0, 1, 0, 0.5f});
    auto* far = MakeImage(canvas, "Far", {900, 1700}, {50, 50}, {1, 1, 0, 1});

    // Either checks the pixels alone and leaves the way of sending them open.
    enum class Sent { Whole, Part, Either };
    struct Step {
        std::string what;
        std::function<void()> change;
        Sent sent;
    };
    // Each step starts from the scene, the window size and the screen_ that the one before left,
    // so their order matters.
    const std::vector<Step> steps = {
        {"first frame", [] {}, Sent::Whole},
        {"move over another",
         [&] {
             // At a quarter of the design size the left edge falls at (320.3 - 60) / 4 = 65.075,
             // so the rectangles must take in partly covered pixels.
             a->transform().SetPosition({320.3f, 417.6f, 0.f});
         },
         Sent::Part},
        {"fade", [&] { a->color.a = 0.25f; }, Sent::Part},
        {"two places apart",
         [&] {
             // One box round both changes would be about 785 by 1485 design units, over half of
             // 1080 by 1920, and would fail the quarter limit below.
             a->transform().SetPosition({200.f, 300.f, 0.f});
             far->transform().SetPosition({880.f, 1650.f, 0.f});
         },
         Sent::Part},
        // The game redraws whole on an expose; the window must not rely on it either.
        {"exposed while something moved",
         [&] {
             PushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
             // A pixel that is not sent again stays magenta and is counted as different.
             screen_.Fill({255, 0, 255, 255});  // what the window showed is gone
             a->transform().SetPosition({210.f, 310.f, 0.f});
         },
         Sent::Whole},
        {"after the expose",
         [&] {
             far->color = {0, 1, 1, 1};
         },
         Sent::Part},
        {"resized",
         [&] {
             SDL_SetWindowSize(window_->window(), 400, 500);
             SDL_FlushEvent(SDL_WINDOWEVENT);
             a->transform().SetPosition({220.f, 320.f, 0.f});
         },
         Sent::Whole},
        {"after the resize",
         [&] {
             a->transform().SetPosition({260.f, 360.f, 0.f});
         },
         Sent::Part},
        {"background colour",
         [&] {
             // This image covers the whole design area, so one full frame and a set of rectangles
             // are both acceptable.
             back->color = {0.5f, 0.1f, 0.1f, 1.f};
         },
         Sent::Either},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        ASSERT_TRUE(Frame());
        if (step.sent == Sent::Whole) {
            EXPECT_TRUE(window_->shownWhole());
        }
        if (step.sent == Sent::Part) {
            EXPECT_FALSE(window_->shownWhole());
            EXPECT_FALSE(window_->shownRects().empty());
            // The limit is 270 * 480 / 4 = 32400 pixels, or 50000 after the resize. Without it a
            // rectangle as large as the window would pass as a part.
            EXPECT_LT(SentArea(), long{screen_.width()} * screen_.height() / 4);
        }
        const PixelBuffer whole = Whole();
        EXPECT_EQ(Differing(screen_, whole), 0) << "the window does not show the frame";
        PixelBuffer read;
        ASSERT_TRUE(window_->ReadPixels(read));
        EXPECT_EQ(read.width(), whole.width());
    }
    EXPECT_EQ(window_->letterbox().windowWidth(), 400);
    EXPECT_EQ(window_->letterbox().windowHeight(), 500);
    // Frame() still moves the clock by 1/60 s, so time passing must not cause a present by itself.
    EXPECT_FALSE(Frame()) << "nothing changed: nothing is sent";
}

// Panels are drawn on the window only: the kept frame and screenshots stay the game's, and the
// first frame after the last panel closed takes the panel's pixels away even if it was drawn by
// regions.
TEST_F(SurfaceRendererTest, DeveloperPanelsGoOverTheWindowAndLeaveWithTheirPanel) {
    auto* canvas = MakeCanvas("Canvas");
    MakeImage(canvas, "Back", {540, 960}, {1080, 1920}, {0.2f, 0.3f, 0.4f, 1.f});
    auto* a = MakeImage(canvas, "A", {800, 300}, {120, 120}, {1, 0, 0, 1});
    ASSERT_TRUE(Frame());

    auto& layer = engine::ImGuiLayer::Instance();
    const int panel = layer.AddPanel([] {
        ImGui::SetNextWindowPos({10, 10});
        ImGui::SetNextWindowSize({150, 150});
        ImGui::Begin("panel");
        ImGui::Text("debug");
        ImGui::End();
    });
    for (int i = 0; i < 3; ++i) {
        // The scene stands still in this loop, and an unchanged scene alone gives Frame() nothing
        // to present.
        windowDrawer_.Invalidate();  // as the game does while a panel is open
        ASSERT_TRUE(Frame());
        EXPECT_TRUE(window_->shownWhole());
    }
    const PixelBuffer whole = Whole();
    EXPECT_GT(Differing(screen_, whole), 100 * 100) << "no panel on the window";
    PixelBuffer read;
    ASSERT_TRUE(window_->ReadPixels(read));
    for (int y = 0; y < read.height(); ++y)
        for (int x = 0; x < read.width(); ++x) {
            Rgba8 c = read.At(x, y);
            c.a = 255;
            read.Set(x, y, c);
        }
    EXPECT_EQ(Differing(read, whole), 0) << "the panel got into the frame";

    layer.RemovePanel(panel);
    // A small move far from the panel: its own rectangles would not reach the panel's corner, so
    // only a whole frame clears the panel away.
    a->transform().SetPosition({820.f, 320.f, 0.f});
    ASSERT_TRUE(Frame());
    EXPECT_TRUE(window_->shownWhole());
    EXPECT_EQ(Differing(screen_, Whole()), 0) << "the panel stayed on the window";
    a->transform().SetPosition({800.f, 300.f, 0.f});
    ASSERT_TRUE(Frame());
    EXPECT_FALSE(window_->shownWhole()) << "by rectangles again";
    EXPECT_EQ(Differing(screen_, Whole()), 0);
}

TEST(WindowBackendTest, ReadsTheForcedBackendAndRefusesOthers) {
    using engine::WindowBackend;
    struct Case {
        const char* value;
        bool ok;
        std::optional<WindowBackend> forced;
    };
    const Case cases[] = {
        {"", true, std::nullopt},        {"auto", true, std::nullopt},
        {"gl", true, WindowBackend::Gl}, {"memory", true, WindowBackend::Memory},
        {"GL", false, std::nullopt},     {"software", false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Starts as Gl so that the rows expecting nullopt show the parser writing its result even
        // when it refuses: "GL" returns false and still leaves forced empty.
        std::optional<WindowBackend> forced = WindowBackend::Gl;
        EXPECT_EQ(engine::ParseWindowBackend(c.value, forced), c.ok);
        EXPECT_EQ(forced, c.forced);
    }
}

}  // namespace
