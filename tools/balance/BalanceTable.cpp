#include "tools/balance/BalanceTable.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace balance {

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

std::vector<LevelStats> BalanceTable::Stats() const {
    std::vector<LevelStats> out;
    for (const auto& [level, runs] : rows_) {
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

bool BalanceTable::WriteCsv(const std::filesystem::path& file) const {
    std::ostringstream out;
    out << "level,runs,wins,win_rate,average_stars,average_shots_left,average_score,unwinnable,shots,average_"
           "won_score,given_up\n";
    for (const LevelStats& s : Stats())
        out << s.level << ',' << s.runs << ',' << s.wins << ',' << Fixed(s.winRate, 3) << ','
            << Fixed(s.averageStars, 2) << ',' << Fixed(s.averageShotsLeft, 2) << ','
            << Fixed(s.averageScore, 0) << ',' << (s.unwinnable() ? "yes" : "no") << ',' << s.shots << ','
            << Fixed(s.averageWonScore, 0) << ',' << s.givenUp << '\n';
    return WriteText(file, out.str());
}

bool BalanceTable::WriteMarkdown(const std::filesystem::path& file, const std::string& chartName) const {
    const std::vector<LevelStats> stats = Stats();
    int runs = 0, wins = 0;
    std::vector<int32_t> never, givenUp;
    double stars = 0;
    for (const LevelStats& s : stats) {
        runs += s.runs;
        wins += s.wins;
        stars += s.averageStars * s.runs;
        if (s.unwinnable()) never.push_back(s.level);
        if (s.givenUp > 0) givenUp.push_back(s.level);
    }
    std::ostringstream out;
    out << "# Level balance\n\n"
        << stats.size() << " levels, " << runs << " bot runs, " << wins << " won ("
        << Fixed(runs > 0 ? 100.0 * wins / runs : 0.0, 1) << " %), average stars "
        << Fixed(runs > 0 ? stars / runs : 0.0, 2) << ".\n\n";
    if (never.empty()) {
        out << "Every level was won at least once.\n\n";
    } else {
        out << "**Never won:**";
        for (int32_t l : never)
            out << ' ' << l;
        out << "\n\n";
    }
    // The bot stopped playing these within its shot cap: a board that cannot be cleared, or a bot fault.
    if (!givenUp.empty()) {
        out << "**Given up by the bot:**";
        for (int32_t l : givenUp)
            out << ' ' << l;
        out << "\n\n";
    }
    if (!chartName.empty()) out << "![win rate and stars per level](" << chartName << ")\n\n";
    // Ten-level bands show the curve at a glance; the CSV has every level.
    out << "| levels | win rate | stars | shots left | score |\n|---|---|---|---|---|\n";
    for (size_t i = 0; i < stats.size(); i += 10) {
        const size_t end = std::min(stats.size(), i + 10);
        double wr = 0, st = 0, left = 0, sc = 0;
        for (size_t j = i; j < end; ++j) {
            wr += stats[j].winRate;
            st += stats[j].averageStars;
            left += stats[j].averageShotsLeft;
            sc += stats[j].averageScore;
        }
        const double n = static_cast<double>(end - i);
        out << "| " << stats[i].level << "–" << stats[end - 1].level << " | " << Fixed(100.0 * wr / n, 0)
            << " % | " << Fixed(st / n, 2) << " | " << Fixed(left / n, 1) << " | " << Fixed(sc / n, 0)
            << " |\n";
    }
    return WriteText(file, out.str());
}

}  // namespace balance
