// The bot plays 300 levels in one process from a fresh data folder, as a long session would:
// memory stays flat, every pool stays within its bound, nothing unexpected is logged as an
// error, and the save file holds the progress after every level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "gameplay/GameplayFixture.h"
#include "src/bot/AutoPlayer.h"
#include "src/save/GameAllDataAsset.h"
#include "src/save/SaveFileIO.h"
#include "src/save/SaveFileText.h"
#include "src/save/SaveJson.h"
#include "src/save/SaveTypeName.h"
#include "src/save/UserFileData.h"
#include "src/ui/PoolManager.h"

namespace soaktest {
namespace {

using ZemraGame::GameAllDataAsset;
using ZemraGame::PoolManager;
using ZemraGame::SaveFileIO;
using ZemraGame::SaveFileText;
using ZemraGame::SaveJson;
using ZemraGame::UserFileData;
using ZemraGame::Bot::AutoPlayer;
using ZemraGame::Bot::BotOptions;
using ZemraGame::Bot::LevelOutcome;

constexpr int kLevels = 300;
constexpr int kSampleEvery = 25;
constexpr int kWarmUpLevels = 50;
// Resident memory may grow this much after the warm-up. The warm-up fills the pools, the sprite
// and sound caches and the allocator's free lists; after it a session only replays the same kinds
// of boards. One level's board is a few hundred objects of a few kilobytes each, so keeping even
// one board per level alive would pass this bound within the 250 measured levels, while the
// allocator's own drift stays far below it.
constexpr long kMaxGrowthKb = 16 * 1024;
// A level of the shipped table ends within a few minutes of game time even when the bot dawdles.
constexpr long kFramesPerLevel = 60L * 60 * 10;

// Error lines a bot session may log, and why each is no fault.
struct AllowedError {
    std::regex pattern;
    long most;  // times it may appear in the whole session
};
const std::vector<AllowedError>& AllowedErrors() {
    static const std::vector<AllowedError> allowed = {
        // The in-process game has no native plug-ins (on a phone the ads and analytics SDKs):
        // binding them fails once when their managers start, and the ads facade reports that it
        // cannot start without its native manager.
        {std::regex("native class not found: com\\.lumetta\\.ads\\.AdsManager"), 1},
        {std::regex("聚合初始化异常"), 1},
        {std::regex("native class not found: com\\.dravik\\.thinking\\.ThinkingManager"), 1},
        {std::regex("native class not available: com\\.dravik\\.thinking\\.ThinkingManager \\(instance\\)"),
         1},
        // There is no configuration server: the one start-up fetch fails and the defaults stay.
        {std::regex("CheckConfig Fail! Result:ConnectionError"), 1},
        // Board pieces use a collider a little smaller than their cell, so an aim ray (the bot
        // sweeps many) can slip through a gap and touch a bubble whose free neighbours are all
        // taken; the aim then has no target and says so. Allowed only when no free board cell was
        // passed over: no candidate at all, or in row 0 just the cells above the ceiling (two at most).
        {std::regex("查找邻居失败！BubbleID-?[0-9]+\\.空邻居个数：(0Row:[0-9]+|[12]Row:0)Cloumn:[0-9]+"), -1},
        // An aim ray that leaves the board through a gap between walls and pieces hits nothing
        // (the rocket's second ray against the walls alike); the aim keeps its previous target.
        {std::regex("检测错误请检查！"), -1},
        {std::regex("检测错误2请检查！"), -1},
    };
    return allowed;
}

long ResidentKb() {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

size_t CountObjects(const engine::GameObject& object) {
    size_t n = 1;
    for (const auto& child : object.children())
        n += CountObjects(*child);
    return n;
}

size_t LiveObjects() {
    size_t n = 0;
    for (engine::Scene* scene : engine::SceneManager::Instance().loadedScenes())
        for (const auto& root : scene->roots())
            n += CountObjects(*root);
    return n;
}

// The progress the save must hold after the levels so far, played from level 1 in order.
struct Progress {
    int32_t nowPlayLevel = 1;
    std::map<int32_t, const LevelOutcome*> bestWins;  // level -> best won attempt
};

Progress ExpectedProgress(const std::vector<LevelOutcome>& outcomes, size_t count) {
    Progress p;
    for (size_t i = 0; i < count; ++i) {
        const LevelOutcome& o = outcomes[i];
        if (!o.won) continue;
        p.nowPlayLevel = std::max(p.nowPlayLevel, o.level + 1);
        const LevelOutcome*& best = p.bestWins[o.level];
        if (best == nullptr || o.score > best->score) best = &o;
    }
    return p;
}

class SoakTest : public gameplaytest::GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        // The store is process-wide: make it load from this test's empty data folder.
        UserFileData::ResetInstance();
        engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
        tap_ = engine::Log::AddTap([this](engine::LogLevel level, std::string_view text) {
            if (level != engine::LogLevel::Error) return;
            std::lock_guard<std::mutex> lock(errorsMutex_);
            errors_.emplace_back(text);
        });
        traceListener_ = engine::Trace::AddListener([this](std::string_view name, const nlohmann::json&) {
            if (name == "level_start") ++levelStarts_;
        });
    }

