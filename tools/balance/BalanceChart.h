#pragma once
// A PNG chart of the balance figures: one bar per level for the win rate (blue, 0 to 100 %) and
// a line for the average stars (orange, 0 to 3), with grid lines at every quarter.
#include <filesystem>
#include <vector>

#include "tools/balance/BalanceTable.h"

namespace balance {

class BalanceChart {
public:
    static constexpr int kWidth = 1200;
    static constexpr int kHeight = 480;
    static bool Write(const std::vector<LevelStats>& stats, const std::filesystem::path& file);
};

}  // namespace balance
