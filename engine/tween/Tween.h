#pragma once
// The timeline shared by value tweens and sequences: delay, loops, callbacks, target link.
// Callers never hold a Tween*: they hold a TweenHandle, which the manager resolves each call.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

class GameObject;

// Slot index plus generation; generation 0 never names a tween.
struct TweenId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
};

class Tween {
public:
    // Completion tolerance in seconds: float durations and float frame steps rarely add up exactly.
    static constexpr double kTimeEpsilon = 1e-5;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Options. Seconds throughout; set them before the tween starts (or is placed in a sequence).
    void SetEase(Ease ease) { ease_ = ease; }
    void SetDelay(float seconds) { delay_ = seconds > 0.f ? seconds : 0.f; }
    // `count` rounds (-1 = forever, 0 counts as 1).
    void SetLoops(int count, LoopType type);
    void SetIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }
    // The duration given at creation becomes a speed in units per second.
    void SetSpeedBased(bool speedBased) { speedBased_ = speedBased; }
    void SetRelative(bool relative) { relative_ = relative; }
    // Kill-by-target key and lifetime: the tween dies with the object (null unlinks).
    void SetLink(GameObject* target);
    // While the linked object is inactive its clock runs on but nothing is shown; the first frame
    // it is active again the tween jumps to where it would be. For endless decoration on objects
    // that spend most of their life hidden (aim dots), where nothing reads the hidden state.
    void SetSkipWhileInactive(bool skip) { skipWhileInactive_ = skip; }
    void SetOnStart(std::function<void()> fn) { onStart_ = std::move(fn); }
    void SetOnUpdate(std::function<void()> fn) { onUpdate_ = std::move(fn); }
    void SetOnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); }
    void SetOnKill(std::function<void()> fn) { onKill_ = std::move(fn); }

    // Control. Ignored (with a warning) on tweens that a sequence drives.
    void Kill(bool complete);
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }

    bool killed() const { return killed_; }
    bool paused() const { return paused_; }
    bool started() const { return started_; }
    bool nested() const { return parent_ != nullptr; }
    bool ignoresTimeScale() const { return ignoreTimeScale_; }
    // Whether this frame's step only moves the clock (see SetSkipWhileInactive).
    bool SkipsThisFrame() const;
    GameObject* target() const { return target_; }
    TweenId id() const { return id_; }
    // Seconds played since the start (delay excluded, loops included).
    double Elapsed() const;
    // Seconds of one round; a speed-based tween knows it only once it has started.
    double Duration() const { return speedBased_ && !started_ ? 0.0 : duration_; }
    // Delay plus every round; infinite for endless loops.
    double FullTime() const;
    // False once the linked object is destroyed or gone.
    bool LinkAlive() const;

    // Free-running step of `dt` seconds (the manager calls this once per frame).
    void Advance(double dt);
    // Moves the clock only, showing nothing.
    void AdvanceClock(double dt) { time_ += dt; }
    // Puts the tween at `time` seconds since it was placed (delay included), firing what it passes.
    // A sequence stepping through the event times inside one frame passes `report` = false for
    // all but the last step, so OnUpdate still fires once per frame (and when it completes).
    void Goto(double time, bool report = true);

protected:
    explicit Tween(double duration) : duration_(duration) {}

    // Reads start values when the tween starts (after its delay).
    virtual void Startup() {}
    // Shows the state at `playTime` seconds after the delay; `atEnd` on the final instant.
    virtual void Render(double playTime, bool atEnd, bool report) = 0;
    // A parent sequence restarts a round: back to the state at time 0, without callbacks.
    virtual void RewindToStart() {}
    virtual void OnDying() {}
    // Tweens owned by this one (sequences), freed together with it.
    virtual std::size_t childCount() const { return 0; }
    virtual Tween* child(std::size_t) const { return nullptr; }

    // Runs a callback that may replace itself or kill its tween. Most are unset: no call then.
    static void Fire(std::function<void()>& callback) {
        if (callback) FireSet(callback);
    }
    void Die();
    void Rewind();
    long CurrentLoop() const;

    Ease ease_ = Ease::OutQuad;
    double duration_;
    double delay_ = 0.0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool ignoreTimeScale_ = false;
    bool speedBased_ = false;
    bool relative_ = false;
    bool skipWhileInactive_ = false;

    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;
    bool paused_ = false;
    double time_ = 0.0;        // free-running clock, seconds since creation
    double lastTime_ = 0.0;    // where Goto last put the tween
    Tween* parent_ = nullptr;  // the sequence that drives it

private:
    static void FireSet(std::function<void()>& callback);

    friend class TweenManager;
    friend class SequenceTween;

    TweenId id_;
    std::uint64_t order_ = 0;       // creation order, for the manager's lists
    bool asleep_ = false;           // out of the frame's visits until its object comes on
    double sleepClock_ = 0.0;       // the manager's clock when it fell asleep
    GameObject* target_ = nullptr;  // identity only; dereferenced only while link_ is alive
    std::weak_ptr<GameObject> link_;
    bool linked_ = false;
    std::function<void()> onStart_, onUpdate_, onComplete_, onKill_;
};

}  // namespace engine
