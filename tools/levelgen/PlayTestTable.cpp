/*
 * Turns the text of a play-test CSV into rows keyed by level id, all or nothing: the first
 * unreadable row discards the whole table and fills `error`. Parse cuts the text into lines and
 * cells, finds each column's index from the header, then reads the rows through those indexes.
 * ReadFile only loads the bytes and hands them to Parse, and Find looks up the result. Lines and
 * cells are views into the caller's text, but the stored rows hold only numbers.
 */
#include "tools/levelgen/PlayTestTable.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <vector>

namespace ZemraGame::Content {

namespace {

// Empty cells are kept so that positions still match the header: "3,,7" gives three cells and "3,"
// gives two. Quotes have no special meaning.
std::vector<std::string_view> SplitCells(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        out.push_back(line.substr(start, comma == std::string_view::npos ? line.npos : comma - start));
        if (comma == std::string_view::npos) return out;
        start = comma + 1;
    }
}

// The number must fill the whole cell: "12" passes, while "", " 12", "12x" and a value too large
// for the type fail.
template <class T>
bool ParseCell(std::string_view text, T& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::optional<PlayTestTable> PlayTestTable::Parse(std::string_view text, std::string& error,
                                                  std::string_view model) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty()) lines.push_back(line);
        // For a last line without a newline this steps past the end of the text, which ends the
        // loop.
        start = end + 1;
    }
    if (lines.empty()) {
        error = "empty play-test table";
        return std::nullopt;
    }
    const std::vector<std::string_view> header = SplitCells(lines.front());
    auto exact = [&header](std::string_view name) {
        for (std::size_t i = 0; i < header.size(); ++i)
            if (header[i] == name) return static_cast<int>(i);
        return -1;
    };
    const std::string prefix = std::string(model) + "_";
    // The runs column alone decides for the whole table. Once "casual_runs" exists, a plain "wins"
    // no longer stands in for a lacking "casual_wins".
    const bool prefixed = exact(prefix + "runs") >= 0;
    auto column = [&](std::string_view name) {
        if (name == "level" || name == "shots") return exact(name);
        return exact(prefixed ? prefix + std::string(name) : std::string(name));
    };
    const int level = column("level"), runs = column("runs"), wins = column("wins");
    const int stars = column("average_stars"), left = column("average_shots_left");
    const int score = column("average_score"), shots = column("shots"),
              wonScore = column("average_won_score");
    // The expert's wins bound the tuning of another model's table: every level stays winnable.
    const int expertRuns = model != "expert" ? exact("expert_runs") : -1;
    const int expertWins = model != "expert" ? exact("expert_wins") : -1;
    const int expertLeft = model != "expert" ? exact("expert_average_shots_left") : -1;
    // The other columns are optional: their index stays -1 and the row keeps its default of 0.
    if (level < 0 || runs < 0 || wins < 0 || stars < 0 || left < 0 || score < 0) {
        error =
            "play-test table lacks level, runs, wins, average_stars, average_shots_left or average_score"
            " (of the " +
            std::string(model) + " model or unprefixed)";
        return std::nullopt;
    }
    PlayTestTable table;
    for (std::size_t n = 1; n < lines.size(); ++n) {
        const std::vector<std::string_view> cells = SplitCells(lines[n]);
        // A row shorter than the header yields empty text here, which ParseCell refuses.
        auto cell = [&cells](int i) { return i >= 0 && i < static_cast<int>(cells.size()) ? cells[i] : ""; };
        int32_t id = 0;
        PlayTestRow row;
        const bool ok = ParseCell(cell(level), id) && ParseCell(cell(runs), row.runs) &&
                        ParseCell(cell(wins), row.wins) && ParseCell(cell(stars), row.averageStars) &&
                        ParseCell(cell(left), row.averageShotsLeft) &&
                        ParseCell(cell(score), row.averageScore) &&
                        (shots < 0 || ParseCell(cell(shots), row.shots)) &&
                        (wonScore < 0 || ParseCell(cell(wonScore), row.wonScore)) &&
                        (expertRuns < 0 || ParseCell(cell(expertRuns), row.expertRuns)) &&
                        (expertWins < 0 || ParseCell(cell(expertWins), row.expertWins)) &&
                        (expertLeft < 0 || ParseCell(cell(expertLeft), row.expertShotsLeft));
        // Wins above runs are refused, such as 21 of 20, which keeps WinRate within 0 to 1; zero
        // runs are accepted.
        if (!ok || id < 1 || row.runs < 0 || row.wins < 0 || row.wins > row.runs || row.shots < 0 ||
            row.expertWins < 0 || row.expertWins > row.expertRuns) {
            error = "play-test table line " + std::to_string(n + 1) + " cannot be read";
            return std::nullopt;
        }
        // A repeated level replaces the earlier row.
        table.rows_[id] = row;
    }
    return table;
}

std::optional<PlayTestTable> PlayTestTable::ReadFile(const std::string& path, std::string& error,
                                                     std::string_view model) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), error, model);
}

// Null when the level has no row; otherwise the pointer is into the table's own map, so the table
// must outlive it.
const PlayTestRow* PlayTestTable::Find(int32_t level) const {
    const auto it = rows_.find(level);
    return it == rows_.end() ? nullptr : &it->second;
}

}  // namespace ZemraGame::Content
