/*
 * Exercises the save data from start to disk and back: each test prepares the save file, starts
 * the manager, changes records in memory and looks at the bytes, log lines and set-aside copies
 * that result. Restart() followed by Start() stands for the next launch, so whatever survives it
 * came from storage and not from memory. Later tests feed in damaged files and break a save
 * part-way, through hooks on the file store that act at a chosen step or system call. The running
 * theme is that progress is either read, kept aside or still in the old file.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "SaveFolderFixture.h"
#include "SaveTrees.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "src/save/DataManager.h"
#include "src/save/LevelNumbers.h"
#include "src/save/SaveFileIO.h"
#include "src/save/SaveJson.h"
#include "src/save/UserFileData.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::Preferences;
using engine::SceneManager;
using namespace ZemraGame;
namespace fs = std::filesystem;

namespace {

class DataManagerTest : public savetest::SaveFolderFixture {
protected:
    // The game's start: the manager added to the long-lived object, then loaded.
    static DataManager& Start() {
        // Adding the manager and loading are two steps, and the records are read by Init(). A test
        // that prepares a file or preferences must do so before calling this.
        DataManager& manager = AddDataManager();
        manager.Init();
        return manager;
    }
    // A whole save file with the tree as its single entry: the key, a "#", then the JSON, between
    // the start and end lines.
    static std::string SaveFileOf(const std::string& json) { return FileWith({"GameAllDataAsset#" + json}); }
};

// A type with no place in the save tree, to ask for a record that does not exist.
struct NotAType {};

}  // namespace

TEST_F(DataManagerTest, FirstStartHasTheDefaultTreeAndTheFirstSaveWritesIt) {
    DataManager& manager = Start();
    EXPECT_EQ(manager.GetAllDataJson(), savetest::kDefaultTreeJson);
    EXPECT_FALSE(fs::exists(SavePath())) << "loading writes nothing";
    ASSERT_TRUE(manager.Save());
    EXPECT_EQ(ReadBytes(SavePath()), SaveFileOf(savetest::kDefaultTreeJson));
    EXPECT_EQ(manager.GetAllKey(), std::vector<std::string>{"GameAllDataAsset"});
}

TEST_F(DataManagerTest, AKeyMissingFromTheFileIsTakenFromThePreferences) {
    // There is no save file at this point, so the tree's key can only be found in the preferences.
    Preferences::SetString("GameAllDataAsset", R"({"_playerDataAsset":{"nowPlayLevel":8}})");
    DataManager& manager = Start();
    EXPECT_EQ(manager.GetSaveDataAsset<PlayerDataAsset>()->nowPlayLevel, 8);
}

TEST_F(DataManagerTest, RecordsAreHandedOutByTypeAndChangedInPlace) {
    DataManager& manager = Start();
    GameAllDataAsset& root = manager.GetData();
    // Addresses are compared, not values: the manager must hand out the records inside the tree
    // itself. A copy would take changes that no save ever sees.
    EXPECT_EQ(manager.GetSaveDataAsset<PlayerDataAsset>(), &root._playerDataAsset);
    EXPECT_EQ(manager.GetSaveDataAsset<BubbleLevelDataAsset>(), &root._BubbleLevelDataAsset);
    EXPECT_EQ(manager.GetSaveDataAsset<GameDataAsset>(), &root._gameDataAsset);
    EXPECT_EQ(manager.GetSaveDataAsset<ActivityDataAsset>(), &root._activityDataAsset);
    EXPECT_EQ(manager.GetSaveDataAsset<SettingDataAsset>(), &root._settingDataAsset);
    EXPECT_EQ(manager.GetSaveDataAsset<SpecialGameDataAsset>(), &root._specialGameDataAsset);
    EXPECT_EQ(manager.GetSaveDataAsset<NewGuideDataAsset>(), &root._newGuideGameDataAsset);
    EXPECT_EQ(&manager.GetSettingData(), &root._settingDataAsset);
    EXPECT_EQ(manager.GetSaveDataAsset<NotAType>(), nullptr);
    EXPECT_EQ(manager.GetSaveDataAsset<GameAllDataAsset>(), nullptr) << "the root is not one of the records";
    // A type that does occur in the tree, but as an element of a list, is not a record either.
    EXPECT_EQ(manager.GetSaveDataAsset<BubbleLevelDataInfo>(), nullptr);

    // Changed through the pointers and found again in the JSON of the whole tree, which shows both
    // look at the same data.
    manager.GetSaveDataAsset<PlayerDataAsset>()->AddGold(15);
    manager.GetSaveDataAsset<BubbleLevelDataAsset>()->GetBubbleLevel(1).nowStar = 3;
    manager.GetSettingData().isOpenVibrate = false;
    EXPECT_NE(manager.GetAllDataJson().find(R"("goldCount":15)"), std::string::npos);
    EXPECT_NE(manager.GetAllDataJson().find(R"("bubbleLevels":[{"levelID":1,"maxScore":0,"nowStar":3}])"),
              std::string::npos);
    // The stored key is "isOpenVirbrate" although the field is isOpenVibrate. The key is part of
    // the file format, so correcting its spelling would leave the value in existing saves unread.
    EXPECT_EQ(manager.GetDataJson(manager.GetSettingData()),
              R"({"isOpenSound":true,"isOpenMusic":true,"isOpenVirbrate":false})");
    EXPECT_FALSE(fs::exists(SavePath())) << "changes stay in memory until a save";
}

TEST_F(DataManagerTest, ASavedChangedTreeLoadsAndSavesByteForByte) {
    DataManager& first = Start();
    first.GetData() = savetest::ChangedTree();
    ASSERT_TRUE(first.Save());
    const std::string written = ReadBytes(SavePath());
    // The search starts just after the "#" that ends the key, so the next one found must be the
    // one in the end marker. The player's name holds a "#", and written raw it would be found
    // earlier.
    EXPECT_EQ(written.find('#', std::string("start#startData\r\nGameAllDataAsset#").size()),
              written.size() - std::string("#endData").size())
        << "the \"#\" in the player's name is escaped, so it cannot cut the line";

    Restart();
    DataManager& second = Start();
    EXPECT_EQ(second.GetData()._playerDataAsset.playerName, "Зоя #中 \"q\"\\");
    EXPECT_EQ(second.GetAllDataJson(), SaveJson::Dump(savetest::ChangedTree()));
    // Saving what was just loaded must give the same bytes, so nothing is lost, added or reordered
    // on the way through.
    ASSERT_TRUE(second.Save());
    EXPECT_TRUE(ReadBytes(SavePath()) == written);
    EXPECT_TRUE(DamagedFiles().empty());
}

TEST_F(DataManagerTest, AStoredRootWithoutSettingsHasThemAllOn) {
    WriteBytes(SavePath(), SaveFileOf(R"({"_playerDataAsset":{"goldCount":30}})"));
    DataManager& manager = Start();
    EXPECT_EQ(manager.GetSaveDataAsset<PlayerDataAsset>()->goldCount, 30);
    // A missing settings record has to mean three times true, not the false that a plain zero
    // would give. A player whose file lacks it would otherwise start without sound.
    const SettingDataAsset& settings = manager.GetSettingData();
    EXPECT_TRUE(settings.isOpenSound && settings.isOpenMusic && settings.isOpenVibrate);
    EXPECT_TRUE(DamagedFiles().empty()) << "missing keys lose nothing";
}

TEST_F(DataManagerTest, PausingSavesResumingDoesNotQuittingSaves) {
    DataManager& manager = Start();
    manager.GetSaveDataAsset<PlayerDataAsset>()->goldCount = 5;
    // False is the resume. With no file there yet, a write would be seen at once.
    SceneManager::Instance().BroadcastApplicationPause(false);
    EXPECT_FALSE(fs::exists(SavePath()));

    SceneManager::Instance().BroadcastApplicationPause(true);
    EXPECT_NE(ReadBytes(SavePath()).find(R"("goldCount":5)"), std::string::npos);

    manager.GetSaveDataAsset<PlayerDataAsset>()->goldCount = 6;
    SceneManager::Instance().BroadcastApplicationPause(false);
    // The file still holds 5 while memory holds 6, so resuming did not write over an existing file
    // either.
    EXPECT_NE(ReadBytes(SavePath()).find(R"("goldCount":5)"), std::string::npos);

    LogCapture log;
    SceneManager::Instance().BroadcastApplicationQuit();
    ASSERT_FALSE(log.lines().empty());
    // The first line logged on quitting is "Quit", ahead of anything the save itself logs.
    EXPECT_EQ(log.lines().front().text, "Quit");
    EXPECT_NE(ReadBytes(SavePath()).find(R"("goldCount":6)"), std::string::npos);
}

TEST_F(DataManagerTest, DeleteAllWritesTheDefaultTree) {
    DataManager& manager = Start();
    manager.GetData() = savetest::ChangedTree();
    ASSERT_TRUE(manager.Save());
    // A second key in the store, so the comparison below shows that deleting clears the other
    // entries too and not just the tree.
    UserFileData::GetInstance().SetStringForKey("extra", "1");
    // Taken before the deletion on purpose: DeleteAll has to reset the tree in place, because
    // callers keep such pointers.
    PlayerDataAsset* player = manager.GetSaveDataAsset<PlayerDataAsset>();

    manager.DeleteAll();
    EXPECT_EQ(ReadBytes(SavePath()), SaveFileOf(savetest::kDefaultTreeJson))
        << "the old store is gone with its keys";
    EXPECT_EQ(player->nowPlayLevel, 1) << "records handed out before still point into the tree";

    Restart();
    EXPECT_EQ(Start().GetSaveDataAsset<PlayerDataAsset>()->nowPlayLevel, 1);
}

// Whatever the save file holds, the game starts, logs it, and no progress that was in it is lost:
// an unusable file is kept aside before the defaults are saved over it.
TEST_F(DataManagerTest, BadSaveFilesGiveDefaultsAndAreKeptAside) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* logged;  // a warning containing this
        // The level expected after loading: 1 is the default, where the stored level could not be
        // used; 7 or 3 means that it was read from the file in spite of the fault.
        int32_t nowPlayLevel;
        bool realFileStays;  // partly used: kept in place too, until the next save
    };
    // The first case cuts inside the JSON: the start line takes 17 bytes, the key with its "#"
    // another 17 and the JSON 39, so 60 bytes end before the JSON does. When the tree is on two
    // lines the later one counts, hence level 3.
    const std::vector<Case> cases = {
        {"truncated", SaveFileOf(R"({"_playerDataAsset":{"nowPlayLevel":7}})").substr(0, 60),
         "a start or end line is missing", 1, false},
        {"no markers", R"(GameAllDataAsset#{"_playerDataAsset":{"nowPlayLevel":7}})",
         "a start or end line is missing", 1, false},
        {"a 50 MB line", SaveFileOf(R"({"_playerDataAsset":)" + std::string(50u << 20, '[')),
         "nested deeper than", 1, false},
        {"not JSON", SaveFileOf("{nowPlayLevel:7}"), "parse error", 1, false},
        {"a raw # cuts the stored JSON",
         SaveFileOf(R"({"_playerDataAsset":{"playerName":"a#b","nowPlayLevel":7}})"), "parse error", 1,
         false},
        {"JSON of the wrong shape", SaveFileOf(R"([{"_playerDataAsset":{"nowPlayLevel":7}}])"),
         "not an object", 1, false},
        {"a value of the wrong type",
         SaveFileOf(R"({"_playerDataAsset":{"nowPlayLevel":7,"goldCount":"lots"}})"),
         "holds values of the wrong type", 7, true},
        {"invalid UTF-8",
         SaveFileOf("{\"_playerDataAsset\":{\"playerName\":\"\xC3\x28\",\"nowPlayLevel\":7}}"),
         "not valid UTF-8", 7, true},
        {"the tree under a key that does not match",
         FileWith({R"(GameAllData#{"_playerDataAsset":{"nowPlayLevel":7}})"}),
         "no GameAllDataAsset line, but GameAllData", 1, true},
        {"the tree on two lines",
         FileWith({R"(GameAllDataAsset#{"_playerDataAsset":{"nowPlayLevel":7}})",
                   R"(GameAllDataAsset#{"_playerDataAsset":{"nowPlayLevel":3}})"}),
         "the key GameAllDataAsset is on more than one line", 3, true},
        {"a renamed field", SaveFileOf(R"({"_playerDataAsset":{"nowPlayLevel":7,"gold":500}})"),
         "fields the game does not know (_playerDataAsset.gold)", 7, true},
        {"a renamed record",
         SaveFileOf(R"({"_playerData":{"nowPlayLevel":7},"_BubbleLevelDataAsset":{)"
                    R"("bubbleLevels":[{"levelID":1,"stars":3}]}})"),
         "fields the game does not know (_BubbleLevelDataAsset.bubbleLevels[].stars, _playerData)", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Copies from the case before are removed, so that exactly one can be expected below.
        for (const auto& old : DamagedFiles())
            fs::remove(old);
        WriteBytes(SavePath(), c.bytes);
        Restart();
        // Capturing begins after the restart and before the load, so the warning counted is the
        // one this file caused.
        LogCapture log;
        DataManager& manager = Start();
        EXPECT_EQ(log.Count(LogLevel::Warning, c.logged), 1);
        EXPECT_EQ(manager.GetSaveDataAsset<PlayerDataAsset>()->nowPlayLevel, c.nowPlayLevel);
        const auto damaged = DamagedFiles();
        ASSERT_EQ(damaged.size(), 1u);
        EXPECT_TRUE(ReadBytes(damaged[0]) == c.bytes) << "kept byte for byte";
        EXPECT_EQ(fs::exists(SavePath()), c.realFileStays);

        // Saving replaces the bad file with a good one. The next start must find the same level
        // and set nothing more aside, so the count stays at one.
        ASSERT_TRUE(manager.Save());
        Restart();
        EXPECT_EQ(Start().GetSaveDataAsset<PlayerDataAsset>()->nowPlayLevel, c.nowPlayLevel);
        EXPECT_EQ(DamagedFiles().size(), 1u) << "the saved file loads cleanly";
    }
}

// A crash between any two steps of a save: the next start loads the old progress or the new one.
TEST_F(DataManagerTest, ACrashDuringASaveLeavesTheOldOrTheNewProgress) {
    struct Crash {};  // not a std::exception: nothing in the save path may swallow it
    // Walks the save steps by their enum values, so a step added between these two is tried as
    // well.
    for (int step = static_cast<int>(SaveStep::TempOpened); step <= static_cast<int>(SaveStep::FolderSynced);
         ++step) {
        SCOPED_TRACE("crash after step " + std::to_string(step));
        // An earlier round may have stopped with a half-made temporary file; each round starts
        // without one.
        fs::remove(TempPath());
        WriteBytes(SavePath(), SaveFileOf(R"({"_playerDataAsset":{"goldCount":100}})"));
        Restart();
        DataManager& manager = Start();
        manager.GetSaveDataAsset<PlayerDataAsset>()->AddGold(15);
        // The hook is called as each step is reached and throws at the chosen one, which abandons
        // the save there with the disk as it stands.
        UserFileData::GetInstance().SetSaveStepHook([step](SaveStep at) {
            if (static_cast<int>(at) == step) throw Crash{};
        });
        EXPECT_THROW(manager.Save(), Crash);

        Restart();
        const int32_t gold = Start().GetSaveDataAsset<PlayerDataAsset>()->goldCount;
        // The replacement is the dividing line. Before it the old file is still in place and gives
        // 100; from that step on the new one is, with 100 + 15 = 115.
        EXPECT_EQ(gold, step >= static_cast<int>(SaveStep::Replaced) ? 115 : 100);
        EXPECT_TRUE(DamagedFiles().empty());
    }
}

// An editor or a file transfer that turned CR LF into LF loses nothing: the file reads whole and the
// next save writes the usual format again.
TEST_F(DataManagerTest, ASaveWithLfLineEndsLoadsWhole) {
    DataManager& first = Start();
    first.GetData() = savetest::ChangedTree();
    ASSERT_TRUE(first.Save());
    const std::string crlf = ReadBytes(SavePath());
    std::string lf = crlf;
    std::erase(lf, '\r');
    // Two forms are tried, the plain conversion and one with a line end added after the last line,
    // which the original format does not have.
    for (const std::string& bytes : {lf, lf + "\n"}) {
        WriteBytes(SavePath(), bytes);
        Restart();
        DataManager& manager = Start();
        EXPECT_EQ(manager.GetAllDataJson(), SaveJson::Dump(savetest::ChangedTree()));
        ASSERT_TRUE(manager.Save());
        // The file is compared with the first save, so the line ends are back and the added one is
        // gone.
        EXPECT_TRUE(ReadBytes(SavePath()) == crlf) << "written as CR LF again";
        EXPECT_TRUE(DamagedFiles().empty());
    }
}

TEST_F(DataManagerTest, ACurrentLevelOutsideThePlayableNumbersIsBroughtIntoRange) {
    // The stored side is 64 bits wide and the played side 32. Both ends are covered just inside,
    // just outside and at the extremes of a 32-bit number.
    const std::vector<std::pair<int64_t, int32_t>> cases = {
        {1, 1},
        {7, 7},
        {LevelNumbers::kLast, LevelNumbers::kLast},
        {0, 1},
        {-5, 1},
        {INT32_MIN, 1},
        {LevelNumbers::kLast + 1, LevelNumbers::kLast},
        {INT32_MAX, LevelNumbers::kLast},
    };
    for (const auto& [stored, played] : cases) {
        SCOPED_TRACE("nowPlayLevel " + std::to_string(stored));
        WriteBytes(SavePath(), SaveFileOf(R"({"_playerDataAsset":{"nowPlayLevel":)" + std::to_string(stored) +
                                          R"(,"goldCount":40}})"));
        Restart();
        LogCapture log;
        DataManager& manager = Start();
        EXPECT_EQ(manager.GetSaveDataAsset<PlayerDataAsset>()->nowPlayLevel, played);
        // Bringing the level into range must leave the rest of the record alone.
        EXPECT_EQ(manager.GetSaveDataAsset<PlayerDataAsset>()->goldCount, 40);
        // One warning when the number was changed and none when it was already playable.
        EXPECT_EQ(log.Count(LogLevel::Warning,
                            "nowPlayLevel " + std::to_string(stored) + " in the save is outside"),
                  stored == played ? 0 : 1);
    }
}

namespace {

// A write of the store that fails at one system call, as a full disk or a read-only folder makes it.
struct WriteFailure {
    const char* name;
    // Which kind of call is to fail; the other kinds go through untouched.
    SaveFileCall call;
    int error;
    int failingCall;  // the how-manieth call of that kind fails (1: the first)
};

}  // namespace

// A save that does not reach the disk says so whatever the log switch, keeps the old file, does
// not claim success, and the next save goes through.
TEST_F(DataManagerTest, FailedWritesAreReportedAndTheNextSaveTriesAgain) {
    // "Half written" fails the second write, so it needs the save to make at least two of them.
    // The rename case comes latest in a save: by then the new file is written, and only putting it
    // in place fails.
    const std::vector<WriteFailure> failures = {
        {"full disk: no room for the temporary file", SaveFileCall::Open, ENOSPC, 1},
        {"full disk: the first write", SaveFileCall::Write, ENOSPC, 1},
        {"full disk: half written", SaveFileCall::Write, ENOSPC, 2},
        {"full disk: the flush", SaveFileCall::Sync, ENOSPC, 1},
        {"full disk: deferred to the close", SaveFileCall::Close, ENOSPC, 1},
        {"an input/output error at the flush", SaveFileCall::Sync, EIO, 1},
        {"read-only file system", SaveFileCall::Open, EROFS, 1},
        {"read-only folder: no new file", SaveFileCall::Open, EACCES, 1},
        {"read-only folder: no rename", SaveFileCall::Rename, EACCES, 1},
    };
    const fs::path logFile = folder / "log.txt";
    engine::Log::SetFile(logFile);
    const std::string oldFile = SaveFileOf(R"({"_playerDataAsset":{"goldCount":100}})");
    // Totals for the line printed at the end; the expectations inside the loop decide whether the
    // test passes.
    int reported = 0, oldKept = 0, retried = 0;
    for (const auto& f : failures) {
        SCOPED_TRACE(f.name);
        fs::remove(TempPath());
        WriteBytes(SavePath(), oldFile);
        Restart();
        DataManager& manager = Start();
        manager.GetSaveDataAsset<PlayerDataAsset>()->AddGold(15);
        int calls = 0;
        // Returns the error to inject, or 0 to let the call through. The counter moves only for
        // calls of the wanted kind: with failingCall 2 the first write makes it 1 and passes, the
        // second makes it 2 and fails. The hook refers to locals of this round, so it is cleared
        // before the round ends.
        UserFileData::GetInstance().SetWriteFaultHook([&f, &calls](SaveFileCall call, const fs::path&) {
            return call == f.call && ++calls == f.failingCall ? f.error : 0;
        });

        // The remote configuration switches the log off on players' devices.
        engine::Log::SetEnabled(false);
        LogCapture log;
        ::testing::internal::CaptureStderr();
        // The save is started by quitting, which returns no result, so the failure has to show in
        // the manager's flag and in the messages.
        SceneManager::Instance().BroadcastApplicationQuit();
        const std::string err = ::testing::internal::GetCapturedStderr();
        engine::Log::SetEnabled(true);

        // The system's own text for the error number, which must appear in the message so that a
        // full disk can be told from a read-only folder.
        const std::string reason = std::generic_category().message(f.error);
        EXPECT_TRUE(manager.LastSaveFailed());
        EXPECT_EQ(log.Count(LogLevel::Error, "the progress could not be saved: "), 1);
        EXPECT_EQ(log.Count("progress saved"), 0) << "no success after a failure";
        EXPECT_NE(err.find("the progress could not be saved: "), std::string::npos) << err;
        EXPECT_NE(err.find(reason), std::string::npos) << err;
        const std::string logged = ReadBytes(logFile);
        const bool inLogFile = logged.find("the progress could not be saved: ") != std::string::npos &&
                               logged.find(reason) != std::string::npos;
        EXPECT_TRUE(inLogFile) << logged;
        // Counts a failure as reported only if the reason reached both places.
        reported += err.find(reason) != std::string::npos && inLogFile;
        EXPECT_EQ(ReadBytes(SavePath()), oldFile);
        oldKept += ReadBytes(SavePath()) == oldFile;

        // The fault is gone (room was made): the next pause saves the newer progress.
        UserFileData::GetInstance().SetWriteFaultHook({});
        // Cleared so that the success line counted below belongs to the retry alone.
        log.Clear();
        SceneManager::Instance().BroadcastApplicationPause(true);
        EXPECT_FALSE(manager.LastSaveFailed());
        EXPECT_EQ(log.Count("OnApplicationPause : progress saved"), 1);
        Restart();
        // 100 from the old file plus the 15 that stayed in memory through the failed save.
        const bool newer = Start().GetSaveDataAsset<PlayerDataAsset>()->goldCount == 115;
        EXPECT_TRUE(newer);
        retried += newer;
        EXPECT_TRUE(DamagedFiles().empty());
        // The log file is let go, deleted and opened anew. Otherwise the messages of this round
        // would still be in it and satisfy the next round's check.
        engine::Log::SetFile({});
        fs::remove(logFile);
        engine::Log::SetFile(logFile);
    }
    engine::Log::SetFile({});
    std::printf(
        "injected write failures: %zu, reported on stderr and in log.txt: %d, old file kept: %d, "
        "saved by the next try: %d\n",
        failures.size(), reported, oldKept, retried);
}

// Not injected: a directory where the temporary file goes fails every save until it is gone.
TEST_F(DataManagerTest, ADirectoryInPlaceOfTheTemporaryFileFailsTheSave) {
    DataManager& manager = Start();
    ASSERT_TRUE(manager.Save());
    const std::string saved = ReadBytes(SavePath());
    // A directory cannot be opened as a file for writing, so the failure here comes from the
    // system itself and not from the hook.
    fs::create_directory(TempPath());
    manager.GetSaveDataAsset<PlayerDataAsset>()->AddGold(15);
    LogCapture log;
    EXPECT_FALSE(manager.Save());
    EXPECT_FALSE(manager.Save()) << "and again";
    // One line for each failed attempt, naming the path that stood in the way: a repeated failure
    // is not kept quiet.
    EXPECT_EQ(log.Count(LogLevel::Error, "the progress could not be saved: " + TempPath().string()), 2);
    EXPECT_EQ(ReadBytes(SavePath()), saved);
    fs::remove(TempPath());
    EXPECT_TRUE(manager.Save());
    // The gold was added before the failed saves and is written by the one that succeeds, so a
    // failure does not discard the changes in memory.
    EXPECT_NE(ReadBytes(SavePath()).find(R"("goldCount":15)"), std::string::npos);
}
