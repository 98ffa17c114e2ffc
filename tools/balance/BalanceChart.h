#pragma once
// A PNG chart of the balance figures, the player models side by side: per level one bar per model
// for the win rate (expert blue, casual green; 0 to 100 %) and a line per model for the average
// stars (expert orange, casual purple; 0 to 3), with grid lines at every quarter.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tools/balance/BalanceTable.h"

namespace balance {

class BalanceChart {
public:
    static constexpr int kWidth = 1200;  // at least; wider for long tables
    static constexpr int kMinBarWidth = 3;
    static constexpr int kHeight = 480;
    using ModelStats = std::pair<std::string, std::vector<LevelStats>>;
    static bool Write(const std::vector<ModelStats>& models, const std::filesystem::path& file);
};

}  // namespace balance
