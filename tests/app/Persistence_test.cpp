// The player's progress across runs of the real executable: what one run leaves in the data
// folder is what the next run starts from, and that run's own saves keep it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameExecutableFixture.h"

#include "engine/core/GameObject.h"
#include "engine/platform/DataFolder.h"
#include "src/save/BubbleLevelDataAsset.h"
#include "src/save/DataManager.h"
#include "src/save/LevelNumbers.h"
#include "src/save/PlayerDataAsset.h"
#include "src/save/SettingDataAsset.h"
#include "src/save/UserFileData.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using ZemraGame::DataManager;

class PersistenceTest : public testsupport::GameExecutableFixture {
protected:
    static std::string ReadText(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Runs `fn` on the save data as the game would load it from the data folder right now.
    template <class F>
    void WithSave(F fn) {
        ZemraGame::UserFileData::ResetInstance();
        engine::GameObject* holder = engine::GameObject::Create("SaveHolder");
        auto* save = holder->AddComponent<DataManager>();
        save->Init();
        fn(*save);
        engine::GameObject::Destroy(holder);
        ZemraGame::UserFileData::ResetInstance();
    }
};

TEST_F(PersistenceTest, ARestartWithTheSameDataFolderKeepsTheProgress) {
    // A first run on an empty folder starts a save of its own.
    ASSERT_EQ(Run("wait 0.5\nquit\n", ""), 0);
    ASSERT_TRUE(fs::exists(data() / "userdatar.dat"));
    ASSERT_EQ(Events("level_start").at(0)["level"], 1);

    // Progress as the game screens leave it: gold, tools, results, switches, a later level.
    WithSave([](DataManager& save) {
        auto* player = save.GetSaveDataAsset<ZemraGame::PlayerDataAsset>();
        player->nowPlayLevel = 3;
        player->goldCount = 1234;
        player->UseTool(ZemraGame::ToolType::Bomb, 2);
        player->UseTool(ZemraGame::ToolType::Rocket, 5);
        auto* levels = save.GetSaveDataAsset<ZemraGame::BubbleLevelDataAsset>();
        levels->GetBubbleLevel(1) = {1, 4200, 3};
        levels->GetBubbleLevel(2) = {2, 1800, 1};
        auto* settings = save.GetSaveDataAsset<ZemraGame::SettingDataAsset>();
        settings->isOpenMusic = false;
        settings->isOpenVibrate = false;
        ASSERT_TRUE(save.Save());
    });

    // The second run starts where the player stopped, goes to the background and back, quits.
    ASSERT_EQ(Run("wait 1\npause\nwait 0.5\nresume\nwait 0.5\nquit\n", ""), 0);
    const auto starts = Events("level_start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["level"], 3) << "the saved current level was not the one opened";
    EXPECT_GE(Events("save").size(), 2u) << "saved on the pause and on the quit";

    WithSave([](DataManager& save) {
        const auto* player = save.GetSaveDataAsset<ZemraGame::PlayerDataAsset>();
        EXPECT_EQ(player->nowPlayLevel, 3);
        EXPECT_EQ(player->goldCount, 1234);
        EXPECT_EQ(player->bombCount, 2);
        EXPECT_EQ(player->rocketCount, 5);
        EXPECT_EQ(player->thunderCount, 0);
        auto* levels = save.GetSaveDataAsset<ZemraGame::BubbleLevelDataAsset>();
        const auto* one = levels->CheckLevelInfoIsExist(1);
        const auto* two = levels->CheckLevelInfoIsExist(2);
        ASSERT_NE(one, nullptr);
        ASSERT_NE(two, nullptr);
        EXPECT_EQ(one->maxScore, 4200);
        EXPECT_EQ(one->nowStar, 3);
        EXPECT_EQ(two->maxScore, 1800);
        EXPECT_EQ(two->nowStar, 1);
        const auto* settings = save.GetSaveDataAsset<ZemraGame::SettingDataAsset>();
        EXPECT_FALSE(settings->isOpenMusic);
        EXPECT_FALSE(settings->isOpenVibrate);
        EXPECT_TRUE(settings->isOpenSound);
    });
}

// A save whose current level is no level the game has starts on the nearest one, never on an
// empty screen, and says so.
TEST_F(PersistenceTest, ASavedLevelOutsideTheRoadOpensTheNearestLevel) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"0", 1}, {"-5", 1}, {"-2147483648", 1}, {"2147483647", ZemraGame::LevelNumbers::kLast}};
    fs::create_directories(data());
    for (const auto& [stored, opened] : cases) {
        SCOPED_TRACE("nowPlayLevel " + stored);
        std::ofstream(data() / "userdatar.dat", std::ios::binary | std::ios::trunc)
            << "start#startData\r\nGameAllDataAsset#{\"_playerDataAsset\":{\"nowPlayLevel\":" << stored
            << ",\"goldCount\":70}}\r\nend#endData";
        ASSERT_EQ(Run("wait 1\nquit\n"), 0);
        const auto starts = Events("level_start");
        ASSERT_EQ(starts.size(), 1u) << "no level opened";
        EXPECT_EQ(starts[0]["level"], opened);
        WithSave([&](DataManager& save) {
            EXPECT_EQ(save.GetSaveDataAsset<ZemraGame::PlayerDataAsset>()->nowPlayLevel, opened);
            EXPECT_EQ(save.GetSaveDataAsset<ZemraGame::PlayerDataAsset>()->goldCount, 70);
        });
    }
}

// A save that cannot be written, the log switched off as on a player's device: the run says so on
// stderr and in log.txt, claims no success, exits with a failure, and keeps the old save.
TEST_F(PersistenceTest, ARunWhoseSaveFailsSaysSoAndFails) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> block;  // puts the obstacle where the temporary file goes
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"a directory in place of the temporary file", [](const fs::path& p) { fs::create_directory(p); },
         "Is a directory"},
        {"a full device", [](const fs::path& p) { fs::create_symlink("/dev/full", p); },
         "No space left on device"},
    };
    ASSERT_EQ(Run("wait 0.5\nquit\n"), 0);
    const fs::path temp = data() / "userdataTmpr.dat";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string old = ReadText(data() / "userdatar.dat");
        c.block(temp);
        EXPECT_EQ(Run("wait 2\nquit\n"), 1);
        const std::string out = ReadText(dir_ / "out.log");
        const std::string log = ReadText(data() / "log.txt");
        EXPECT_NE(log.find("the engine log goes off now"), std::string::npos)
            << "the log was never switched off";
        for (const std::string* where : {&out, &log}) {
            EXPECT_NE(where->find("[error] the progress could not be saved: " + temp.string()),
                      std::string::npos)
                << *where;
            EXPECT_NE(where->find(c.reason), std::string::npos);
        }
        EXPECT_EQ(log.find("progress saved"), std::string::npos);
        EXPECT_EQ(ReadText(data() / "userdatar.dat"), old);

        fs::remove(temp);
        EXPECT_EQ(Run("wait 0.5\nquit\n"), 0) << "the obstacle gone, the run saves and succeeds";
        EXPECT_FALSE(Events("save").empty());
    }
}

}  // namespace
