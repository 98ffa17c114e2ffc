#pragma once
// Gathers the finished runs into the table. A run that left no result row (the game failed to start
// the level, crashed or ran out of time) is no loss of the level: it is set apart with the last error
// its log shows, so a broken setup is reported as such instead of as a level nobody wins.
#include <string>
#include <vector>

#include "tools/balance/BalanceRunner.h"
#include "tools/balance/BalanceTable.h"

namespace balance {

struct FailedRun {
    const RunJob* job = nullptr;
    std::string lastError;  // the log's last error line, empty when it has none
};

std::vector<FailedRun> CollectResults(const std::vector<RunJob>& jobs, BalanceTable& table);

// The last line of `log` that the game's logger marked as an error (or the last line at all).
std::string LastErrorLine(const std::filesystem::path& log);

}  // namespace balance
