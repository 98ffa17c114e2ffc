#pragma once
// One level the bot finished, as printed and reported.
#include <cstdint>
#include <string>

namespace ZemraGame::Bot {

struct LevelOutcome {
    int32_t level = 0;
    bool won = false;
    int32_t score = 0;
    int32_t stars = 0;
    int32_t shotsUsed = 0;
    int32_t shotsTotal = 0;  // the level's budget plus any extra shots granted
    bool gaveUp = false;     // failed because the bot stopped playing it, not out of shots

    // "level 7: won score=2310 stars=2 shots=14/25", a given-up level with " (gave up)" added
    std::string Line() const {
        return "level " + std::to_string(level) + ": " + (won ? "won" : "failed") +
               " score=" + std::to_string(score) + " stars=" + std::to_string(stars) +
               " shots=" + std::to_string(shotsUsed) + "/" + std::to_string(shotsTotal) +
               (gaveUp ? " (gave up)" : "");
    }
    // "level,won,score,stars,shotsUsed,shotsTotal,gaveUp"
    std::string CsvRow() const {
        return std::to_string(level) + "," + (won ? "1" : "0") + "," + std::to_string(score) + "," +
               std::to_string(stars) + "," + std::to_string(shotsUsed) + "," + std::to_string(shotsTotal) +
               "," + (gaveUp ? "1" : "0");
    }
    static constexpr const char* kCsvHeader = "level,won,score,stars,shots_used,shots_total,gave_up";
};

}  // namespace ZemraGame::Bot
