#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "tools/balance/BalanceRunner.h"
#include "tools/balance/RunResults.h"

namespace {

namespace fs = std::filesystem;

// A stand-in for the game's process: level 3 fails as a game with a stale level table does (an
// error in its log and no report row); any other level writes its row.
constexpr const char* kGame = R"(#!/bin/sh
level=0; report=/dev/null
while [ $# -gt 0 ]; do
  case "$1" in --level) level=$2; shift ;; --report) report=$2; shift ;; esac
  shift
done
echo "level,won,score,stars,shots_used,shots_total,gave_up" > "$report"
if [ "$level" = 3 ]; then
  echo "[debug] starting" >&2
  echo "[error] cannot open level 3: no level record; showing the level map" >&2
  echo "[debug] ran 100 frames" >&2
  exit 0
fi
echo "$level,1,5000,2,20,30,0" >> "$report"
)";

TEST(BalanceRunnerTest, RunsWithoutAResultAreSetApartWithTheirError) {
    std::string tmpl = (fs::temp_directory_path() / "zr-runner-XXXXXX").string();
    const fs::path dir = mkdtemp(tmpl.data());
    const fs::path game = dir / "game.sh";
    std::ofstream(game) << kGame;
    fs::permissions(game, fs::perms::owner_all);

    std::vector<balance::RunJob> jobs;
    for (int level : {2, 3, 4}) {
        const std::string tag = "expert-" + std::to_string(level);
        jobs.push_back({level, 1u, dir / (tag + ".csv"), dir / (tag + ".log"), dir / tag, "expert", {}});
    }
    balance::BalanceRunner runner(game, {}, 2);
    size_t reported = 0;
    ASSERT_TRUE(runner.Run(jobs, [&](size_t done, size_t) { reported = done; }));
    EXPECT_EQ(reported, jobs.size());

    balance::BalanceTable table;
    const std::vector<balance::FailedRun> failed = balance::CollectResults(jobs, table);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].job->level, 3);
    EXPECT_EQ(failed[0].lastError, "[error] cannot open level 3: no level record; showing the level map");
    // The failed run is not counted as a lost level.
    const std::vector<balance::LevelStats> stats = table.Stats("expert");
    ASSERT_EQ(stats.size(), 2u);
    EXPECT_EQ(stats[0].level, 2);
    EXPECT_EQ(stats[1].level, 4);
    EXPECT_EQ(stats[1].wins, 1);

    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
