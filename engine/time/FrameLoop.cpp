#include "engine/time/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/Scene.h"
#include "engine/platform/PersistentStorage.h"
#include "engine/time/MainThreadDispatcher.h"
#include "engine/time/RoutineRunner.h"
#include "engine/time/Time.h"

namespace engine {

FrameLoop& FrameLoop::Instance() {
    static FrameLoop loop;
    return loop;
}

int FrameLoop::AddHook(FrameStage stage, std::function<void()> hook) {
    int id = nextHook_++;
    hooks_[static_cast<size_t>(stage)].push_back({id, std::move(hook)});
    return id;
}

void FrameLoop::RemoveHook(int id) {
    for (auto& list : hooks_)
        list.erase(std::remove_if(list.begin(), list.end(), [id](const Hook& h) { return h.id == id; }),
                   list.end());
}

void FrameLoop::RunStage(FrameStage stage) {
    // By index: a hook may add hooks.
    auto& list = hooks_[static_cast<size_t>(stage)];
    for (size_t i = 0; i < list.size(); ++i) {
        auto fn = list[i].fn;
        if (fn) fn();
    }
}

void FrameLoop::RunFrame(float unscaledDt) {
    Time::BeginFrame(unscaledDt);
    MainThreadDispatcher::Instance().Drain();
    RunStage(FrameStage::Input);
    auto& scenes = SceneManager::Instance();
    scenes.Update();
    RoutineRunner::Instance().Tick();
    RunStage(FrameStage::Tweens);
    RunStage(FrameStage::Physics);
    scenes.LateUpdate();
    RunStage(FrameStage::Render);
    RunStage(FrameStage::EndOfFrame);
    scenes.FlushDestroyed();
    // Files saved during the frame (a level's end) reach the platform's storage with it.
    PersistentStorage::CommitIfRequested();
}

int FrameLoop::Run(const RunOptions& options) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    auto deadline = last;
    long frames = 0;
    double elapsed = 0.0;
    while (!quit_.load()) {
        if (options.maxFrames >= 0 && frames >= options.maxFrames) break;
        if (options.maxSeconds >= 0.0 && elapsed + 1e-9 >= options.maxSeconds) break;
        float dt = options.fixedDt;
        if (!options.simulatedClock) {
            int fps = Time::targetFrameRate();
            if (fps > 0) {
                // Sleep away the rest of the frame so an idle game does not spin a core. Deadlines
                // advance by whole frames, so sleeping a little long never lowers the rate.
                const auto frameTime =
                    std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
                deadline += frameTime;
                const auto now = Clock::now();
                if (now < deadline) {
                    if (options.waitUntil)
                        options.waitUntil(deadline);
                    else
                        std::this_thread::sleep_until(deadline);
                } else if (now - deadline > frameTime)
                    deadline = now;  // fell behind: start over rather than rush to catch up
            }
            auto now = Clock::now();
            dt = std::min(static_cast<float>(std::chrono::duration<double>(now - last).count()),
                          options.maxRealDt);
            last = now;
        }
        RunFrame(dt);
        ++frames;
        elapsed += dt;
    }
    return exitCode_.load();
}

void FrameLoop::RequestQuit(int exitCode) {
    exitCode_.store(exitCode);
    quit_.store(true);
}

void FrameLoop::Reset() {
    for (auto& list : hooks_)
        list.clear();
    quit_.store(false);
    exitCode_.store(0);
}

}  // namespace engine
