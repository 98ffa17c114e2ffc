#pragma once
// Runs the game's bot on one level per process, several processes at a time.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace balance {

struct RunJob {
    int level = 0;
    unsigned seed = 0;
    std::filesystem::path report;  // the game's --report file
    std::filesystem::path log;     // the game's standard error (its log)
    std::filesystem::path dataDir;
    std::string model;              // the player model, for the report
    std::vector<std::string> args;  // options of this run only
};

class BalanceRunner {
public:
    // `game` is the executable; `extraArgs` go to every run (e.g. --bot-extra no).
    BalanceRunner(std::filesystem::path game, std::vector<std::string> extraArgs, int jobs)
        : game_(std::move(game)), extraArgs_(std::move(extraArgs)), jobs_(jobs < 1 ? 1 : jobs) {}

    // Runs every job; `progress(done, total)` after each one. False when a process could not start.
    bool Run(const std::vector<RunJob>& jobs, const std::function<void(size_t, size_t)>& progress);

private:
    std::filesystem::path game_;
    std::vector<std::string> extraArgs_;
    int jobs_;
};

}  // namespace balance
