// The offscreen software renderer drawing a full board: 20 rows of bubbles (11 and 10 to a
// row) with cover layers, a launcher, and pop effects playing over it.
#include <benchmark/benchmark.h>

#include <span>

#include "engine/anim/AnimComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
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

void BuildBoard() {
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    static const char* kinds[] = {"Bubble_1", "Bubble_2", "Bubble_3", "Bubble_4", "Bubble_5", "Bubble_6"};
    for (int row = 0; row < 20; ++row) {
        const int cols = row % 2 == 0 ? 11 : 10;
        for (int c = 0; c < cols; ++c) {
            // Row 0 starts at (-540, 846) and row 1 at (-480, 742), half a bubble to the right.
            // Pieces 120 wide touch side by side, while rows 104 apart overlap by 16.
            engine::Vector2 p{-600.f + 60.f + c * 120.f + (row % 2) * 60.f, 900.f - 54.f - row * 104.f};
            auto* piece = Picture(canvas, kinds[(row * 3 + c) % 6], p, 120.f);
            // As a child at offset zero the cover sits exactly on its piece. In row 0 this picks
            // columns 0 and 7.
            if ((row + c) % 7 == 0) Picture(piece->gameObject(), "Bubble_301", {0, 0}, 120.f);
        }
    }
    Picture(canvas, "Bubble_3", {0.f, -700.f}, 120.f);  // the launcher
    // Pops in flight: growing, fading rings over the board.
    for (int i = 0; i < 12; ++i) {
        auto* fx = Picture(canvas, "Bubble_1", {-500.f + i * 90.f, 200.f}, 120.f);
        // Looped without end, so the effects are still running however many frames the benchmark
        // asks for.
        engine::DOScale(fx->transform(), 1.6f, 0.45f).SetLoops(-1);
    }
}

void BM_SoftwareFrameOfAFullBoard(benchmark::State& state) {
    engine::SpriteLibrary::Instance().AddSearchFolder(std::filesystem::path(ZR_ASSETS_DIR) / "sprites");
    // These managers are shared by the whole program, so leftovers of an earlier benchmark would
    // be updated and drawn along with this board.
    engine::TweenManager::Instance().KillAll();
    engine::SceneManager::Instance().Reset();
    engine::FrameLoop::Instance().Reset();
    engine::Time::Reset();
    engine::TweenManager::Instance().AttachToFrameLoop();
    BuildBoard();
    CountingRenderer renderer;
    engine::UIDrawer drawer;
    engine::FrameLoop::Instance().RunFrame(1.f / 60.f);
    drawer.RenderFrame(renderer);  // sprites load on the first frame
    long frames = 0;
    renderer.calls = 0;
    for (auto _ : state) {
        // The measured time holds both the engine frame, which moves the tweens, and the drawing.
        engine::FrameLoop::Instance().RunFrame(1.f / 60.f);
        drawer.RenderFrame(renderer);
        ++frames;
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    // An average per frame; the test avoids dividing by zero when no frame was run.
    state.counters["draw_calls"] = frames > 0 ? static_cast<double>(renderer.calls) / frames : 0;
    // The endless tweens never finish by themselves, so they are stopped before the objects they
    // scale go away.
    engine::TweenManager::Instance().KillAll();
    engine::SceneManager::Instance().Reset();
}
BENCHMARK(BM_SoftwareFrameOfAFullBoard)->Unit(benchmark::kMillisecond);

}  // namespace
