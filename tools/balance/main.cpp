// balance: plays every level of the table with the game's autoplay bot, K runs per level with
// different seeds in parallel processes, and writes balance.csv, balance.md and balance.png.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/balance/BalanceChart.h"
#include "tools/balance/BalanceRunner.h"
#include "tools/balance/BalanceTable.h"
#include "tools/balance/RunResults.h"
#include "tools/balance/SaveSeeder.h"

namespace fs = std::filesystem;

namespace {

// Goes to standard output because it is printed on request; wrong options are reported on standard
// error with exit code 2.
void Usage() {
    std::puts(
        "usage: balance --game EXE [--config DataConfig.json] [--from N] [--to N] [--runs K] [--jobs J]\n"
        "               [--out DIR] [--bot-extra yes|no] [--bot-skill casual|expert|both]\n"
        "Plays levels FROM..TO (default: the whole table of the configuration) K times each (default 5,\n"
        "as a player who has just reached the level: progress and win gold seeded in the save),\n"
        "seeds 1..K) with `EXE --headless --autoplay`, J processes at a time (default: all cores), and "
        "writes\n"
        "DIR/balance.csv (every level), DIR/balance.md (summary) and DIR/balance.png (win rate bars and\n"
        "average stars lines: expert blue and orange, casual green and purple; a level never won is a red\n"
        "stub). --bot-skill chooses the player models (default both, side by side); the summary's\n"
        "figures are per model. Default DIR: balance-report.");
}

// Counts the entries of the level table. Parsing runs with exceptions off, so a missing or
// malformed file gives a value that is not an object and the count is 0, as it is when the table
// is absent or not an array. The object check must come first, because value() throws on other
// types.
int LevelCount(const fs::path& config) {
    std::ifstream in(config);
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object()) return 0;
    const auto& levels = j.value("/smallGameCFG/bubbleLevelnfo"_json_pointer, nlohmann::json::array());
    return levels.is_array() ? static_cast<int>(levels.size()) : 0;
}

}  // namespace

