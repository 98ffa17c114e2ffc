// The browser's frame loop: frames run on the page's animation frames (requestAnimationFrame),
// so the browser paces them and stops them while the page is hidden. What is drawn stays on the
// canvas until the next present, so a frame with nothing new to show still draws nothing.
#include "engine/time/FrameLoop.h"

#include <emscripten/emscripten.h>

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/platform/PersistentStorage.h"
#include "engine/platform/Preferences.h"
#include "engine/time/FramePacer.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

struct BrowserRun {
    FrameLoop::RunOptions options;
    double lastMs = 0.0;
    FramePacer pacer{0.0};
    long frames = 0;
    double elapsed = 0.0;
};

// The page cannot close itself and main never regains control, so the quit notice main would
// give (and the saves behind it) is given here, once the loop has stopped.
void EndRun() {
    emscripten_cancel_main_loop();
    SceneManager::Instance().BroadcastApplicationQuit();
    Preferences::Save();
    PersistentStorage::CommitIfRequested();
    Log::Debug("the game has stopped; reload the page to play again");
}

void AnimationFrame(void* arg) {
    auto& run = *static_cast<BrowserRun*>(arg);
    FrameLoop& loop = FrameLoop::Instance();
    const auto& options = run.options;
    if (loop.quitRequested() || options.LimitReached(run.frames, run.elapsed)) {
        EndRun();
        return;
    }
    float dt = options.fixedDt;
    if (!options.simulatedClock) {
        const double now = emscripten_get_now();
        if (!run.pacer.Due(now, Time::targetFrameRate())) return;
        dt = std::min(static_cast<float>((now - run.lastMs) / 1000.0), options.maxRealDt);
        run.lastMs = now;
    }
    loop.RunFrame(dt);
    ++run.frames;
    run.elapsed += dt;
}

}  // namespace

int FrameLoop::Run(const RunOptions& options) {
    // Lives as long as the page: the browser calls back into it after this function has gone.
    static BrowserRun run;
    run = BrowserRun{};
    run.options = options;
    run.lastMs = emscripten_get_now();
    run.pacer = FramePacer(run.lastMs);
    // 0 frames a second: on animation frames. The call does not return; the caller's locals stay.
    emscripten_set_main_loop_arg(AnimationFrame, &run, 0, 1);
    return exitCode_.load();
}

}  // namespace engine
