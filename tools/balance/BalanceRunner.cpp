/*
 * Turns each job into a child process of the game and keeps up to jobs_ of them alive at once. Run
 * fills the free places through Spawn, then blocks until some child ends, which frees a place for
 * the next job. Nothing is read back here: a child leaves its report and log in the files named by
 * its job, and its exit status is not looked at.
 */
#include "tools/balance/BalanceRunner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>

extern char** environ;

namespace balance {

namespace {

// Simulated seconds after which a run that never finishes its level is given up.
constexpr const char* kRunSeconds = "1200";

// Returns the child's process id, or -1 when it could not be started. The shared options come
// before those of the job.
pid_t Spawn(const std::filesystem::path& game, const std::vector<std::string>& extra, const RunJob& job) {
    std::vector<std::string> args = {game.string(),
                                     "--headless",
                                     "--data-dir",
                                     job.dataDir.string(),
                                     "--seed",
                                     std::to_string(job.seed),
                                     "--level",
                                     std::to_string(job.level),
                                     "--autoplay",
                                     "--levels",
                                     "1",
                                     "--report",
                                     job.report.string(),
                                     "--seconds",
                                     kRunSeconds};
    args.insert(args.end(), extra.begin(), extra.end());
    args.insert(args.end(), job.args.begin(), job.args.end());
    // These pointers lead into the strings of args, so args must not change or go away before
    // posix_spawn returns.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // The game's lines per level are not the report's business; its log is kept to tell why a run
    // left no result.
    const std::string log = job.log.empty() ? std::string("/dev/null") : job.log.string();
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // posix_spawn hands back its error number directly, so 0 means success.
    return rc == 0 ? pid : -1;
}

}  // namespace

bool BalanceRunner::Run(const std::vector<RunJob>& jobs,
                        const std::function<void(size_t, size_t)>& progress) {
    std::map<pid_t, size_t> running;
    size_t next = 0, done = 0;
    while (done < jobs.size()) {
        // The constructor raises jobs_ to at least 1, so with nothing running this loop starts a
        // job and the wait below has a child to wait for.
        while (next < jobs.size() && static_cast<int>(running.size()) < jobs_) {
            const pid_t pid = Spawn(game_, extraArgs_, jobs[next]);
            if (pid < 0) {
                std::fprintf(stderr, "balance: cannot start %s\n", game_.c_str());
                return false;
            }
            running[pid] = next++;
        }
        int status = 0;
        const pid_t pid = waitpid(-1, &status, 0);
        if (pid < 0) break;
        // waitpid(-1) reports any child of this process; one that is not in the map must not count
        // as a finished job.
        if (running.erase(pid) == 0) continue;
        ++done;
        if (progress) progress(done, jobs.size());
    }
    return true;
}

}  // namespace balance
