// The software renderers drawing a full board: 20 rows of bubbles (11 and 10 to a row) with cover
// layers, a launcher, and pop effects playing over it. The whole frame through the UI, then the
// renderers alone on recorded frames: whole, and by the regions that change from one frame to the
// next (as a window redraws them), at a window's size and at the design's.
#include <benchmark/benchmark.h>

#include <memory>
#include <span>
#include <vector>

#include "engine/anim/AnimComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/FrameRecording.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ScanlineRenderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/RoutineRunner.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenFactory.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIDrawer.h"

namespace {

// Counts the renderer's draw calls while passing everything on.
class CountingRenderer : public engine::SoftwareRenderer {
public:
    // Set back to zero after the warm-up frame, so that only measured frames count.
    long calls = 0;
    void DrawGeometry(const engine::Texture* texture, std::span<const engine::Vertex> vertices,
                      std::span<const int> indices, const engine::ClipRect& clip) override {
        ++calls;
        SoftwareRenderer::DrawGeometry(texture, vertices, indices, clip);
    }
};

// The sprite name also serves as the object's name, and the position is relative to the parent.
// The image is returned so that a cover can be hung under its piece.
engine::Image* Picture(engine::GameObject* parent, const char* sprite, engine::Vector2 pos, float size) {
    auto* o = engine::GameObject::Create(sprite, parent);
    o->transform().SetAnchoredPosition(pos);
    o->transform().sizeDelta = {size, size};
    auto* image = o->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    return image;
}

void BuildBoard(bool background) {
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    if (background) Picture(canvas, "Bg_Game", {0.f, 0.f}, 1.f)->transform().sizeDelta = {1080.f, 1920.f};
    static const char* kinds[] = {"Bubble_1", "Bubble_2", "Bubble_3", "Bubble_4", "Bubble_5", "Bubble_6"};
    for (int row = 0; row < 20; ++row) {
        const int cols = row % 2 == 0 ? 11 : 10;
        for (int c = 0; c < cols; ++c) {
            engine::Vector2 p{-600.f + 60.f + c * 120.f + (row % 2) * 60.f, 900.f - 54.f - row * 104.f};
            auto* piece = Picture(canvas, kinds[(row * 3 + c) % 6], p, 120.f);
            if ((row + c) % 7 == 0) Picture(piece->gameObject(), "Bubble_301", {0, 0}, 120.f);
        }
    }
    Picture(canvas, "Bubble_3", {0.f, -700.f}, 120.f);  // the launcher
    // Pops in flight: growing, fading rings over the board.
    for (int i = 0; i < 12; ++i) {
        auto* fx = Picture(canvas, "Bubble_1", {-500.f + i * 90.f, 200.f}, 120.f);
        engine::DOScale(fx->transform(), 1.6f, 0.45f).SetLoops(-1);
    }
}

void StartBoard(bool background) {
    engine::SpriteLibrary::Instance().AddSearchFolder(std::filesystem::path(ZR_ASSETS_DIR) / "sprites");
    engine::TweenManager::Instance().KillAll();
    engine::SceneManager::Instance().Reset();
    engine::FrameLoop::Instance().Reset();
    engine::Time::Reset();
    engine::TweenManager::Instance().AttachToFrameLoop();
    BuildBoard(background);
}

void BM_SoftwareFrameOfAFullBoard(benchmark::State& state) {
    StartBoard(false);
    CountingRenderer renderer;
    engine::UIDrawer drawer;
    engine::FrameLoop::Instance().RunFrame(1.f / 60.f);
    drawer.RenderFrame(renderer);  // sprites load on the first frame
    long frames = 0;
    renderer.calls = 0;
    for (auto _ : state) {
        engine::FrameLoop::Instance().RunFrame(1.f / 60.f);
        drawer.RenderFrame(renderer);
        ++frames;
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = frames > 0 ? static_cast<double>(renderer.calls) / frames : 0;
    engine::TweenManager::Instance().KillAll();
    engine::SceneManager::Instance().Reset();
}
BENCHMARK(BM_SoftwareFrameOfAFullBoard)->Unit(benchmark::kMillisecond);

// Two consecutive frames of the board over the game's background, recorded.
struct Frames {
    engine::FrameRecording first, second;
};
const Frames& BoardFrames() {
    static const std::unique_ptr<Frames> frames = [] {
        auto f = std::make_unique<Frames>();
        StartBoard(true);
        engine::UIDrawer drawer;
        engine::SoftwareRenderer warm;
        drawer.RenderFrame(warm);  // sprites load on the first frame
        for (engine::FrameRecording* r : {&f->first, &f->second}) {
            engine::FrameLoop::Instance().RunFrame(1.f / 60.f);
            r->BeginFrame(drawer.clearColor);
            drawer.Draw(*r);
        }
        return f;
    }();
    return *frames;
}

// Draws the board's frames whole, or back and forth between the two by the regions that change.
template <typename R>
class FrameDrawer {
public:
    FrameDrawer(R& renderer, bool byRegions) : renderer_(renderer), byRegions_(byRegions) {
        const Frames& frames = BoardFrames();
        frames.second.ChangedRegions(frames.first, regions_);
        renderer_.SetKeepsFrames(true);
        renderer_.BeginFrame(engine::Color::Black());
        frames.first.Replay(renderer_);
        renderer_.EndFrame();
    }
    void Next() {
        const Frames& frames = BoardFrames();
        if (byRegions_) {
            const engine::FrameRecording& next = count_ % 2 == 0 ? frames.second : frames.first;
            renderer_.BeginKeptFrame();
            for (const engine::Rect& r : regions_) {
                renderer_.BeginRegion(r, engine::Color::Black());
                next.Replay(renderer_, r);
            }
        } else {
            renderer_.BeginFrame(engine::Color::Black());
            frames.first.Replay(renderer_);
        }
        renderer_.EndFrame();
        ++count_;
    }
    size_t regions() const { return regions_.size(); }

private:
    R& renderer_;
    bool byRegions_;
    std::vector<engine::Rect> regions_;
    long count_ = 0;
};

enum Backend { kReference = 0, kScanline = 1 };

// Arguments: backend, output width (the height 16:9 of it), whether by regions.
void BM_RendererOnABoardFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(1)), height = width * 16 / 9;
    const bool byRegions = state.range(2) != 0;
    // The pixels a frame fills (both renderers fill the same ones), counted outside the timing.
    engine::ScanlineRenderer counter(width, height);
    FrameDrawer<engine::ScanlineRenderer> counting(counter, byRegions);
    const uint64_t before = counter.filledPixels();
    counting.Next();
    const double pixels = static_cast<double>(counter.filledPixels() - before);
    size_t regions = 0;
    auto run = [&](auto& renderer) {
        FrameDrawer drawer(renderer, byRegions);
        regions = drawer.regions();
        for (auto _ : state)
            drawer.Next();
    };
    if (state.range(0) == kScanline) {
        engine::ScanlineRenderer renderer(width, height);
        run(renderer);
    } else {
        engine::SoftwareRenderer renderer(width, height);
        run(renderer);
    }
    state.counters["filled_pixels"] = pixels;
    if (byRegions) state.counters["regions"] = static_cast<double>(regions);
    // Seconds per filled pixel.
    state.counters["s_per_pixel"] = benchmark::Counter(
        pixels, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetLabel(std::string(state.range(0) == kScanline ? "scanline " : "reference ") +
                   std::to_string(width) + "x" + std::to_string(height) +
                   (byRegions ? " by regions" : " whole"));
}
BENCHMARK(BM_RendererOnABoardFrame)
    ->ArgsProduct({{kReference, kScanline}, {540, 1080}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// A window that keeps its last frame and whose drawing costs nothing: what is left of a frame is
// the game thread's share (collecting, recording, comparing, choosing regions).
class KeptWindow : public engine::NullRenderer {
public:
    bool KeepsLastFrame() const override { return true; }
    engine::Letterbox letterbox() const override { return {540, 960}; }
};

// The full board over the game's background in a window at 60 frames per second; only the looping pops move,
// and a frame reaches the screen at the decoration rate.
void BM_WindowFrameOfAFullBoard(benchmark::State& state) {
    StartBoard(true);
    KeptWindow window;
    engine::UIDrawer drawer;
    bool ok = true;
    engine::FrameLoop::Instance().RunFrame(1.f / 60.f);
    drawer.Present(window, std::nullopt, ok);
    const long presented = drawer.presentedFrames();
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::FrameLoop::Instance().RunFrame(1.f / 60.f);
        state.ResumeTiming();
        drawer.Present(window, std::nullopt, ok);
        ++frames;
    }
    state.counters["presented_share"] =
        frames > 0 ? static_cast<double>(drawer.presentedFrames() - presented) / frames : 0;
    engine::TweenManager::Instance().KillAll();
    engine::SceneManager::Instance().Reset();
}
BENCHMARK(BM_WindowFrameOfAFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
