// Gameplay costs on the real game screen, headless: one frame of a level in play on a 20-row
// board, one aim recompute (rays, bounces, cell correction, highlight, dots), the bot's choice of
// a shot, and whole shots from release to the next ready launcher.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Random.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/CanvasGroupRules.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "src/app/GameStart.h"
#include "src/board/BubbleLevelCFG.h"
#include "src/board/BubbleUtils.h"
#include "src/bot/BotShotPlanner.h"
#include "src/screens/GameScreen.h"
#include "src/shooting/BubbleGame.h"
#include "src/shooting/ShooterController.h"
#include "src/ui/UIManager.h"
#include "support/HeadlessGame.h"

namespace {

namespace fs = std::filesystem;
using ZemraGame::Games::BubbleLevelCFG;
using ZemraGame::Games::BubbleUtils;

constexpr float kFrame = 1.f / 60.f;

// A board of `rows` full rows of random colours, with room below for shots.
BubbleLevelCFG FullBoard(int rows, int shots) {
    BubbleLevelCFG cfg;
    cfg.levelID = 900;
    cfg.bubbleData.assign(static_cast<size_t>(44 * (rows + 12)), 0);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 11 - (r & 1); ++c)
            cfg.bubbleData[static_cast<size_t>(BubbleUtils::GetBubbleStartIndex(r, c))] =
                engine::Random::Range(1, 7);
    cfg.targetScore = {1000, 2000, 3000};
    cfg.setlevelShootCount = shots;
    return cfg;
}

