#pragma once
// Plays a parsed input script into the input queue, one frame at a time on simulated time.
// Commands run in order until one takes time: `wait` and `frames` hold the script, `tap` holds
// the pointer down for one frame, `drag` moves it once a frame over its duration and lifts it
// the frame after reaching the end. Everything else happens at once.
#include <functional>
#include <string>

#include "engine/ui/InputQueue.h"
#include "src/app/InputScript.h"

namespace ZemraGame {

struct ScriptCallbacks {
    std::function<void()> pause;
    std::function<void()> resume;
    std::function<void(const std::string& file)> screenshot;
    std::function<void()> quit;
};

class ScriptPlayer {
public:
    ScriptPlayer(InputScript script, engine::InputQueue& queue, ScriptCallbacks callbacks = {});

    // Runs the commands due in a frame that lasts `dt` seconds; call once at the start of
    // every frame, before the queue is handled.
    void Tick(float dt);
    // Every command ran (or `quit` did).
    bool finished() const;

private:
    enum class Hold { None, Seconds, Frames, TapRelease, Drag };
    // False while the current command holds the script.
    bool Waiting(float dt);
    void Run(const ScriptCommand& cmd);

    InputScript script_;
    engine::InputQueue& queue_;
    ScriptCallbacks callbacks_;
    size_t next_ = 0;
    bool quit_ = false;
    engine::Vector2 pointer_;
    Hold hold_ = Hold::None;
    double secondsLeft_ = 0.0;
    long framesLeft_ = 0;
    // Current drag
    engine::Vector2 dragFrom_, dragTo_;
    double dragTime_ = 0.0, dragElapsed_ = 0.0;
    bool dragReachedEnd_ = false;
};

}  // namespace ZemraGame
