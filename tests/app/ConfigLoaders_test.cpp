/*
 * Tests what happens when a downloaded level table holds a level that is too large. A small
 * two-level table is written both as the shipped content and as the server's, the update is
 * fetched through the content system, and the loaded configuration shows which of the two was
 * used. The oversized table then becomes the shipped one, where only the bad level is refused.
 * Content operations are asynchronous, so each is run until done before the next one begins.
 */
#include "src/app/ConfigLoaders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/ContentServerFixture.h"
#include "src/config/DataConfigFormat.h"
#include "src/config/WCFGDataAsset.h"

namespace fs = std::filesystem;
using nlohmann::json;
using ZemraGame::WCFGDataAsset;

namespace {

class ConfigLoadersTest : public testsupport::ContentServerFixture {
protected:
    // Builds a table of two levels, each row being 44 numbers. The first level always has 9 rows
    // and the second as many as asked for. The list is still empty while the first record is
    // built, so that one gets ID 1 and firstLevelShots, and the second gets ID 2 and 20 shots.
    static std::string Table(size_t secondLevelRows, int firstLevelShots) {
        json levels = json::array();
        for (size_t rows : {size_t{9}, secondLevelRows}) {
            std::vector<int32_t> data(rows * 44, 0);
            data[0] = 1;
            levels.push_back({{"levelID", levels.size() + 1},
                              {"bubbleData", data},
                              {"targetScore", {100, 200, 300}},
                              {"setlevelShootCount", levels.empty() ? firstLevelShots : 20}});
        }
        return json{{"smallGameCFG", {{"bubbleLevelnfo", levels}}}}.dump();
    }
    void Init() {
        auto init = engine::ContentSystem::Instance().InitializeAsync();
        RunUntil([&] { return init.IsDone(); });
        ASSERT_TRUE(init.Succeeded()) << init.Error();
    }
    // A failed load comes back as null, so callers assert on the pointer before they read the
    // configuration.
    std::shared_ptr<WCFGDataAsset> LoadConfig() {
        auto load = engine::ContentSystem::Instance().LoadAssetAsync<WCFGDataAsset>("DataConfig");
        RunUntil([&] { return load.IsDone(); });
        return load.Succeeded() ? load.Result() : nullptr;
    }
};

TEST_F(ConfigLoadersTest, DownloadedTableWithALevelTooLargeGivesWayToTheShippedOne) {
    Write(shipped_, "config/DataConfig.json", Table(9, 25));
    Catalogue(shipped_);
    // One row over the limit makes level 2 too large. The 30 shots of level 1, against 25 in the
    // shipped table, tell the two tables apart after loading.
    Write(server_, "config/DataConfig.json", Table(ZemraGame::kMaxLevelRows + 1, 30));
    Catalogue(server_);
    Publish();
    ZemraGame::RegisterConfigLoaders();
    auto& cs = engine::ContentSystem::Instance();
    cs.SetRoot(shipped_);
    Init();
    auto check = cs.CheckForCatalogUpdates();
    RunUntil([&] { return check.IsDone(); });
    ASSERT_TRUE(check.Succeeded()) << check.Error();
    auto update = cs.UpdateCatalogs(check.Result());
    RunUntil([&] { return update.IsDone(); });
    auto download = cs.DownloadDependenciesAsync("Source");
    RunUntil([&] { return download.IsDone(); });
    ASSERT_TRUE(download.Succeeded()) << download.Error();

    // Starts after the download, so the counts below cover only the loading of the table.
    engine::LogCapture log;
    const auto cfg = LoadConfig();
    ASSERT_NE(cfg, nullptr);
    EXPECT_TRUE(cfg->smallGameCFG.refusedPositions.empty());
    EXPECT_EQ(cfg->smallGameCFG.bubbleLevelInfo.at(0).setlevelShootCount, 25);  // the shipped table
    ASSERT_NE(cfg->smallGameCFG.GetBubbleLevelCFG(2), nullptr);
    // The 101 rows are kMaxLevelRows + 1, so this text has to change along with the limit.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "level 2 refused: bubbleData holds 101 rows"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "1 level records refused; going back to the shipped assets"),
              1);

    // The shipped table itself has nothing to give way to: its other levels stay playable.
    Write(shipped_, "config/DataConfig.json", Table(ZemraGame::kMaxLevelRows + 1, 25));
    Catalogue(shipped_);
    // The content system starts over, with its root and cache folder set again before Init, so
    // that it reads the rewritten shipped catalogue.
    cs.Reset();
    cs.SetRoot(shipped_);
    cs.SetCacheFolder(temp_ / "cache");
    Init();
    const auto shipped = LoadConfig();
    ASSERT_NE(shipped, nullptr);
    EXPECT_NE(shipped->smallGameCFG.GetBubbleLevelCFG(1), nullptr);
    // Refused records are listed by position from 0, while GetBubbleLevelCFG takes the level's ID:
    // position 1 is level 2.
    EXPECT_EQ(shipped->smallGameCFG.refusedPositions.count(1), 1u);
}

}  // namespace
