/*
 * Answers with the system's time until an elapsed-time function is installed, then with a fixed
 * start second plus what that function returns.
 */
#include "engine/platform/WallClock.h"

#include <chrono>
#include <cmath>

namespace engine {
namespace {

struct State {
    std::function<double()> elapsed;
    int64_t start = 0;
};

State& state() {
    static State s;
    return s;
}

int64_t SystemSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

int64_t WallClock::UnixSeconds() {
    const State& s = state();
    if (!s.elapsed) return SystemSeconds();
    // Rounds down: start 1000 with 2.7 seconds elapsed reads 1002. System time no longer matters
    // here.
    return s.start + static_cast<int64_t>(std::floor(s.elapsed()));
}

void WallClock::Simulate(std::function<double()> elapsedSeconds) {
    state().start = SystemSeconds();
    state().elapsed = std::move(elapsedSeconds);
}

void WallClock::UseSystemClock() {
    state().elapsed = nullptr;
}

bool WallClock::simulated() {
    return static_cast<bool>(state().elapsed);
}

}  // namespace engine
