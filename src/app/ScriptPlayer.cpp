/*
 * Feeds a parsed script into the input queue as pointer and key events, frame by frame. Each Tick
 * first asks Waiting whether the last timed command still holds the script; once it does not, Run
 * executes commands until one sets a new hold, `quit` runs or the list ends. `hold_` says which of
 * the countdown or drag fields are in use, and `pointer_` remembers the last position so that a
 * release happens where the pointer was.
 */
#include "src/app/ScriptPlayer.h"

#include <algorithm>

#include "engine/render/DesignCanvas.h"
#include "engine/ui/KeyNames.h"

namespace ZemraGame {

using engine::InputEvent;
using Kind = ScriptCommand::Kind;

namespace {
// Float time steps do not add up exactly: 30 frames of 1/60 s must finish a 0.5 s wait.
constexpr double kTimeSlack = 1e-6;

// Parsed points are measured down from the top of a 1920-high canvas; on a taller screen the
// top is higher, so they move up with it.
engine::Vector2 OnCanvas(engine::Vector2 parsed) {
    // On a 2400-high canvas a parsed y of 1820 becomes 2300, still 100 below the top.
    return {parsed.x, parsed.y + engine::CanvasHeight() - static_cast<float>(engine::kDesignHeight)};
}
}  // namespace

// The queue is kept by reference and must outlive the player.
ScriptPlayer::ScriptPlayer(InputScript script, engine::InputQueue& queue, ScriptCallbacks callbacks)
    : script_(std::move(script)), queue_(queue), callbacks_(std::move(callbacks)) {}

bool ScriptPlayer::finished() const {
    // Running out of commands is not enough: a final `tap` or `drag` still owes its release, and a
    // final `wait` its time.
    return quit_ || (next_ >= script_.commands.size() && hold_ == Hold::None);
}

bool ScriptPlayer::Waiting(float dt) {
    switch (hold_) {
        case Hold::None:
            return false;
        case Hold::Seconds:
            secondsLeft_ -= dt;
            // Time beyond the end of a wait is not carried over: at 1/60 s a frame, `wait 0.01`
            // takes one whole frame and the next wait starts at full length.
            if (secondsLeft_ > kTimeSlack) return true;
            break;
        case Hold::Frames:
            // The frame that ran the command is not counted; `frames 1` lets the script go on at
            // the next Tick.
            if (--framesLeft_ > 0) return true;
            break;
        case Hold::TapRelease:
            queue_.Push(InputEvent::Up(pointer_));
            break;
        case Hold::Drag:
            if (dragReachedEnd_) {
                // The lift comes one frame after the move to the end, so the end position gets a
                // frame of its own. The hold then ends and the next command runs in this same
                // Tick.
                queue_.Push(InputEvent::Up(pointer_));
                break;
            }
            dragElapsed_ += dt;
            {
                // A zero duration goes straight to the end and avoids a division by zero.
                double t = dragTime_ <= 0.0 ? 1.0 : std::min(1.0, dragElapsed_ / dragTime_);
                // Snaps rounding leftovers to the exact end. With 1/60 s frames a 0.05 s drag
                // moves to about 1/3, 2/3 and then 1, instead of needing a fourth move.
                if (t >= 1.0 - kTimeSlack) t = 1.0;
                pointer_ = engine::Vector2::Lerp(dragFrom_, dragTo_, static_cast<float>(t));
                dragReachedEnd_ = t >= 1.0;
            }
            queue_.Push(InputEvent::Move(pointer_));
            return true;
    }
    hold_ = Hold::None;
    return false;
}

void ScriptPlayer::Tick(float dt) {
    if (quit_ || Waiting(dt)) return;
    // Commands that take no time all run in one frame, so `down`, `move` and `up` on successive
    // lines reach the queue together, in order.
    while (!quit_ && hold_ == Hold::None && next_ < script_.commands.size())
        Run(script_.commands[next_++]);
}

void ScriptPlayer::Run(const ScriptCommand& cmd) {
    switch (cmd.kind) {
        case Kind::Wait:
            // A wait within the slack sets no hold; otherwise even `wait 0` would cost a frame.
            if (cmd.seconds > kTimeSlack) {
                hold_ = Hold::Seconds;
                secondsLeft_ = cmd.seconds;
            }
            break;
        case Kind::Frames:
            if (cmd.frames > 0) {
                hold_ = Hold::Frames;
                framesLeft_ = cmd.frames;
            }
            break;
        case Kind::Down:
            pointer_ = OnCanvas(cmd.from);
            queue_.Push(InputEvent::Down(pointer_));
            break;
        case Kind::Move:
            pointer_ = OnCanvas(cmd.from);
            queue_.Push(InputEvent::Move(pointer_));
            break;
        case Kind::Up:
            // Lifts at the last position, since `up` has no coordinates.
            queue_.Push(InputEvent::Up(pointer_));
            break;
        case Kind::Tap:
            pointer_ = OnCanvas(cmd.from);
            queue_.Push(InputEvent::Down(pointer_));
            hold_ = Hold::TapRelease;
            break;
        case Kind::Drag:
            // Both ends are converted once, at the start, so a canvas that changes height during
            // the drag does not bend its path.
            pointer_ = dragFrom_ = OnCanvas(cmd.from);
            dragTo_ = OnCanvas(cmd.to);
            dragTime_ = cmd.seconds;
            dragElapsed_ = 0.0;
            dragReachedEnd_ = false;
            queue_.Push(InputEvent::Down(pointer_));
            hold_ = Hold::Drag;
            break;
        case Kind::Key:
            queue_.Push(InputEvent::KeyPress(cmd.text));
            // A window sends the typed character separately; a script key stands for both.
            if (auto typed = engine::keys::TypedText(cmd.text)) queue_.Push(InputEvent::Typed(*typed));
            break;
        case Kind::Pause:
            if (callbacks_.pause) callbacks_.pause();
            break;
        case Kind::Resume:
            if (callbacks_.resume) callbacks_.resume();
            break;
        case Kind::Screenshot:
            if (callbacks_.screenshot) callbacks_.screenshot(cmd.text);
            break;
        case Kind::Quit:
            // Set before the callback and whether or not there is one, so no later command runs;
            // Tick and finished() both look at it.
            quit_ = true;
            if (callbacks_.quit) callbacks_.quit();
            break;
    }
}

}  // namespace ZemraGame
