#pragma once
// Numbers as the update's log lines and progress messages show them, in the player's culture
// (its decimal separator and percent pattern).
#include <cstdint>
#include <string>

namespace ZemraGame {

class NumberText {
public:
    // Below 1024: "1023B"; above, two decimals and a unit letter: "1.50K", "1.00M", "G", "T".
    static std::string FileSize(std::int64_t bytes);
    // A fraction as a percentage with two decimals: 0.5 → "50.00%".
    static std::string Percent(double fraction);
    // Two decimals with the culture's separator.
    static std::string Fixed2(double value);
};

}  // namespace ZemraGame
