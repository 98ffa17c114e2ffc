#pragma once
// How long a run or one scripted step may last: a day of game time. Longer asks are typing
// mistakes (1e300) that would keep a test or a balance run going for ever.
namespace ZemraGame {

inline constexpr double kMaxRunSeconds = 86400.0;
inline constexpr long kMaxRunFrames = 86400L * 60L;  // a day of 1/60 s frames

}  // namespace ZemraGame
