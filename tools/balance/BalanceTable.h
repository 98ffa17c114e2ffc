#pragma once
// Per-level figures of many bot runs: win rate, stars, shots left and score, written as CSV and
// as a Markdown summary. A level the bot never wins is flagged for the level designer.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace balance {

// One run of one level, as the game's --report row holds it.
struct RunRow {
    int32_t level = 0;
    bool won = false;
    int32_t score = 0;
    int32_t stars = 0;
    int32_t shotsUsed = 0;
    int32_t shotsTotal = 0;
    bool gaveUp = false;  // the bot stopped playing it (counted as lost)
};

struct LevelStats {
    int32_t level = 0;
    int runs = 0;
    int wins = 0;
    double winRate = 0.0;
    double averageStars = 0.0;      // over all runs (a lost run has none)
    double averageShotsLeft = 0.0;  // over won runs
    double averageScore = 0.0;      // over all runs
    double averageWonScore = 0.0;   // over won runs
    int32_t shots = 0;              // the allowance the runs were given (the largest seen)
    int givenUp = 0;                // runs the bot gave up
    bool unwinnable() const { return runs > 0 && wins == 0; }
};

class BalanceTable {
public:
    // Reads the rows of one report file (header line first); false when it cannot be read.
    static bool ReadReport(const std::filesystem::path& file, std::vector<RunRow>& out);

    void Add(const RunRow& row) { rows_[row.level].push_back(row); }
    std::vector<LevelStats> Stats() const;

    bool WriteCsv(const std::filesystem::path& file) const;
    bool WriteMarkdown(const std::filesystem::path& file, const std::string& chartName) const;

private:
    std::map<int32_t, std::vector<RunRow>> rows_;
};

}  // namespace balance