    void TearDown() override {
        if (source_) engine::EventSystem::Instance().RemoveSource(source_);
        bot_.reset();
        engine::Trace::RemoveListener(traceListener_);
        engine::Log::RemoveSink(tap_);
        engine::Log::SetConsoleLevel(engine::LogLevel::Debug);
        GameplayFixture::TearDown();
        UserFileData::ResetInstance();
    }

    // Every pool of the holder holds at most its bound of idle copies.
    void CheckPools(int levelsDone) {
        if (poolFault_) return;  // one report is enough
        PoolManager* pools = PoolManager::Instance();
        ASSERT_NE(pools, nullptr);
        for (std::string_view name : PoolManager::kPoolNames) {
            PoolManager::Pool** field = pools->Field(name);
            ASSERT_NE(field, nullptr) << name;
            if (*field == nullptr) continue;
            const PoolManager::Pool& pool = **field;
            const int idle = pool.IdleCount();
            const int listed = static_cast<int>(pool.Pool().size());
            int& peak = poolPeaks_[std::string(name)];
            peak = std::max(peak, listed);
            if (listed > pool.poolMaxCount || idle > listed) {
                poolFault_ = true;
                ADD_FAILURE() << "pool " << name << " after " << levelsDone << " levels lists " << listed
                              << " idle copies (" << idle << " alive), bound " << pool.poolMaxCount;
                return;
            }
        }
    }

    // Backgrounds the game (which saves), reads the save file back and compares the progress in it
    // with what the first `count` outcomes imply; then brings the game back.
    void CheckSave(size_t count) {
        auto& scenes = engine::SceneManager::Instance();
        scenes.BroadcastApplicationPause(true);
        const std::string where = "after " + std::to_string(count) + " levels: ";
        const SaveFileIO::ReadResult file =
            SaveFileIO::Read(dir() / "data" / std::string(UserFileData::kFileName));
        scenes.BroadcastApplicationPause(false);
        ++saveChecks_;

        ASSERT_EQ(file.status, SaveFileIO::ReadStatus::Read) << where << file.problem;
        const auto entries = SaveFileText::Parse(file.bytes);
        ASSERT_TRUE(entries.has_value()) << where << "the save file has lost its start or end line";
        const std::string* text = entries->Find(ZemraGame::kSaveTypeName<GameAllDataAsset>);
        ASSERT_NE(text, nullptr) << where << "no progress entry";
        bool everyValueRead = false;
        GameAllDataAsset saved;
        try {
            saved = SaveJson::Parse<GameAllDataAsset>(*text, &everyValueRead);
        } catch (const std::exception& e) {
            FAIL() << where << "the progress is not readable: " << e.what();
        }
        EXPECT_TRUE(everyValueRead) << where << "some progress value has the wrong type";

        const Progress expected = ExpectedProgress(bot_->outcomes(), count);
        EXPECT_EQ(saved._playerDataAsset.nowPlayLevel, expected.nowPlayLevel) << where;
        EXPECT_GE(saved._playerDataAsset.goldCount, 0) << where;
        for (const auto& [level, best] : expected.bestWins) {
            const auto* info = saved._BubbleLevelDataAsset.CheckLevelInfoIsExist(level);
            if (info == nullptr) {
                ADD_FAILURE() << where << "no result saved for won level " << level;
                continue;
            }
            EXPECT_GE(info->maxScore, best->score) << where << "level " << level;
            EXPECT_GE(info->nowStar, 1) << where << "level " << level;
        }
    }

