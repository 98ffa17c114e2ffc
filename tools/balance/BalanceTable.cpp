/*
 * Collects run rows per model and level, condenses them into per-level figures and writes these as
 * CSV and Markdown. ReadReport parses one report file, and the caller hands the rows it wants to
 * Add. Both writers ask Models for the order and Stats for the figures, then use Join to line the
 * models up by level, so that a level only one model played still gets a row. The finished text
 * goes out through WriteText in one piece.
 */
#include "tools/balance/BalanceTable.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace balance {

// Appends to out without clearing it. A file with only a header, or an empty one, still returns
// true, so the caller has to check for rows itself. Lines with fewer than six numbers are skipped;
// with exactly six, gaveUp keeps its 0.
bool BalanceTable::ReadReport(const std::filesystem::path& file, std::vector<RunRow>& out) {
    std::ifstream in(file);
    if (!in) return false;
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        RunRow r;
        int won = 0, gaveUp = 0;
        // Reports of older games end after the shots.
        if (std::sscanf(line.c_str(), "%d,%d,%d,%d,%d,%d,%d", &r.level, &won, &r.score, &r.stars,
                        &r.shotsUsed, &r.shotsTotal, &gaveUp) < 6)
            continue;
        r.won = won != 0;
        r.gaveUp = gaveUp != 0;
        out.push_back(r);
    }
    return true;
}

std::vector<std::string> BalanceTable::Models() const {
    std::vector<std::string> out;
    // The map would sort casual before expert, so the known names are picked first and the others
    // follow in alphabetical order: casual, expert and novice come out as expert, casual, novice.
    for (const char* known : {"expert", "casual"})
        if (rows_.count(known)) out.push_back(known);
    for (const auto& [model, levels] : rows_)
        if (std::find(out.begin(), out.end(), model) == out.end()) out.push_back(model);
    return out;
}

// Levels come out in ascending order because the map is sorted; an unknown model gives an empty
// list. With one run won at 3 stars using 20 of 30 shots and one lost at 0 stars, the win rate is
// 0.5, the average stars 1.5 and the average shots left 10, since only the won run counts for the
// last.
std::vector<LevelStats> BalanceTable::Stats(const std::string& model) const {
    std::vector<LevelStats> out;
    const auto found = rows_.find(model);
    if (found == rows_.end()) return out;
    for (const auto& [level, runs] : found->second) {
        LevelStats s;
        s.level = level;
        s.runs = static_cast<int>(runs.size());
        double stars = 0, left = 0, score = 0, wonScore = 0;
        for (const RunRow& r : runs) {
            stars += r.stars;
            score += r.score;
            s.shots = std::max(s.shots, r.shotsTotal);
            if (r.gaveUp) ++s.givenUp;
            if (r.won) {
                ++s.wins;
                left += r.shotsTotal - r.shotsUsed;
                wonScore += r.score;
            }
        }
        s.winRate = s.runs > 0 ? static_cast<double>(s.wins) / s.runs : 0.0;
        s.averageStars = s.runs > 0 ? stars / s.runs : 0.0;
        s.averageShotsLeft = s.wins > 0 ? left / s.wins : 0.0;
        s.averageScore = s.runs > 0 ? score / s.runs : 0.0;
        s.averageWonScore = s.wins > 0 ? wonScore / s.wins : 0.0;
        out.push_back(s);
    }
    return out;
}

namespace {

std::string Fixed(double v, int decimals) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

bool WriteText(const std::filesystem::path& file, const std::string& text) {
    // The text goes to a neighbouring file first and is then renamed over the target, so an
    // earlier report stays in place until the new one is written. The inner block closes the
    // stream before the rename.
    const std::filesystem::path tmp = file.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        if (!(out << text)) return false;
    }
    std::error_code ec;
    std::filesystem::rename(tmp, file, ec);
    return !ec;
}

}  // namespace

namespace {

// Every level any model played, with each model's figures for it (none where it did not play).
struct LevelRow {
    int32_t shots = 0;
    // Indexed like the list of models; the entries point into the vectors given to Join, which
    // must outlive the rows and stay unchanged.
    std::vector<const LevelStats*> byModel;
};

std::map<int32_t, LevelRow> Join(const std::vector<std::vector<LevelStats>>& perModel) {
    std::map<int32_t, LevelRow> out;
    for (size_t m = 0; m < perModel.size(); ++m)
        for (const LevelStats& s : perModel[m]) {
            LevelRow& row = out[s.level];
            // Fills a new row with null pointers; for a level another model has already entered,
            // the size is right and nothing changes.
            row.byModel.resize(perModel.size(), nullptr);
            row.byModel[m] = &s;
            row.shots = std::max(row.shots, s.shots);
        }
    return out;
}

}  // namespace

