// The player's progress across runs of the real executable: what one run leaves in the data
// folder is what the next run starts from, and that run's own saves keep it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameExecutableFixture.h"

#include "engine/core/GameObject.h"
#include "engine/platform/DataFolder.h"
#include "src/save/BubbleLevelDataAsset.h"
#include "src/save/DataManager.h"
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
        settings->isOpenVirbrate = false;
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
        EXPECT_FALSE(settings->isOpenVirbrate);
        EXPECT_TRUE(settings->isOpenSound);
    });
}

}  // namespace
