/*
 * Drives coroutine routines frame by frame and records when their steps run and how they end.
 * Starting a routine runs it at once up to its first wait, and later frames resume it. The tests
 * cover scaled and unscaled waits, nesting, and the ways a routine ends early: losing its owner,
 * being stopped, or throwing. The last one checks that work posted from another thread runs on the
 * main thread.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/time/MainThreadDispatcher.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::Routine;
using engine::Time;

namespace {

class Owner : public engine::Cloneable<Owner> {};

// Counts the frames at which each step of a routine ran.
struct Trace {
    std::vector<long> frames;
    bool finished = false;
    bool unwound = false;  // the coroutine frame was destroyed (locals ran their destructors)
};

// Set on a normal finish as well as on a stop, so tests read unwound together with finished. The
// Trace must outlive the coroutine, because the destructor writes through the pointer.
struct Guard {
    Trace* t;
    ~Guard() { t->unwound = true; }
};

// The body does not run when the function is called, but when the routine is started or awaited. A
// refused start therefore leaves the Trace untouched.
Routine WaitThenMark(Trace* t, float seconds) {
    Guard g{t};
    t->frames.push_back(Time::frameCount());
    co_await engine::WaitSeconds(seconds);
    t->frames.push_back(Time::frameCount());
    t->finished = true;
}

class RoutineTest : public testsupport::EngineFixture {
protected:
    Owner* MakeOwner() { return GameObject::Create("owner")->AddComponent<Owner>(); }
};

}  // namespace

TEST_F(RoutineTest, ScaledWaitResumesOnTheRightFrameAndStopsAtTimeScaleZero) {
    Trace t;
    // Moves the frame count to 1, the first term of the sum checked at the end.
    Frames(1);
    engine::StartRoutine(MakeOwner(), WaitThenMark(&t, 0.5f));
    ASSERT_EQ(t.frames.size(), 1u) << "runs at once up to its first wait";
    EXPECT_EQ(t.frames[0], 1);

    Time::SetTimeScale(0.f);
    Frames(120);
    EXPECT_FALSE(t.finished) << "scaled time does not pass at time scale 0";

    Time::SetTimeScale(1.f);
    // Half a second is 30 frames at 1/60 s. After 29 the wait is still short, and the next one
    // completes it.
    Frames(29);
    EXPECT_FALSE(t.finished);
    Frames(1);
    EXPECT_TRUE(t.finished);
    EXPECT_EQ(t.frames[1], 1 + 120 + 30);
}

TEST_F(RoutineTest, RoutineEndsWithItsOwner) {
    Trace destroyed, deactivated, ownerless;
    auto* a = MakeOwner();
    auto* b = MakeOwner();
    auto h = engine::StartRoutine(a, WaitThenMark(&destroyed, 0.1f));
    engine::StartRoutine(b, WaitThenMark(&deactivated, 0.1f));
    // The control: the same wait without an owner must finish, which proves that enough frames ran
    // for the other two.
    engine::StartAsync(WaitThenMark(&ownerless, 0.1f));
    EXPECT_TRUE(h.IsRunning());

    GameObject::Destroy(a->gameObject());
    b->gameObject()->SetActive(false);
    Frames(1);
    b->gameObject()->SetActive(true);  // coming back does not revive a stopped routine
    Frames(20);

    EXPECT_FALSE(destroyed.finished);
    EXPECT_TRUE(destroyed.unwound);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_FALSE(deactivated.finished);
    EXPECT_TRUE(deactivated.unwound);
    EXPECT_TRUE(ownerless.finished);
}

TEST_F(RoutineTest, StartingOnAnInactiveOwnerDoesNothing) {
    Trace t;
    auto* o = MakeOwner();
    o->gameObject()->SetActive(false);
    engine::LogCapture log;
    auto h = engine::StartRoutine(o, WaitThenMark(&t, 0.f));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(t.frames.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "routine not started"), 1);
}

TEST_F(RoutineTest, NextFrameDelayMsAndNestedRoutines) {
    std::vector<std::string> steps;
    // The lambdas capture by reference and are kept in locals because their coroutines still use
    // those captures after a wait. The name is passed by value, so it lives in the coroutine's own
    // frame.
    auto child = [&](std::string name) -> Routine {
        steps.push_back(name + " begins");
        co_await engine::NextFrame();
        steps.push_back(name + " ends @" + std::to_string(Time::frameCount()));
    };
    auto parent = [&]() -> Routine {
        co_await child("a");
        steps.push_back("after a @" + std::to_string(Time::frameCount()));
        co_await engine::DelayMs(100);  // unscaled: passes at time scale 0
        steps.push_back("after delay @" + std::to_string(Time::frameCount()));
    };
    Time::SetTimeScale(0.f);
    engine::StartAsync(parent());
    Frames(10);
    // The parent goes on in the very frame its child ends, frame 1. The delay of 100 ms is 6
    // frames, so it ends in frame 7.
    EXPECT_EQ(steps, (std::vector<std::string>{"a begins", "a ends @1", "after a @1", "after delay @7"}));
}

TEST_F(RoutineTest, StoppingAParentUnwindsItsWaitingChild) {
    Trace inner;
    auto parent = [&]() -> Routine { co_await WaitThenMark(&inner, 1.f); };
    // Starting runs parent and child up to the child's wait. The child's Guard thus exists before
    // the stop, and its destructor has something to report.
    auto h = engine::StartAsync(parent());
    h.Stop();
    EXPECT_TRUE(inner.unwound);
    EXPECT_EQ(engine::RoutineRunner::Instance().count(), 0u);
}

TEST_F(RoutineTest, FailingRoutineIsLoggedAndEnds) {
    engine::LogCapture log;
    // The throw comes after a wait, so it happens when a frame resumes the routine, not inside
    // StartAsync.
    auto bad = []() -> Routine {
        co_await engine::NextFrame();
        throw std::runtime_error("boom");
    };
    engine::StartAsync(bad());
    Frames(2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "boom"), 1);
    EXPECT_EQ(engine::RoutineRunner::Instance().count(), 0u);
}

TEST_F(RoutineTest, WorkerResultsRunOnTheMainThreadInTheNextFrame) {
    std::atomic<bool> posted{false};
    std::thread::id ranOn;
    std::thread worker([&] {
        engine::MainThreadDispatcher::Instance().Post([&] { ranOn = std::this_thread::get_id(); });
        posted = true;
    });
    // Joining first guarantees the action is already queued. The empty thread id below then shows
    // that posting did not run it.
    worker.join();
    ASSERT_TRUE(posted);
    EXPECT_EQ(ranOn, std::thread::id());
    Frames(1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}