// The game booted into the game screen once for the whole program.
class HeadlessGame {
public:
    HeadlessGame() {
        std::string tmpl = (fs::temp_directory_path() / "zr-bench-XXXXXX").string();
        dir_ = fs::path(mkdtemp(tmpl.data()));
        testsupport::StartHeadlessEngine(ZR_ASSETS_DIR, dir_ / "data");
        std::string error;
        ok_ = ZemraGame::GameStart::Run(1, error);
        // The boot screen loads the game scene over a few frames; its starter opens the screen.
        for (int i = 0; ok_ && screen() == nullptr && i < 600; ++i)
            engine::FrameLoop::Instance().RunFrame(kFrame);
    }
    ~HeadlessGame() {
        testsupport::StopHeadlessEngine();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    bool ok() const { return ok_ && screen() != nullptr; }

    ZemraGame::GameScreen* screen() const {
        auto* ui = ZemraGame::UIManager::Instance();
        return ui ? dynamic_cast<ZemraGame::GameScreen*>(ui->Created("GameScreen")) : nullptr;
    }
    ZemraGame::Games::BubbleGame* game() const { return screen()->bubbleGame.get(); }
    ZemraGame::Games::ShooterController* aim() const { return game()->shooter->ui; }

    // Opens `cfg` and runs frames until the launcher takes shots.
    bool Open(const BubbleLevelCFG& cfg) {
        screen()->OpenWindow({cfg, 31});  // a level that introduces no new kind
        return RunUntilReady(1200) >= 0;
    }
    // Frames until the launcher is ready again (or the level is over); the number run, -1 if never.
    int RunUntilReady(int limit) {
        for (int i = 0; i < limit; ++i) {
            if (game()->IsCanShoot() || game()->isGameOver) return i;
            engine::FrameLoop::Instance().RunFrame(kFrame);
        }
        return -1;
    }

private:
    fs::path dir_;
    bool ok_ = false;
};

HeadlessGame& Game() {
    static HeadlessGame game;
    return game;
}

// One frame of a level in play while the player holds an aim: update, routines, tweens (the
// pulsing guide dots, the display), physics and late update.
void BM_FrameInPlay(benchmark::State& state) {
    HeadlessGame& g = Game();
    if (!g.ok() || !g.Open(FullBoard(20, 30))) {
        state.SkipWithError("the game did not start");
        return;
    }
    auto& queue = engine::EventSystem::Instance().queue();
    queue.Push(engine::InputEvent::Down({300.f, 900.f}));
    engine::FrameLoop::Instance().RunFrame(kFrame);
    queue.Push(engine::InputEvent::Move({310.f, 900.f}));
    for (auto _ : state)
        engine::FrameLoop::Instance().RunFrame(kFrame);
    queue.Push(engine::InputEvent::Up({310.f, 900.f}));
    engine::FrameLoop::Instance().RunFrame(kFrame);
}
BENCHMARK(BM_FrameInPlay)->Unit(benchmark::kMicrosecond);

// One aim recompute on a 20-row board, alternating between a bank shot and a straight one.
void BM_AimRecompute(benchmark::State& state) {
    HeadlessGame& g = Game();
    if (!g.ok() || !g.Open(FullBoard(20, 30))) {
        state.SkipWithError("the game did not start");
        return;
    }
    auto* aim = g.aim();
    const engine::Vector3 start = aim->currentToNextPos[0]->position();
    const std::array<engine::Vector3, 2> dirs = {engine::Vector3{-0.6f, 0.8f, 0.f},
                                                 engine::Vector3{0.1f, 0.995f, 0.f}};
    size_t i = 0;
    for (auto _ : state) {
        aim->ColliderCheck(start, dirs[i++ & 1]);
        aim->SetBubbleLight(true);
        aim->DrawDotsLine();
    }
    aim->HideDotsAndLight();
    state.counters["contacts"] = static_cast<double>(aim->hitsPoint.size());
}
BENCHMARK(BM_AimRecompute)->Unit(benchmark::kMicrosecond);

// One pointer hit test on the game screen in play, at the board, the tool bar and the top bar in
// turn: the event system's walk, and for comparison the whole draw list scanned backwards.
template <bool kFullList>
void BM_PointerHit(benchmark::State& state) {
    HeadlessGame& g = Game();
    if (!g.ok() || !g.Open(FullBoard(20, 30))) {
        state.SkipWithError("the game did not start");
        return;
    }
    auto& events = engine::EventSystem::Instance();
    const std::array<engine::Vector2, 3> points = {
        engine::Vector2{540.f, 900.f}, engine::Vector2{410.f, 100.f}, engine::Vector2{88.f, 1820.f}};
    size_t i = 0;
    for (auto _ : state) {
        const engine::Vector2 p = points[i++ % points.size()];
        const engine::GameObject* hit = nullptr;
        if constexpr (kFullList) {
            auto roots = engine::DrawList::LoadedRoots();
            auto items = engine::DrawList::Build(roots, events.sortingLayers);
            for (auto it = items.rbegin(); it != items.rend() && hit == nullptr; ++it) {
                const engine::Graphic& gr = *it->graphic;
                if (!gr.raycastTarget || (it->state.clip && !it->state.clip->Contains(p))) continue;
                if (gr.ContainsPoint(p) && engine::GroupsBlockRaycasts(*gr.gameObject()))
                    hit = gr.gameObject();
            }
        } else {
            hit = events.Raycast(p);
        }
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK_TEMPLATE(BM_PointerHit, false)->Name("BM_PointerHit/Ours")->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_PointerHit, true)->Name("BM_PointerHit/FullDrawList")->Unit(benchmark::kMicrosecond);

// The bot's choice of a shot on a 20-row board with a swap in view: the shipped sweep (0), and the
// same angles cast with nothing kept while the board holds still (1).
void BM_BotPlan(benchmark::State& state) {
    using ZemraGame::Bot::BotShotPlanner;
    HeadlessGame& g = Game();
    if (!g.ok() || !g.Open(FullBoard(20, 30))) {
        state.SkipWithError("the game did not start");
        return;
    }
    const auto sweep =
        state.range(0) == 0 ? BotShotPlanner::Sweep::CoarseToFine : BotShotPlanner::Sweep::CoarseToFineFresh;
    BotShotPlanner planner(1, sweep);
    for (auto _ : state)
        benchmark::DoNotOptimize(planner.Plan(*g.aim(), *g.game(), true));
    g.aim()->HideDotsAndLight();
}
BENCHMARK(BM_BotPlan)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Whole shots: press, aim, release, flight, resolution and refill until the launcher is ready.
// Reported as simulated frames per second of wall time.
void BM_FullShot(benchmark::State& state) {
    HeadlessGame& g = Game();
    if (!g.ok()) {
        state.SkipWithError("the game did not start");
        return;
    }
    auto& queue = engine::EventSystem::Instance().queue();
    auto& loop = engine::FrameLoop::Instance();
    int64_t frames = 0, shots = 0, left = 0;
    const std::array<engine::Vector2, 3> aims = {
        engine::Vector2{200.f, 1100.f}, engine::Vector2{540.f, 1100.f}, engine::Vector2{880.f, 1100.f}};
    for (auto _ : state) {
        if (left == 0 || g.game()->isGameOver) {
            state.PauseTiming();
            if (!g.Open(FullBoard(12, 40))) {
                state.SkipWithError("the level did not open");
                return;
            }
            left = 30;
            state.ResumeTiming();
        }
        const engine::Vector2 at = aims[static_cast<size_t>(shots % 3)];
        queue.Push(engine::InputEvent::Down(at));
        loop.RunFrame(kFrame);
        queue.Push(engine::InputEvent::Move({at.x + 1.f, at.y}));
        loop.RunFrame(kFrame);
        queue.Push(engine::InputEvent::Up({at.x + 1.f, at.y}));
        loop.RunFrame(kFrame);
        for (int i = 0; i < 3 && g.game()->IsCanShoot(); ++i)  // the shot leaves on release
            loop.RunFrame(kFrame);
        const int run = g.RunUntilReady(2000);
        frames += 3 + (run > 0 ? run : 0);
        ++shots;
        --left;
    }
    state.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["shots_per_s"] =
        benchmark::Counter(static_cast<double>(shots), benchmark::Counter::kIsRate);
    state.counters["frames_per_shot"] =
        shots > 0 ? static_cast<double>(frames) / static_cast<double>(shots) : 0.0;
}
BENCHMARK(BM_FullShot)->Unit(benchmark::kMillisecond);

}  // namespace
