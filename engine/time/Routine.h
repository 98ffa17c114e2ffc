#pragma once
// Routines: C++20 coroutines resumed on the main thread once per frame by the RoutineRunner.
//
//   engine::Routine Blink(Foo* self) {
//       co_await engine::WaitSeconds(0.5f);   // scaled game time; stops while the time scale is 0
//       co_await engine::NextFrame();
//       co_await engine::DelayMs(100);        // unscaled milliseconds, like an asynchronous delay
//       co_await OtherRoutine();              // runs a nested routine to its end
//   }
//   engine::StartRoutine(component, Blink(this));   // ends when the component's object dies or goes inactive
//   engine::StartAsync(Step());                     // no owner: runs to its end
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include "engine/time/CoroutineSupport.h"

namespace engine {

class Component;

namespace detail {
struct RoutineWait {
    enum class Kind { None, Frame, ScaledUntil, UnscaledUntil, Child, Until } kind = Kind::None;
    long frame = 0;
    double until = 0.0;
    std::uint64_t child = 0;
    std::function<bool()> predicate;
};
}  // namespace detail

class Routine {
public:
    struct promise_type {
        detail::RoutineWait wait;
        std::uint64_t id = 0;
        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    explicit operator bool() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // `co_await child` inside another routine: runs the child under the same owner, waits for its end.
    bool await_ready() const noexcept { return !handle_; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Resumes when `seconds` of scaled game time have passed (never while the time scale is 0).
struct WaitSeconds {
    float seconds;
    explicit WaitSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes after `ms` milliseconds of unscaled time (still on the main thread).
struct DelayMs {
    int ms;
    explicit DelayMs(int m) : ms(m) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the first frame in which `predicate` answers true.
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Refers to a started routine; harmless once it has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}
    bool IsRunning() const;
    void Stop() const;
    std::uint64_t id() const { return id_; }
    explicit operator bool() const { return IsRunning(); }

private:
    std::uint64_t id_ = 0;
};

// Starts a routine owned by `owner`: it runs at once up to its first wait and ends early when the
// owner is destroyed or its object becomes inactive. Starting on an inactive owner does nothing.
RoutineHandle StartRoutine(Component* owner, Routine routine);
// Starts a routine with no owner (an asynchronous step); it runs until it returns.
RoutineHandle StartAsync(Routine routine);
void StopAllRoutines(Component* owner);

}  // namespace engine
