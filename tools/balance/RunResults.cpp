/*
 * Sorts finished jobs into table rows and failures by whether their report holds a row.
 */
#include "tools/balance/RunResults.h"

#include <fstream>

namespace balance {

std::vector<FailedRun> CollectResults(const std::vector<RunJob>& jobs, BalanceTable& table) {
    std::vector<FailedRun> failed;
    for (const RunJob& job : jobs) {
        std::vector<RunRow> rows;
        if (BalanceTable::ReadReport(job.report, rows) && !rows.empty()) {
            // Only the first row counts, as each job plays a single level.
            table.Add(job.model, rows.front());
            continue;
        }
        // The entry points into jobs, so that vector must outlive the returned list.
        failed.push_back({&job, job.log.empty() ? std::string() : LastErrorLine(job.log)});
    }
    return failed;
}

std::string LastErrorLine(const std::filesystem::path& log) {
    std::ifstream in(log);
    std::string line, lastError, last;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        last = line;
        if (line.rfind("[error]", 0) == 0) lastError = line;
    }
    return lastError.empty() ? last : lastError;
}

}  // namespace balance
