/*
 * Runs the save manager through whole game starts on a real folder: a manager is added and loaded,
 * its records are changed in memory, saved, and read again after a restart. The raw bytes of the
 * save file are compared as well as the loaded values, so the file format is checked along with
 * the data. A restart drops the manager and the file store while the folder stays, which makes
 * references taken from the earlier manager unusable. Damaged files and interrupted saves are made
 * on purpose to check what the next start recovers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SaveFolderFixture.h"
#include "SaveTrees.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "src/save/DataManager.h"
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
        DataManager& manager = AddDataManager();
        manager.Init();
        return manager;
    }
    // The whole record tree is one entry of the file: its key, a "#" and the JSON on a single line
    // between the markers.
    static std::string SaveFileOf(const std::string& json) { return FileWith({"GameAllDataAsset#" + json}); }
};

// Stands for a type the manager has no record for, so that the lookup by type can be seen to give
// null.
struct NotAType {};

}  // namespace

TEST_F(DataManagerTest, FirstStartHasTheDefaultTreeAndTheFirstSaveWritesIt) {
    DataManager& manager = Start();
    EXPECT_EQ(manager.GetAllDataJson(), savetest::kDefaultTreeJson);
    EXPECT_FALSE(fs::exists(SavePath())) << "loading writes nothing";
    ASSERT_TRUE(manager.Save());
    EXPECT_EQ(ReadBytes(SavePath()), SaveFileOf(savetest::kDefaultTreeJson));
    // The markers of the file are not reported as keys; only the tree's own entry is.
    EXPECT_EQ(manager.GetAllKey(), std::vector<std::string>{"GameAllDataAsset"});
}

TEST_F(DataManagerTest, AKeyMissingFromTheFileIsTakenFromThePreferences) {
    // No save file exists here, so the manager has to fall back to the preferences entry of the
    // same name. It holds the same JSON as the file entry would.
    Preferences::SetString("GameAllDataAsset", R"({"_playerDataAsset":{"nowPlayLevel":8}})");
    DataManager& manager = Start();
    EXPECT_EQ(manager.GetSaveDataAsset<PlayerDataAsset>()->nowPlayLevel, 8);
}

TEST_F(DataManagerTest, RecordsAreHandedOutByTypeAndChangedInPlace) {
    DataManager& manager = Start();
    GameAllDataAsset& root = manager.GetData();
    // Comparing addresses shows that the records are parts of the one tree and not copies. That is
    // what lets a change made through a record reach the next save.
    EXPECT_EQ(manager.GetSaveDataAsset<PlayerDataAsset>(), &root._playerDataAsset);
    EXPECT_EQ(manager.GetSaveDataAsset<BubbleLevelDataAsset>(), &root._BubbleLevelDataAsset);
    EXPECT_EQ(manager.GetSaveDataAsset<GameDataAsset>(), &root._gameDataAsset);
    EXPECT_EQ(manager.GetSaveDataAsset<ActivityDataAsset>(), &root._activityDataAsset);
    EXPECT_EQ(manager.GetSaveDataAsset<SettingDataAsset>(), &root._settingDataAsset);
    EXPECT_EQ(manager.GetSaveDataAsset<SpecialGameDataAsset>(), &root._specialGamedeataAsset);
    EXPECT_EQ(manager.GetSaveDataAsset<NewGuideDataAsset>(), &root._newGuideGamedeataAsset);
    EXPECT_EQ(&manager.GetSettingData(), &root._settingDataAsset);
    EXPECT_EQ(manager.GetSaveDataAsset<NotAType>(), nullptr);
    EXPECT_EQ(manager.GetSaveDataAsset<GameAllDataAsset>(), nullptr) << "the root is not one of the records";
    EXPECT_EQ(manager.GetSaveDataAsset<BubbleLevelDataInfo>(), nullptr);

    manager.GetSaveDataAsset<PlayerDataAsset>()->AddGold(15);
    manager.GetSaveDataAsset<BubbleLevelDataAsset>()->GetBubbleLevel(1).nowStar = 3;
    manager.GetSettingData().isOpenVirbrate = false;
    EXPECT_NE(manager.GetAllDataJson().find(R"("goldCount":15)"), std::string::npos);
    EXPECT_NE(manager.GetAllDataJson().find(R"("bubbleLevels":[{"levelID":1,"maxScore":0,"nowStar":3}])"),
              std::string::npos);
    EXPECT_EQ(manager.GetDataJson(manager.GetSettingData()),
              R"({"isOpenSound":true,"isOpenMusic":true,"isOpenVirbrate":false})");
    EXPECT_FALSE(fs::exists(SavePath())) << "changes stay in memory until a save";
}

TEST_F(DataManagerTest, ASavedChangedTreeLoadsAndSavesByteForByte) {
    DataManager& first = Start();
    first.GetData() = savetest::ChangedTree();
    ASSERT_TRUE(first.Save());
    const std::string written = ReadBytes(SavePath());
    // The search starts behind the 34 characters of the first line and the key. The next "#" found
    // has to be the one in the end line, 8 characters before the end of the file.
    EXPECT_EQ(written.find('#', std::string("start#startData\r\nGameAllDataAsset#").size()),
              written.size() - std::string("#endData").size())
        << "the \"#\" in the player's name is escaped, so it cannot cut the line";

    // From here on the reference to the first manager must not be used, as its object is gone. The
    // second manager can know the tree only from the file.
    Restart();
    DataManager& second = Start();
    EXPECT_EQ(second.GetData()._playerDataAsset.playerName, "Зоя #中 \"q\"\\");
    EXPECT_EQ(second.GetAllDataJson(), SaveJson::Dump(savetest::ChangedTree()));
    ASSERT_TRUE(second.Save());
    EXPECT_TRUE(ReadBytes(SavePath()) == written);
    EXPECT_TRUE(DamagedFiles().empty());
}

TEST_F(DataManagerTest, AStoredRootWithoutSettingsHasThemAllOn) {
    WriteBytes(SavePath(), SaveFileOf(R"({"_playerDataAsset":{"goldCount":30}})"));
    DataManager& manager = Start();
    EXPECT_EQ(manager.GetSaveDataAsset<PlayerDataAsset>()->goldCount, 30);
    const SettingDataAsset& settings = manager.GetSettingData();
    EXPECT_TRUE(settings.isOpenSound && settings.isOpenMusic && settings.isOpenVirbrate);
    EXPECT_TRUE(DamagedFiles().empty()) << "missing keys lose nothing";
}

TEST_F(DataManagerTest, PausingSavesResumingDoesNotQuittingSaves) {
    DataManager& manager = Start();
    manager.GetSaveDataAsset<PlayerDataAsset>()->goldCount = 5;
    // Only the change into pause writes. The gold values 5 and 6 tell the saves apart: after the
    // second resume the file must still hold 5, although memory already has 6.
    SceneManager::Instance().BroadcastApplicationPause(false);
    EXPECT_FALSE(fs::exists(SavePath()));

    SceneManager::Instance().BroadcastApplicationPause(true);
    EXPECT_NE(ReadBytes(SavePath()).find(R"("goldCount":5)"), std::string::npos);

    manager.GetSaveDataAsset<PlayerDataAsset>()->goldCount = 6;
    SceneManager::Instance().BroadcastApplicationPause(false);
    EXPECT_NE(ReadBytes(SavePath()).find(R"("goldCount":5)"), std::string::npos);

    // The capture begins right before the quit, so its first line has to come from the quit
    // handling.
    LogCapture log;
    SceneManager::Instance().BroadcastApplicationQuit();
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines().front().text, "Quit");
    EXPECT_NE(ReadBytes(SavePath()).find(R"("goldCount":6)"), std::string::npos);
}

TEST_F(DataManagerTest, DeleteAllWritesTheDefaultTree) {
    DataManager& manager = Start();
    manager.GetData() = savetest::ChangedTree();
    ASSERT_TRUE(manager.Save());
    // An additional key beside the tree shows that deleting clears the whole store; the file
    // compared below has room for nothing but the default tree.
    UserFileData::GetInstance().SetStringForKey("extra", "1");
    // The pointer is kept across DeleteAll on purpose: the tree has to be reset in place, since
    // other code may still hold records handed out earlier.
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
        int32_t nowPlayLevel;
        bool realFileStays;  // partly used: kept in place too, until the next save
    };
    // In the first case 60 characters leave 26 of the JSON and no end line. The raw "#" case ends
    // the value after "a", which leaves broken JSON. A file that cannot be parsed gives level 1
    // and is moved away; in the last two only single values are unusable, so level 7 is still read
    // and the file also stays in place.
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Copies kept for the previous case are removed first, so the count of one below belongs
        // to this case alone.
        for (const auto& old : DamagedFiles())
            fs::remove(old);
        WriteBytes(SavePath(), c.bytes);
        Restart();
        // The capture has to exist before the start, because the warning is logged while the file
        // is being loaded.
        LogCapture log;
        DataManager& manager = Start();
        EXPECT_EQ(log.Count(LogLevel::Warning, c.logged), 1);
        EXPECT_EQ(manager.GetSaveDataAsset<PlayerDataAsset>()->nowPlayLevel, c.nowPlayLevel);
        const auto damaged = DamagedFiles();
        ASSERT_EQ(damaged.size(), 1u);
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing both texts, one of which is
        // over 50 MB long.
        EXPECT_TRUE(ReadBytes(damaged[0]) == c.bytes) << "kept byte for byte";
        EXPECT_EQ(fs::exists(SavePath()), c.realFileStays);

        ASSERT_TRUE(manager.Save());
        Restart();
        EXPECT_EQ(Start().GetSaveDataAsset<PlayerDataAsset>()->nowPlayLevel, c.nowPlayLevel);
        EXPECT_EQ(DamagedFiles().size(), 1u) << "the saved file loads cleanly";
    }
}

// A crash between any two steps of a save: the next start loads the old progress or the new one.
TEST_F(DataManagerTest, ACrashDuringASaveLeavesTheOldOrTheNewProgress) {
    struct Crash {};  // not a std::exception: nothing in the save path may swallow it
    // The loop relies on the enum values following the order in which a save takes its steps.
    for (int step = static_cast<int>(SaveStep::TempOpened); step <= static_cast<int>(SaveStep::FolderSynced);
         ++step) {
        SCOPED_TRACE("crash after step " + std::to_string(step));
        // A temporary file left by the previous round must not influence this one.
        fs::remove(TempPath());
        WriteBytes(SavePath(), SaveFileOf(R"({"_playerDataAsset":{"goldCount":100}})"));
        Restart();
        DataManager& manager = Start();
        manager.GetSaveDataAsset<PlayerDataAsset>()->AddGold(15);
        // The hook runs inside the save and throws at the chosen step, so the later steps do not
        // happen. The restart below then drops the store the hook was set on.
        UserFileData::GetInstance().SetSaveStepHook([step](SaveStep at) {
            if (static_cast<int>(at) == step) throw Crash{};
        });
        EXPECT_THROW(manager.Save(), Crash);

        Restart();
        const int32_t gold = Start().GetSaveDataAsset<PlayerDataAsset>()->goldCount;
        // Replacing the file is the turning point: a crash at an earlier step leaves 100 gold, at
        // that step or later the file already holds 100 + 15 = 115.
        EXPECT_EQ(gold, step >= static_cast<int>(SaveStep::Replaced) ? 115 : 100);
        EXPECT_TRUE(DamagedFiles().empty());
    }
}
