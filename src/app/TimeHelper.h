#pragma once
// The clock in whole seconds used for absences and advert pacing; only differences matter.
// It reads engine::WallClock, which a headless run advances with the simulated time.
#include <cstdint>
#include <ctime>

namespace ZemraGame {

class TimeHelper {
public:
    // Local date and time minus the whole hours of the time zone's standard offset from UTC.
    static std::tm GetUTCTime();
    // Whole seconds from 1970-01-01 00:00 to GetUTCTime().
    static int64_t GetUTCTimeSpanUtick();
};

}  // namespace ZemraGame
