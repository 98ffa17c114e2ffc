#pragma once
// Per-level figures of many bot runs: win rate, stars, shots left and score, for each player model
// that played (the expert planner and the casual player), written as CSV with one column group per
// model and as a Markdown summary that sets the models side by side. A level a model never wins is
// flagged for the level designer.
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

    // `model` names the player model of the run ("expert", "casual").
    void Add(const std::string& model, const RunRow& row) { rows_[model][row.level].push_back(row); }
    // The models with runs, in the order the report shows them (expert first).
    std::vector<std::string> Models() const;
    std::vector<LevelStats> Stats(const std::string& model) const;

    // level, shots, then for each model its columns prefixed "<model>_".
    bool WriteCsv(const std::filesystem::path& file) const;
    bool WriteMarkdown(const std::filesystem::path& file, const std::string& chartName) const;

private:
    std::map<std::string, std::map<int32_t, std::vector<RunRow>>> rows_;
};

}  // namespace balance
