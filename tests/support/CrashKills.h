#pragma once
// Kills the real game executable with SIGKILL, again and again, while its bot plays and saves at
// every level's end, each run going on from the save the last one left. Half the kills land at
// random moments, half just after the temporary save file is touched, so many fall inside a
// write. After every kill the save must be the one from before the run or a newer valid one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "src/save/GameAllDataAsset.h"
#include "src/save/SaveFileIO.h"
#include "src/save/SaveFileText.h"
#include "src/save/SaveJson.h"
#include "src/save/UserFileData.h"

namespace testsupport {

struct CrashKillCounts {
    int kills = 0;
    int atRandom = 0;
    int atASave = 0;     // just after the temporary file was touched
    int endedFirst = 0;  // the run ended on its own before the kill came
    int oldKept = 0;
    int newer = 0;
    int invalid = 0;   // neither: torn, unreadable or older
    int tempLeft = 0;  // a temporary file left behind, for the next save to overwrite
    int lastLevel = 1;
};

class CrashKills {
public:
    explicit CrashKills(std::filesystem::path dataDir) : data_(std::move(dataDir)) {
        std::filesystem::create_directories(data_);
    }

    // `kills` runs, each killed; the seed comes from ZR_CRASH_SEED when set (to replay a failure).
    CrashKillCounts Run(int kills) {
        std::random_device device;
        const char* fixed = std::getenv("ZR_CRASH_SEED");
        const unsigned seed =
            fixed != nullptr ? static_cast<unsigned>(std::strtoul(fixed, nullptr, 10)) : device();
        std::printf("crash kills: seed %u (ZR_CRASH_SEED replays it)\n", seed);
        std::mt19937 random(seed);
        CrashKillCounts counts;
        for (int i = 0; i < kills && !::testing::Test::HasFatalFailure(); ++i) {
            SCOPED_TRACE("kill " + std::to_string(i + 1) + " of seed " + std::to_string(seed));
            const std::optional<std::string> before = Bytes(SavePath());
            const bool aimAtASave = random() % 2 == 1;
            KillOne(random, aimAtASave, counts);
            ++counts.kills;
            const std::optional<std::string> after = Bytes(SavePath());
            if (after == before) {
                ++counts.oldKept;
            } else {
                const bool failedBefore = ::testing::Test::HasFailure();
                ExpectNewerValid(before, after);
                ++(::testing::Test::HasFailure() == failedBefore ? counts.newer : counts.invalid);
            }
            if (std::filesystem::exists(data_ / std::string(ZemraGame::UserFileData::kTempFileName)))
                ++counts.tempLeft;
            ExpectNothingKeptAside();
            if (after) counts.lastLevel = Progress(*after)._playerDataAsset.nowPlayLevel;
        }
        return counts;
    }

    static void Print(const CrashKillCounts& c) {
        std::printf(
            "crash kills: %d (%d at random moments, %d just after a save began), %d runs ended first; "
            "old save kept %d, newer valid save %d, neither %d, temporary file left %d; reached level %d\n",
            c.kills, c.atRandom, c.atASave, c.endedFirst, c.oldKept, c.newer, c.invalid, c.tempLeft,
            c.lastLevel);
    }

    std::filesystem::path SavePath() const { return data_ / std::string(ZemraGame::UserFileData::kFileName); }

    // The progress tree of a save file's bytes (checked valid first).
    static ZemraGame::GameAllDataAsset Progress(const std::string& bytes) {
        const auto entries = ZemraGame::SaveFileText::Parse(bytes);
        const std::string* text = entries ? entries->Find("GameAllDataAsset") : nullptr;
        return text != nullptr ? ZemraGame::SaveJson::Parse<ZemraGame::GameAllDataAsset>(*text)
                               : ZemraGame::GameAllDataAsset{};
    }

private:
    static std::optional<std::string> Bytes(const std::filesystem::path& file) {
        const auto read = ZemraGame::SaveFileIO::Read(file);
        if (read.status == ZemraGame::SaveFileIO::ReadStatus::Missing) return std::nullopt;
        EXPECT_EQ(read.status, ZemraGame::SaveFileIO::ReadStatus::Read) << read.problem;
        return read.bytes;
    }

