/*
 * Runs one frame as a fixed sequence and keeps the hooks that plug into it. RunFrame advances the
 * clock first, so everything after it reads the new frame's time, then alternates scene steps with
 * RunStage. RequestQuit only sets a flag, so a frame under way still runs to its end.
 */
#include "engine/time/FrameLoop.h"

#include <algorithm>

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
        // Copied, since a hook that adds another to this stage can reallocate the list while it
        // runs.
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

void FrameLoop::RequestQuit(int exitCode) {
    // The code goes in before the flag, so a loop that sees the quit also reads its exit code.
    exitCode_.store(exitCode);
    quit_.store(true);
}

// nextHook_ keeps counting, so an id from before cannot remove a later hook.
void FrameLoop::Reset() {
    for (auto& list : hooks_)
        list.clear();
    quit_.store(false);
    exitCode_.store(0);
}

}  // namespace engine