bool BalanceTable::WriteCsv(const std::filesystem::path& file) const {
    const std::vector<std::string> models = Models();
    std::vector<std::vector<LevelStats>> perModel;
    for (const std::string& m : models)
        perModel.push_back(Stats(m));
    std::ostringstream out;
    out << "level,shots";
    for (const std::string& m : models)
        for (const char* column : {"runs", "wins", "win_rate", "average_stars", "average_shots_left",
                                   "average_score", "unwinnable", "average_won_score", "given_up"})
            out << ',' << m << '_' << column;
    out << '\n';
    for (const auto& [level, row] : Join(perModel)) {
        out << level << ',' << row.shots;
        for (const LevelStats* s : row.byModel) {
            if (s == nullptr) {
                // Nine values, one for each column of the heading above; a change to the columns
                // has to be made here too, or the later models shift out of place.
                out << ",0,0,0.000,0.00,0.00,0,no,0,0";
                continue;
            }
            out << ',' << s->runs << ',' << s->wins << ',' << Fixed(s->winRate, 3) << ','
                << Fixed(s->averageStars, 2) << ',' << Fixed(s->averageShotsLeft, 2) << ','
                << Fixed(s->averageScore, 0) << ',' << (s->unwinnable() ? "yes" : "no") << ','
                << Fixed(s->averageWonScore, 0) << ',' << s->givenUp;
        }
        out << '\n';
    }
    return WriteText(file, out.str());
}

bool BalanceTable::WriteMarkdown(const std::filesystem::path& file, const std::string& chartName) const {
    const std::vector<std::string> models = Models();
    std::vector<std::pair<std::string, int32_t>> givenUp;
    std::ostringstream out;
    out << "# Level balance\n\n";
    std::vector<std::vector<LevelStats>> perModel;
    for (const std::string& m : models) {
        perModel.push_back(Stats(m));
        const std::vector<LevelStats>& stats = perModel.back();
        int runs = 0, wins = 0;
        std::vector<int32_t> never;
        double stars = 0;
        for (const LevelStats& s : stats) {
            runs += s.runs;
            wins += s.wins;
            // Multiplying by the runs restores the sum of stars, so the average below weighs every
            // run alike: one run at 3 stars and three runs averaging 1 give 6 / 4 = 1.5, not 2.
            stars += s.averageStars * s.runs;
            if (s.unwinnable()) never.push_back(s.level);
            if (s.givenUp > 0) givenUp.emplace_back(m, s.level);
        }
        out << "**" << m << "**: " << stats.size() << " levels, " << runs << " runs, " << wins << " won ("
            << Fixed(runs > 0 ? 100.0 * wins / runs : 0.0, 1) << " %), average stars "
            << Fixed(runs > 0 ? stars / runs : 0.0, 2) << ". ";
        if (never.empty()) {
            out << "Every level was won at least once.\n\n";
        } else {
            out << "Never won:";
            for (int32_t l : never)
                out << ' ' << l;
            out << "\n\n";
        }
    }
    // The bot stopped playing these within its shot cap: a board that cannot be cleared, or a bot fault.
    if (!givenUp.empty()) {
        out << "**Given up by the bot:**";
        for (const auto& [model, l] : givenUp)
            out << ' ' << l << " (" << model << ')';
        out << "\n\n";
    }
    if (!chartName.empty()) out << "![win rate and stars per level](" << chartName << ")\n\n";
    // Ten-level bands show the curve at a glance; the CSV has every level.
    out << "| levels |";
    for (const std::string& m : models)
        out << ' ' << m << " win rate | " << m << " stars | " << m << " shots left |";
    out << "\n|---|";
    for (size_t m = 0; m < models.size(); ++m)
        out << "---|---|---|";
    out << '\n';
    // Joined only now that perModel is complete, because adding to it could move the figures the
    // rows point to.
    const std::map<int32_t, LevelRow> joined = Join(perModel);
    std::vector<std::pair<int32_t, const LevelRow*>> levels;
    for (const auto& [level, row] : joined)
        levels.emplace_back(level, &row);
    // A band is ten consecutive rows, not a fixed range of level numbers: levels 1 to 23 give
    // 1–10, 11–20 and 21–23, while gaps in the numbering make a band span more.
    for (size_t i = 0; i < levels.size(); i += 10) {
        const size_t end = std::min(levels.size(), i + 10);
        out << "| " << levels[i].first << "–" << levels[end - 1].first << " |";
        for (size_t m = 0; m < models.size(); ++m) {
            // Here each level counts once, however many runs it had, and levels the model did not
            // play are left out of n.
            double wr = 0, st = 0, left = 0;
            int n = 0;
            for (size_t j = i; j < end; ++j)
                if (const LevelStats* s = levels[j].second->byModel[m]) {
                    wr += s->winRate;
                    st += s->averageStars;
                    left += s->averageShotsLeft;
                    ++n;
                }
            // A model with no level in this band would divide by 0; with 1 it prints zeros.
            const double d = std::max(1, n);
            out << ' ' << Fixed(100.0 * wr / d, 0) << " % | " << Fixed(st / d, 2) << " | "
                << Fixed(left / d, 1) << " |";
        }
        out << '\n';
    }
    return WriteText(file, out.str());
}

}  // namespace balance
