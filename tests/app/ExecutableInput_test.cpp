// The executable facing hostile or mistaken input: runs that would never end, folders where
// files belong, outside text in error lines, files it cannot write, and a stop while starting.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/GameExecutableFixture.h"

namespace fs = std::filesystem;

namespace {

class ExecutableInputTest : public testsupport::GameExecutableFixture {
protected:
    // Standard output and error of the last run, line by line.
    std::vector<std::string> OutputLines() const {
        std::ifstream in(dir_ / "out.log");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    // A device that refuses every byte (like /dev/full). Root makes its own in the test folder,
    // so nothing outside the test is at stake if the game mishandles it.
    fs::path FullDevice() const {
        const fs::path own = dir_ / "full";
        if (geteuid() == 0 && mknod(own.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0) return own;
        return "/dev/full";
    }
};

struct BadRun {
    const char* name;
    std::string script;
    std::string args;
    std::string mentions;  // in the one line printed
};

TEST_F(ExecutableInputTest, ABadRequestEndsAtOnceWithOneShortLine) {
    const std::string folder = dir_.string();
    const std::vector<BadRun> cases = {
        {"endless wait", "wait 1e300\n", "", "\"wait 1e300\""},
        {"endless frames", "frames 9223372036854775807\n", "", "\"frames 9223372036854775807\""},
        {"endless drag", "drag 1 2 3 4 1e300\n", "", "\"drag 1 2 3 4 1e300\""},
        {"a day of waits", "wait 86400\nwait 1\n", "", "script line 2"},
        {"endless --frames", "", "--frames 2147483648", "--frames"},
        {"endless --seconds", "", "--seconds 1e12", "--seconds"},
        {"script folder", "", "--script " + folder, "folder"},
        {"screenshot folder", "", "--screenshot " + folder, "folder"},
        {"file address", "", "--content-url file:///etc/passwd", "--content-url"},
        {"address with a line break", "", "--content-url \"$(printf 'http://127.0.0.1/\\r\\nX: 1')\"",
         "--content-url"},
        {"megabyte line", "tap " + std::string(1 << 20, '7') + " 5\n", "", "script line 1"},
        {"binary line",
         std::string("\x7f"
                     "ELF\x02\x01\x01\x00\x00\x1b[2J\n",
                     14),
         "", "\\x7F"},
    };
    for (const BadRun& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Run(c.script, c.args), 2);
        const std::vector<std::string> lines = OutputLines();
        ASSERT_EQ(lines.size(), 1u) << (lines.empty() ? "" : lines[0].substr(0, 300));
        EXPECT_NE(lines[0].find(c.mentions), std::string::npos) << lines[0].substr(0, 300);
        EXPECT_LT(lines[0].size(), 600u);
        for (char ch : lines[0])
            ASSERT_FALSE(static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) << lines[0].substr(0, 300);
    }
}

TEST_F(ExecutableInputTest, AScriptSavedWithAByteOrderMarkPlays) {
    ASSERT_EQ(Run("\xEF\xBB\xBFwait 0.5\r\nscreenshot " + (dir_ / "bom.png").string() + "\r\n"), 0);
    EXPECT_TRUE(fs::exists(dir_ / "bom.png"));
}

// Whatever could not be written fails the run with a line that says what and why, and the
// device is written to, never replaced by a file.
TEST_F(ExecutableInputTest, AFailedWriteFailsTheRunWithALine) {
    const fs::path full = FullDevice();
    struct Case {
        const char* name;
        std::string script;
        std::string args;
        int status;
    };
    const std::vector<Case> cases = {
        {"screenshot at the end", "", "--frames 5 --screenshot " + full.string(), 1},
        {"screenshot from the script", "frames 5\nscreenshot " + full.string() + "\n", "", 1},
        {"trace", "", "--frames 5 --trace " + full.string(), 1},
        {"report", "", "--frames 5 --autoplay --report " + full.string(), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Run(c.script, c.args), c.status);
        bool told = false;
        for (const std::string& line : OutputLines())
            told = told || (line.find(full.string()) != std::string::npos &&
                            line.find("No space left on device") != std::string::npos);
        EXPECT_TRUE(told) << "no line names " << full;
        struct stat st {};
        ASSERT_EQ(stat(full.c_str(), &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode)) << full << " was replaced";
        EXPECT_FALSE(fs::exists(full.string() + ".tmp"));
    }
}

// The process catches SIGTERM as soon as it can (the handler shows in /proc), and from then on a
// stop during start-up ends the run through the quit notice, never by the signal itself.
TEST_F(ExecutableInputTest, SigtermWhileStartingEndsTheRunCleanly) {
    const std::string exe = ZR_GAME_EXE;
    const std::string dataDir = data().string();
    const std::string trace = (dir_ / "trace.jsonl").string();
    for (int delayMs : {0, 2, 10, 40}) {
        SCOPED_TRACE("signal " + std::to_string(delayMs) + " ms after the handler");
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            execl(exe.c_str(), exe.c_str(), "--headless", "--data-dir", dataDir.c_str(), "--trace",
                  trace.c_str(), "--frames", "5000000", static_cast<char*>(nullptr));
            _exit(127);
        }
        // SigCgt in /proc/PID/status: the signals the process catches, as a hex mask.
        const unsigned long long term = 1ull << (SIGTERM - 1);
        bool caught = false;
        while (!caught) {
            std::ifstream status("/proc/" + std::to_string(pid) + "/status");
            std::string line;
            while (std::getline(status, line))
                if (line.rfind("SigCgt:", 0) == 0)
                    caught = (std::stoull(line.substr(7), nullptr, 16) & term) != 0;
            int ignored = 0;
            if (waitpid(pid, &ignored, WNOHANG) == pid) FAIL() << "the game ended before it caught SIGTERM";
            if (!caught) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        ASSERT_EQ(kill(pid, SIGTERM), 0);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        EXPECT_EQ(WEXITSTATUS(status), 0);
        // It stopped on the signal, long before its frame limit.
        long lastFrame = 0;
        std::ifstream in(trace);
        for (std::string line; std::getline(in, line);) {
            auto j = nlohmann::json::parse(line, nullptr, false);
            if (j.is_object()) lastFrame = std::max(lastFrame, j.value("frame", 0L));
        }
        EXPECT_LT(lastFrame, 100000);
    }
}

}  // namespace
