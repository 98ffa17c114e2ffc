/*
 * Runs the game's background content update against a loopback server and judges it by the log
 * lines it writes, the requests it makes and the content that loads afterwards. The fixture
 * creates the manager and finishes initialising the content system before any test body runs. A
 * test then shapes what the server offers, starts the update and pumps frames until a known end
 * line appears. The server has to be changed and published before the update starts, and special
 * replies are set after publishing. The later tests cover a silent failure, downloading by name
 * and the single instance.
 */
#include "src/content/DownloadManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContentServerFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/net/NetworkReachability.h"

using ZemraGame::DownloadManager;

namespace {

// Keeps one manager per test. RunUpdate returns the text of every line logged during a run, so
// tests can compare whole sequences and notice extra lines.
class DownloadManagerTest : public testsupport::ContentServerFixture {
protected:
    void SetUp() override {
        ContentServerFixture::SetUp();
        if (engine::GetNetworkReachability() == engine::NetworkReachability::NotReachable)
            GTEST_SKIP() << "the update does nothing on a machine without any network";
        manager_ = engine::GameObject::Create("DownloadManager")->AddComponent<DownloadManager>();
        // The instance is already set when AddComponent returns; no frame has to run first.
        ASSERT_EQ(DownloadManager::Instance(), manager_);
        auto init = engine::ContentSystem::Instance().InitializeAsync();
        RunUntil([&] { return init.IsDone(); });
    }
    // Runs the background update to its last line (one of `ends`) plus a few frames more, so a
    // stray line after it would show.
    std::vector<std::string> RunUpdate(const std::vector<std::string>& ends) {
        // Must exist before DownloadCacheLog is called, or lines written during that call would be
        // lost.
        engine::LogCapture log;
        manager_->DownloadCacheLog();
        RunUntil([&] {
            for (const auto& end : ends)
                if (log.Count(end) > 0) return true;
            return false;
        });
        Frames(5);
        std::vector<std::string> lines;
        for (const auto& l : log.lines())
            lines.push_back(l.text);
        return lines;
    }
    DownloadManager* manager_ = nullptr;
};

TEST_F(DownloadManagerTest, UpToDateDeviceLogsTwoLinesAndNothingElse) {
    Publish();
    const auto lines = RunUpdate({"Not Assets Need Update."});
    EXPECT_EQ(lines, (std::vector<std::string>{"Not Need Update Catalog.", "Not Assets Need Update."}));
    // The catalogue check is the only traffic. Fetching a file that is already up to date would
    // raise the count.
    EXPECT_EQ(http_.requests().size(), 1u);
}

TEST_F(DownloadManagerTest, NewerContentIsTakenOverDownloadedAndUsedByLaterLoads) {
    ChangeServerContent();
    Publish();
    // Loading the old config first shows that a later load gets the new one even after the name
    // has been used.
    EXPECT_EQ(LoadText("DataConfig"), kConfig);
    const auto lines = RunUpdate({"Update Asset Success!!!!", "Update Asset Failure!!!!"});
    // Fatal on purpose: the checks below index up to lines[6], which a shorter list would not
    // have.
    ASSERT_EQ(lines.size(), 7u) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines[0], "Has Need Update Catalog.");
    // The catalogue's byte counts, as bare numbers.
    EXPECT_GT(std::stoull(lines[1]), 0u);
    EXPECT_EQ(lines[2], lines[1]);
    EXPECT_EQ(lines[3], "Catalog Update Successs. Update Count-->1");
    // rfind with position 0 matches only at the start, so this is a prefix test; whatever follows
    // the catalogue's address is left open.
    EXPECT_EQ(lines[4].rfind("Catlog Update content-->" + http_.Url(Path("catalog.json")), 0), 0u);
    // The size covers the one changed file, not the whole catalogue.
    EXPECT_EQ(lines[5], "Have Assets Need Update. TotalSize-->" + std::to_string(kNewConfig.size()) + "B");
    EXPECT_EQ(lines[6], "Update Asset Success!!!!");
    EXPECT_EQ(LoadText("DataConfig"), kNewConfig);

    // A second run finds nothing left to do.
    const auto again = RunUpdate({"Not Assets Need Update."});
    EXPECT_EQ(again, (std::vector<std::string>{"Not Need Update Catalog.", "Not Assets Need Update."}));
}

TEST_F(DownloadManagerTest, ServerDyingMidDownloadEndsInTheFailureLineAndKeepsTheInstalledContent) {
    ChangeServerContent();
    Publish();
    http_.Set(Path("config/DataConfig.json"), {200, kNewConfig, 0, 4});
    // A second capture around RunUpdate, which returns only the texts; the level of the failure
    // line is checked here.
    engine::LogCapture log;
    RunUpdate({"Update Asset Success!!!!", "Update Asset Failure!!!!"});
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Update Asset Failure!!!!"), 1);
    EXPECT_EQ(log.Count("Update Asset Success!!!!"), 0);
    EXPECT_EQ(LoadText("DataConfig"), kConfig);
}

TEST_F(DownloadManagerTest, FailedCatalogueCheckEndsSilently) {
    http_.Set(Path("catalog.json"), {500, "down for maintenance"});
    engine::LogCapture log;
    manager_->DownloadCacheLog();
    // With no end line to wait for, both conditions are needed: nothing may be pending before the
    // request goes out, and the server has seen the request before its answer is handled.
    RunUntil([&] {
        return http_.requests().size() == 1 && engine::ContentSystem::Instance().pendingCount() == 0;
    });
    Frames(5);
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
    EXPECT_EQ(LoadText("DataConfig"), kConfig);
}

TEST_F(DownloadManagerTest, PreDownloadReportsItsStartAndOutcome) {
    ChangeServerContent();
    Publish();
    auto& cs = engine::ContentSystem::Instance();
    // PreDownloadSource is called without the background update, so the test takes over the new
    // catalogue itself. The check's result is what UpdateCatalogs needs, hence the two waits in
    // this order.
    auto check = cs.CheckForCatalogUpdates();
    RunUntil([&] { return check.IsDone(); });
    auto update = cs.UpdateCatalogs(check.Result());
    RunUntil([&] { return update.IsDone(); });
    ASSERT_TRUE(update.Succeeded());

    engine::LogCapture log;
    manager_->PreDownloadSource({"DataConfig", "Pop"});
    // Checked without running a frame: the start line is written during the call itself.
    EXPECT_EQ(log.Count("尝试预下载资源：0B"), 1);
    ASSERT_TRUE(RunUntil([&] { return log.Count("尝试预下载成功！") + log.Count("尝试下载失败！") > 0; }));
    EXPECT_EQ(log.Count("尝试预下载成功！"), 1);
    EXPECT_EQ(LoadText("DataConfig"), kNewConfig);

    // One refused name fails the whole request, although DataConfig beside it is valid.
    manager_->PreDownloadSource({"DataConfig", "../../secrets"});
    ASSERT_TRUE(RunUntil([&] { return log.Count("尝试下载失败！") > 0; }));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "content: refused asset name"), 1);
}

TEST_F(DownloadManagerTest, StaysAcrossSceneChangesAsTheOnlyInstance) {
    auto& sm = engine::SceneManager::Instance();
    EXPECT_EQ(manager_->gameObject()->scene(), &sm.persistentScene());
    engine::LogCapture log;
    // The second component reports the clash as an error and the first one stays the instance.
    engine::GameObject::Create("Second")->AddComponent<DownloadManager>();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Get a second instance of this class"), 1);
    EXPECT_EQ(DownloadManager::Instance(), manager_);
}

}  // namespace
