/*
 * Connects co_await to the RoutineRunner. The awaitables do not block: each writes a wait
 * condition into the routine's promise and suspends it, and the runner tests that condition on its
 * ticks. The free functions and RoutineHandle forward to the same runner.
 */
#include "engine/time/Routine.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/time/RoutineRunner.h"
#include "engine/time/Time.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    // A failing routine ends; the game goes on.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine failed: ") + e.what());
    } catch (...) {
        Log::Error("routine failed with an unknown error");
    }
}

bool Routine::await_suspend(Handle parent) {
    // Release passes ownership of the child's frame to the runner. A false result means the child
    // has already ended, and the parent continues without suspending.
    return RoutineRunner::Instance().StartChild(parent, Release());
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
    auto& w = h.promise().wait;
    w.kind = detail::RoutineWait::Kind::ScaledUntil;
    // Stored as a point in time: waiting 0.5 at time 2.0 gives 2.5.
    w.until = Time::time() + static_cast<double>(seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const {
    auto& w = h.promise().wait;
    w.kind = detail::RoutineWait::Kind::Frame;
    // A wait begun in frame 10 is over once the count reaches 11.
    w.frame = Time::frameCount();
}

void DelayMs::await_suspend(Routine::Handle h) const {
    auto& w = h.promise().wait;
    w.kind = detail::RoutineWait::Kind::UnscaledUntil;
    w.until = Time::unscaledTime() + ms / 1000.0;
}

void WaitUntil::await_suspend(Routine::Handle h) {
    auto& w = h.promise().wait;
    w.kind = detail::RoutineWait::Kind::Until;
    w.predicate = std::move(predicate);
}

bool RoutineHandle::IsRunning() const {
    // Id 0 marks a handle that refers to no routine; the runner's ids start at 1.
    return id_ != 0 && RoutineRunner::Instance().IsRunning(id_);
}
void RoutineHandle::Stop() const {
    if (id_ != 0) RoutineRunner::Instance().Stop(id_);
}

RoutineHandle StartRoutine(Component* owner, Routine routine) {
    return RoutineRunner::Instance().Start(owner, std::move(routine));
}

RoutineHandle StartAsync(Routine routine) {
    return RoutineRunner::Instance().Start(nullptr, std::move(routine));
}

void StopAllRoutines(Component* owner) {
    RoutineRunner::Instance().StopAll(owner);
}

}  // namespace engine
