#pragma once
// The calendar clock the game reads (seconds since 1970-01-01 UTC). In a window it is the
// system clock; a headless run replaces it with its start time plus the simulated time, so
// everything paced by the calendar (advert intervals, absences) runs at the game's speed and
// not at the machine's.
#include <cstdint>
#include <functional>

namespace engine {

class WallClock {
public:
    // Seconds since the epoch, fractions cut off.
    static int64_t UnixSeconds();
    // From now on the clock reads the current system time plus `elapsedSeconds()`.
    static void Simulate(std::function<double()> elapsedSeconds);
    // Back to the system clock.
    static void UseSystemClock();
    static bool simulated();
};

}  // namespace engine
