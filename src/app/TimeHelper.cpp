#include "src/app/TimeHelper.h"

#include "engine/platform/WallClock.h"

namespace ZemraGame {

namespace {

// Seconds east of UTC of the standard (not daylight-saving) time, in whole hours.
int64_t BaseOffsetHours(std::time_t now) {
    std::tm local{};
    localtime_r(&now, &local);
    long offset = local.tm_gmtoff;
    if (local.tm_isdst > 0) offset -= 3600;
    return offset / 3600;
}

}  // namespace

std::tm TimeHelper::GetUTCTime() {
    std::time_t seconds = static_cast<std::time_t>(GetUTCTimeSpanUtick());
    std::tm out{};
    gmtime_r(&seconds, &out);
    return out;
}

int64_t TimeHelper::GetUTCTimeSpanUtick() {
    const int64_t utc = engine::WallClock::UnixSeconds();
    std::time_t now = static_cast<std::time_t>(utc);
    // Local wall time read as if it were UTC, then the base offset taken off again: during
    // daylight-saving time the result runs one hour ahead of UTC, as on the device.
    std::tm local{};
    localtime_r(&now, &local);
    const int64_t localAsUtc = utc + local.tm_gmtoff;
    return localAsUtc - BaseOffsetHours(now) * 3600;
}

}  // namespace ZemraGame