    std::unique_ptr<AutoPlayer> bot_;
    int source_ = 0;
    int tap_ = 0;
    int traceListener_ = 0;
    int levelStarts_ = 0;
    int saveChecks_ = 0;
    bool poolFault_ = false;
    std::map<std::string, int> poolPeaks_;
    std::mutex errorsMutex_;
    std::vector<std::string> errors_;
};

TEST_F(SoakTest, ThreeHundredLevelsKeepMemoryPoolsLogAndSaveSound) {
    StartLevel(1);
    bool done = false;
    BotOptions options;
    options.levels = kLevels;
    options.takeExtraShots = false;
    options.seed = 11;
    options.onDone = [&done] { done = true; };
    bot_ = std::make_unique<AutoPlayer>(options);
    source_ = engine::EventSystem::Instance().AddSource([this](engine::InputQueue& q) { bot_->Tick(q); });

    std::vector<std::pair<int, long>> rss{{0, ResidentKb()}};
    std::vector<std::pair<int, size_t>> objects{{0, LiveObjects()}};
    size_t checked = 0;
    long frames = 0;
    const long frameLimit = kFramesPerLevel * kLevels;
    while (!done && frames < frameLimit && !HasFatalFailure()) {
        Frames(1);
        ++frames;
        CheckPools(static_cast<int>(checked));
        // A level's result is recorded by the time the next attempt starts (or the bot stops).
        const std::vector<LevelOutcome>& out = bot_->outcomes();
        size_t recorded =
            done ? out.size() : std::min(out.size(), static_cast<size_t>(std::max(levelStarts_ - 1, 0)));
        while (checked < recorded && !HasFatalFailure()) {
            ++checked;
            CheckSave(checked);
            if (checked % kSampleEvery == 0) {
                rss.emplace_back(static_cast<int>(checked), ResidentKb());
                objects.emplace_back(static_cast<int>(checked), LiveObjects());
            }
        }
    }
    ASSERT_TRUE(done) << "the bot finished " << bot_->outcomes().size() << " of " << kLevels << " levels in "
                      << frames << " frames";

    const std::vector<LevelOutcome>& out = bot_->outcomes();
    ASSERT_EQ(out.size(), static_cast<size_t>(kLevels));
    EXPECT_EQ(saveChecks_, kLevels);
    // Attempts follow the map: a win opens the next level, a failure is played again.
    int wins = 0;
    int32_t expectedLevel = 1;
    for (const LevelOutcome& o : out) {
        EXPECT_EQ(o.level, expectedLevel) << o.Line();
        if (o.won) {
            ++wins;
            ++expectedLevel;
        }
    }

    // Memory after the warm-up.
    long warm = -1;
    long peakGrowth = 0;
    for (const auto& [level, kb] : rss) {
        ASSERT_GT(kb, 0) << "VmRSS unreadable";
        if (level == kWarmUpLevels) warm = kb;
        if (warm > 0 && level > kWarmUpLevels) peakGrowth = std::max(peakGrowth, kb - warm);
    }
    ASSERT_GT(warm, 0);
    EXPECT_LT(peakGrowth, kMaxGrowthKb)
        << "resident memory grew by " << peakGrowth << " kB after the warm-up";

    // Error lines: each allowed one within its count, nothing else.
    std::map<std::string, long> byText;
    {
        std::lock_guard<std::mutex> lock(errorsMutex_);
        for (const std::string& line : errors_)
            ++byText[line];
    }
    std::vector<long> allowedSeen(AllowedErrors().size(), 0);
    long unexpected = 0;
    for (const auto& [text, count] : byText) {
        size_t i = 0;
        while (i < AllowedErrors().size() && !std::regex_match(text, AllowedErrors()[i].pattern))
            ++i;
        if (i == AllowedErrors().size()) {
            unexpected += count;
            ADD_FAILURE() << "unexpected error line (" << count << "x): " << text;
            continue;
        }
        allowedSeen[i] += count;
    }
    for (size_t i = 0; i < allowedSeen.size(); ++i) {
        const long most = AllowedErrors()[i].most;
        EXPECT_TRUE(most < 0 || allowedSeen[i] <= most)
            << "allowed error " << i << " logged " << allowedSeen[i] << " times, at most " << most;
    }

    // Live objects: idle copies and boards of different sizes move the count, a leak grows it.
    size_t warmObjects = 0;
    size_t peakObjects = 0;
    for (const auto& [level, n] : objects) {
        if (level == kWarmUpLevels) warmObjects = n;
        if (level > kWarmUpLevels) peakObjects = std::max(peakObjects, n);
    }
    EXPECT_LT(peakObjects, 2 * warmObjects)
        << "live objects grew from " << warmObjects << " to " << peakObjects;

    // The report in the test output.
    std::printf("soak: %d levels (%d won, %d failed) in %ld frames, %d shots\n", kLevels, wins,
                kLevels - wins, frames, bot_->shotsTaken());
    std::printf("soak: memory after level: ");
    for (const auto& [level, kb] : rss)
        std::printf("%d:%ldkB ", level, kb);
    std::printf("\nsoak: growth after the warm-up of %d levels: %ld kB (bound %ld kB)\n", kWarmUpLevels,
                peakGrowth, kMaxGrowthKb);
    std::printf("soak: live objects after level: ");
    for (const auto& [level, n] : objects)
        std::printf("%d:%zu ", level, n);
    std::printf("\nsoak: pool peaks (idle copies listed): ");
    for (const auto& [name, peak] : poolPeaks_)
        std::printf("%s=%d ", name.c_str(), peak);
    std::printf("\nsoak: save file checked %d times; %zu error lines logged, %ld unexpected\n", saveChecks_,
                errors_.size(), unexpected);
    for (const auto& [text, count] : byText)
        std::printf("soak: error %ldx: %s\n", count, text.c_str());
}

}  // namespace
}  // namespace soaktest
