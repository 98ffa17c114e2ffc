#pragma once
// The bot's play-test of a level table, as tools/balance writes it to balance.csv: per level the
// runs, wins, stars, shots left on a win and the shot allowance the runs were played with.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ZemraGame::Content {

struct PlayTestRow {
    int32_t runs = 0;
    int32_t wins = 0;
    double averageStars = 0.0;
    double averageShotsLeft = 0.0;  // over won runs
    double averageScore = 0.0;      // over all runs
    int32_t shots = 0;              // the allowance played; 0 when the table does not say
    double wonScore = 0.0;          // average score of won runs; 0 when the table does not say
    // The expert's runs of a report that holds both models; 0 when it does not.
    int32_t expertRuns = 0;
    int32_t expertWins = 0;
    double expertShotsLeft = 0.0;  // over the expert's won runs

    double WinRate() const { return runs > 0 ? static_cast<double>(wins) / runs : 0.0; }
};

class PlayTestTable {
public:
    // Reads the CSV text; columns are found by their header names, so older tables without the
    // allowance still read. A report of several player models prefixes each model's columns with
    // its name ("casual_wins"): `model`'s are read, and unprefixed ones when the table has none.
    // None when the header lacks a needed column or a row is malformed.
    static std::optional<PlayTestTable> Parse(std::string_view text, std::string& error,
                                              std::string_view model = "casual");
    static std::optional<PlayTestTable> ReadFile(const std::string& path, std::string& error,
                                                 std::string_view model = "casual");

    const PlayTestRow* Find(int32_t level) const;
    std::size_t Size() const { return rows_.size(); }

private:
    std::map<int32_t, PlayTestRow> rows_;
};

}  // namespace ZemraGame::Content