// Works in fixed stages: check the options, seed one save per run, play all runs, collect the
// results, write the three report files, then print the summary. Exit code 2 stands for wrong
// input, and 1 for a failure on the way or for runs without a result. Levels that were never won
// do not change the exit code.
int main(int argc, char** argv) {
    fs::path game, config = "assets/config/DataConfig.json", out = "balance-report";
    // A to of 0 stands for the last level of the table. hardware_concurrency may return 0 when the
    // number of cores is unknown; the runner then uses one process.
    int from = 1, to = 0, runs = 5, jobs = static_cast<int>(std::thread::hardware_concurrency());
    std::string extra = "no";
    std::string skill = "both";
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the argument after the option and moves i onto it, so the loop does not read the
        // value as an option.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "balance: %s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        auto number = [&]() {
            const std::string v = value();
            char* end = nullptr;
            const long n = std::strtol(v.c_str(), &end, 10);
            // end equal to the start means no digits at all, and a character left at end means
            // trailing text, so an empty value, 12x and -3 are all refused.
            if (end == v.c_str() || *end != '\0' || n < 0) {
                std::fprintf(stderr, "balance: %s wants a whole number, not %s\n", a.c_str(), v.c_str());
                std::exit(2);
            }
            return static_cast<int>(n);
        };
        if (a == "--game")
            game = value();
        else if (a == "--config")
            config = value();
        else if (a == "--from")
            from = number();
        else if (a == "--to")
            to = number();
        else if (a == "--runs")
            runs = number();
        else if (a == "--jobs")
            jobs = number();
        else if (a == "--out")
            out = value();
        else if (a == "--bot-extra")
            extra = value();
        else if (a == "--bot-skill")
            skill = value();
        else if (a == "--help") {
            Usage();
            return 0;
        } else {
            std::fprintf(stderr, "balance: unknown option %s (see --help)\n", a.c_str());
            return 2;
        }
    }
    if (extra != "yes" && extra != "no") {
        std::fprintf(stderr, "balance: --bot-extra takes yes or no, not %s\n", extra.c_str());
        return 2;
    }
    std::vector<std::string> models;
    if (skill == "both")
        models = {"expert", "casual"};
    else if (skill == "expert" || skill == "casual")
        models = {skill};
    else {
        std::fprintf(stderr, "balance: --bot-skill takes casual, expert or both, not %s\n", skill.c_str());
        return 2;
    }
    if (game.empty() || !fs::exists(game)) {
        std::fprintf(stderr, "balance: --game must name the game executable\n");
        return 2;
    }
    // The configuration is read only when no end level was given. If it cannot be read, to stays
    // 0, and with the default from of 1 the next check stops the program.
    if (to == 0) to = LevelCount(config);
    if (to < from || runs < 1) {
        std::fprintf(stderr, "balance: no levels to play (from %d to %d, %d runs; is %s readable?)\n", from,
                     to, runs, config.c_str());
        return 2;
    }

    std::error_code ec;
    const fs::path work = out / "runs";
    fs::create_directories(work, ec);
    std::vector<balance::RunJob> list;
    for (const std::string& model : models)
        for (int level = from; level <= to; ++level)
            for (int s = 1; s <= runs; ++s) {
                // Model, level and seed together are unique, for example expert-12-3, so parallel
                // processes never share a report, log or data folder.
                const std::string tag = model + "-" + std::to_string(level) + "-" + std::to_string(s);
                // The values follow the order of the fields in RunJob. Both models get the same
                // seeds 1 to runs.
                list.push_back({level,
                                static_cast<unsigned>(s),
                                work / (tag + ".csv"),
                                work / (tag + ".log"),
                                work / tag,
                                model,
                                {"--bot-extra", extra, "--bot-skill", model}});
                if (!balance::SaveSeeder::SeedPlayer(list.back().dataDir, level)) {
                    std::fprintf(stderr, "balance: cannot write a save under %s\n",
                                 list.back().dataDir.c_str());
                    return 1;
                }
            }
    // The shared options stay empty because --bot-skill differs between the models and therefore
    // travels with each job. The list must not change from here on, since the failed runs will
    // point into it.
    balance::BalanceRunner runner(fs::absolute(game), {}, jobs);
    const bool ok = runner.Run(list, [](size_t done, size_t total) {
        // With 45 runs this reports at 20, 40 and 45.
        if (done % 20 == 0 || done == total) std::fprintf(stderr, "balance: %zu/%zu runs\n", done, total);
    });
    if (!ok) return 1;

    balance::BalanceTable table;
    const std::vector<balance::FailedRun> failed = balance::CollectResults(list, table);
    // Only the seeded saves go; reports and logs lie beside these folders, not inside them.
    for (const balance::RunJob& job : list)
        fs::remove_all(job.dataDir, ec);
    std::vector<balance::BalanceChart::ModelStats> chart;
    for (const std::string& model : table.Models())
        chart.emplace_back(model, table.Stats(model));
    // The calls run in this order and stop at the first failure. The picture is passed to the
    // Markdown by its bare name, which works because both files lie in the same folder.
    if (!table.WriteCsv(out / "balance.csv") || !table.WriteMarkdown(out / "balance.md", "balance.png") ||
        !balance::BalanceChart::Write(chart, out / "balance.png")) {
        std::fprintf(stderr, "balance: cannot write the report under %s\n", out.c_str());
        return 1;
    }
    // The logs of failed runs are needed to find the cause, so one failure keeps the whole folder.
    if (failed.empty()) fs::remove_all(work, ec);
    // Counts pairs of model and level: a level that neither of two models won adds 2.
    int never = 0;
    for (const auto& [model, stats] : chart) {
        int runsAll = 0, winsAll = 0;
        double starsLater = 0;
        int laterRuns = 0;
        for (const balance::LevelStats& s : stats) {
            runsAll += s.runs;
            winsAll += s.wins;
            // Levels 1 to 4 stay out of the star average but still count for the win rate. As the
            // average is weighted by runs, a level with failed runs weighs less.
            if (s.level >= 5) {
                starsLater += s.averageStars * s.runs;
                laterRuns += s.runs;
            }
            if (s.unwinnable()) {
                ++never;
                std::printf("%s: level %d never won in %d runs\n", model.c_str(), s.level, s.runs);
            }
            if (s.givenUp > 0)
                std::printf("%s: level %d given up by the bot in %d of %d runs\n", model.c_str(), s.level,
                            s.givenUp, s.runs);
        }
        std::printf("%s: win rate %.3f, average stars from level 5 on %.2f\n", model.c_str(),
                    runsAll > 0 ? static_cast<double>(winsAll) / runsAll : 0.0,
                    laterRuns > 0 ? starsLater / laterRuns : 0.0);
    }
    std::printf("balance: %d levels, %d never won by a model; report in %s\n", to - from + 1, never,
                out.c_str());
    // The report is already written at this point; the exit code 1 tells a calling script that it
    // does not cover every run.
    if (!failed.empty()) {
        // Not losses: the figures above leave these runs out.
        std::fprintf(stderr,
                     "balance: %zu of %zu runs ended without a result (their logs are in %s), for example:\n",
                     failed.size(), list.size(), work.c_str());
        // Five examples at most, as a broken setup can make every run fail.
        for (size_t i = 0; i < failed.size() && i < 5; ++i)
            std::fprintf(stderr, "  %s level %d seed %u: %s\n", failed[i].job->model.c_str(),
                         failed[i].job->level, failed[i].job->seed,
                         failed[i].lastError.empty() ? "(nothing in its log)" : failed[i].lastError.c_str());
        return 1;
    }
    return 0;
}