    pid_t Spawn(unsigned gameSeed) const {
        const std::string exe = ZR_GAME_EXE;
        const std::string dataArg = data_.string();
        const std::string seedArg = std::to_string(gameSeed);
        const pid_t pid = ::fork();
        if (pid == 0) {
            const int null = ::open("/dev/null", O_WRONLY);
            if (null >= 0) {
                ::dup2(null, 1);
                ::dup2(null, 2);
            }
            ::execl(exe.c_str(), exe.c_str(), "--headless", "--autoplay", "--levels", "100000", "--bot-extra",
                    "no", "--seed", seedArg.c_str(), "--data-dir", dataArg.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        return pid;
    }

    void KillOne(std::mt19937& random, bool aimAtASave, CrashKillCounts& counts) {
        const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ASSERT_GE(watch, 0);
        ASSERT_GE(::inotify_add_watch(watch, data_.c_str(), IN_CREATE | IN_MODIFY | IN_MOVED_TO), 0);
        const pid_t pid = Spawn(static_cast<unsigned>(random()));
        ASSERT_GT(pid, 0);
        bool aimed = false;
        if (aimAtASave) {
            // A save comes at every level's end, a few a second; kill within 1.5 ms of one starting.
            aimed = WaitForTempFile(watch, std::chrono::seconds(10));
            std::uniform_int_distribution<int> micros(0, 1500);
            if (aimed) ::usleep(static_cast<useconds_t>(micros(random)));
        } else {
            std::uniform_int_distribution<int> millis(0, 1500);
            ::usleep(static_cast<useconds_t>(millis(random)) * 1000);
        }
        ::close(watch);
        ++(aimed ? counts.atASave : counts.atRandom);
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        if (!WIFSIGNALED(status)) {
            ++counts.endedFirst;
            EXPECT_EQ(WEXITSTATUS(status), 0) << "the run failed before it was killed";
        }
    }

    static bool WaitForTempFile(int watch, std::chrono::milliseconds limit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                until - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            pollfd p{watch, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
            const ssize_t n = ::read(watch, buffer, sizeof buffer);
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && std::string(event->name) == ZemraGame::UserFileData::kTempFileName)
                    return true;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

    // A newer save is whole, in the exact file format, readable to the last field, and keeps all
    // the progress the older one held.
    static void ExpectNewerValid(const std::optional<std::string>& before,
                                 const std::optional<std::string>& after) {
        ASSERT_TRUE(after.has_value()) << "the save file disappeared";
        std::vector<std::string> repeated;
        const auto entries = ZemraGame::SaveFileText::Parse(*after, &repeated);
        ASSERT_TRUE(entries.has_value()) << "a torn save file: " << after->substr(0, 200);
        EXPECT_TRUE(repeated.empty());
        EXPECT_EQ(ZemraGame::SaveFileText::Serialize(*entries), *after) << "not in the file format";
        const std::string* text = entries->Find("GameAllDataAsset");
        ASSERT_NE(text, nullptr);
        ZemraGame::SaveReadReport report;
        ZemraGame::GameAllDataAsset tree;
        try {
            tree = ZemraGame::SaveJson::Parse<ZemraGame::GameAllDataAsset>(*text, report);
        } catch (const std::exception& e) {
            FAIL() << "unreadable progress: " << e.what();
        }
        EXPECT_TRUE(report.everyValueRead && report.unknownFields.empty());
        EXPECT_EQ(ZemraGame::SaveJson::Dump(tree), *text);
        if (!before) return;
        const ZemraGame::GameAllDataAsset old = Progress(*before);
        EXPECT_GE(tree._playerDataAsset.nowPlayLevel, old._playerDataAsset.nowPlayLevel) << "an older save";
        for (const auto& result : old._BubbleLevelDataAsset.bubbleLevels) {
            const auto* kept = tree._BubbleLevelDataAsset.CheckLevelInfoIsExist(result.levelID);
            ASSERT_NE(kept, nullptr) << "the result of level " << result.levelID << " was lost";
            EXPECT_GE(kept->maxScore, result.maxScore);
            EXPECT_GE(kept->nowStar, result.nowStar);
        }
    }

    void ExpectNothingKeptAside() const {
        for (const auto& entry : std::filesystem::directory_iterator(data_))
            EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos)
                << "a start found the save unusable: " << entry.path().filename();
    }

    std::filesystem::path data_;
};

}  // namespace testsupport
