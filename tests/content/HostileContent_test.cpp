// A hostile content server on the loopback against the game's background update: a pack whose
// hashes are all right but whose values are not, paths that climb out of the cache, files that
// do not match their hashes, and a server that drips. After each, the device starts again
// offline and must still load sound content. Each case prints what it saw.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "ContentServerFixture.h"
#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "engine/net/NetworkReachability.h"
#include "src/content/DownloadManager.h"

namespace fs = std::filesystem;
using ZemraGame::DownloadManager;

namespace {

const std::string kPiece = R"({"name": "Piece", "rect": {"pos": [0, 0], "size": [96, 96]}})";

class HostileContentTest : public testsupport::ContentServerFixture {
protected:
    struct Counts {
        size_t requests = 0;
        size_t cachedFiles = 0;
        int errorLines = 0;
        int frames = 0;
    };

    void SetUp() override {
        ContentServerFixture::SetUp();
        if (engine::GetNetworkReachability() == engine::NetworkReachability::NotReachable)
            GTEST_SKIP() << "the update does nothing on a machine without any network";
        Write(shipped_, "prefabs/Piece.json", kPiece);
        Catalogue(shipped_);
        fs::remove_all(server_);
        fs::copy(shipped_, server_, fs::copy_options::recursive);
        manager_ = engine::GameObject::Create("DownloadManager")->AddComponent<DownloadManager>();
        Start(true);
    }
    // A start of the program on this device, online or not.
    void Start(bool online) {
        auto& cs = engine::ContentSystem::Instance();
        cs.Reset();
        cs.SetRoot(shipped_);
        cs.SetCacheFolder(temp_ / "cache");
        if (online) cs.SetRemoteUrl(http_.Url("/ZududaRirazev/0.1.0/Google/Release"));
        auto init = cs.InitializeAsync();
        RunUntil([&] { return init.IsDone(); });
        ASSERT_TRUE(init.Succeeded());
    }
    // The background update of one start, run until it has said its last word.
    Counts RunUpdate() {
        engine::LogCapture log;
        Counts counts;
        const size_t asked = http_.requests().size();
        manager_->DownloadCacheLog();
        const char* ends[] = {"Update Asset Success!!!!", "Update Asset Failure!!!!",
                              "Not Assets Need Update.", "Get Download Size Failure.", "catalogue refused"};
        RunUntil([&] {
            ++counts.frames;
            for (const char* end : ends)
                if (log.Count(end) > 0) return true;
            // A failed catalogue check ends the update without a word.
            return engine::HttpClient::inFlight() == 0 &&
                   engine::ContentSystem::Instance().pendingCount() == 0 && counts.frames > 10;
        });
        Frames(5);
        counts.requests = http_.requests().size() - asked;
        counts.errorLines = log.Count(engine::LogLevel::Error, "");
        std::error_code ec;
        for (auto it = fs::directory_iterator(temp_ / "cache" / "files", ec);
             !ec && it != fs::directory_iterator(); it.increment(ec))
            ++counts.cachedFiles;
        return counts;
    }
    void Print(const char* what, const Counts& c) {
        std::printf("hostile content [%s]: requests=%zu cached=%zu error lines=%d frames=%d\n", what,
                    c.requests, c.cachedFiles, c.errorLines, c.frames);
    }
    // The next start, offline: the shipped content is what it loads.
    void ExpectTheNextStartLoadsShippedContent() {
        Start(false);
        EXPECT_EQ(LoadText("DataConfig"), kConfig);
        auto piece = engine::ContentSystem::Instance().LoadAssetAsync<nlohmann::json>("Piece");
        RunUntil([&] { return piece.IsDone(); });
        ASSERT_TRUE(piece.Succeeded()) << piece.Error();
        EXPECT_EQ((*piece.Result())["rect"]["pos"][0], 0);
    }
    nlohmann::json ServerCatalogue() const {
        std::ifstream in(server_ / "catalog.json");
        return nlohmann::json::parse(in);
    }
    void PublishCatalogue(const nlohmann::json& catalogue) {
        http_.Set(Path("catalog.json"), {200, catalogue.dump()});
    }

    DownloadManager* manager_ = nullptr;
};

TEST_F(HostileContentTest, PackWithRightHashesAndOutOfBoundsValuesIsRefusedAtTheNextStart) {
    const std::string bad = R"({"name": "Piece", "rect": {"pos": [1e308, -1e308]}})";
    Write(server_, "prefabs/Piece.json", bad);
    Write(server_, "config/DataConfig.json", kNewConfig);
    Catalogue(server_);
    Publish();
    const Counts counts = RunUpdate();
    Print("out-of-bounds pack", counts);
    EXPECT_GE(counts.cachedFiles, 2u);  // the hashes match: the download itself succeeds

    engine::LogCapture log;
    ExpectTheNextStartLoadsShippedContent();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "refused: Piece: rect.pos[0] = 1e+308"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "starting with the shipped assets"), 1);

    // Online again, the same pack is not taken a second time.
    Start(true);
    const Counts again = RunUpdate();
    Print("out-of-bounds pack, offered again", again);
    EXPECT_EQ(again.requests, 1u);  // the catalogue, refused: no file is fetched
    ExpectTheNextStartLoadsShippedContent();
}

TEST_F(HostileContentTest, PathsThatClimbOutOfTheContentAreRefused) {
    const std::string hash(64, 'a');
    const nlohmann::json evil[] = {
        {{"name", "Evil"},
         {"file", "../../outside.json"},
         {"bytes", 2},
         {"sha256", hash},
         {"labels", {"Source"}}},
        {{"name", "../Evil"}, {"file", "evil.json"}, {"bytes", 2}, {"sha256", hash}, {"labels", {"Source"}}},
        {{"name", "Evil"},
         {"file", "/tmp/outside.json"},
         {"bytes", 2},
         {"sha256", hash},
         {"labels", {"Source"}}},
        {{"name", "Evil"},
         {"file", "a/%2e%2e/../b.json"},
         {"bytes", 2},
         {"sha256", hash},
         {"labels", {"Source"}}},
    };
    for (const auto& entry : evil) {
        SCOPED_TRACE(entry.dump());
        auto catalogue = ServerCatalogue();
        catalogue["entries"].push_back(entry);
        Publish();
        PublishCatalogue(catalogue);
        http_.Set("/outside.json", {200, "{}"});
        Start(true);
        const Counts counts = RunUpdate();
        Print(("traversal " + entry["file"].get<std::string>()).c_str(), counts);
        EXPECT_EQ(counts.cachedFiles, 0u);
        EXPECT_GE(counts.errorLines, 1);
        EXPECT_FALSE(fs::exists(temp_ / "outside.json"));
        EXPECT_FALSE(fs::exists(temp_ / "cache" / "catalog.json"));
        ExpectTheNextStartLoadsShippedContent();
    }
}

TEST_F(HostileContentTest, FilesThatDoNotMatchTheirHashAreDiscarded) {
    ChangeServerContent();
    Publish();
    const std::string forged = R"({"shots": 99})";  // the announced size, another hash
    ASSERT_EQ(forged.size(), kNewConfig.size());
    http_.Set(Path("config/DataConfig.json"), {200, forged});
    const Counts counts = RunUpdate();
    Print("wrong hash", counts);
    EXPECT_EQ(counts.cachedFiles, 0u);
    EXPECT_GE(counts.errorLines, 1);
    ExpectTheNextStartLoadsShippedContent();
}

TEST_F(HostileContentTest, ADrippingServerIsCutOffWhileTheGameRunsOn) {
    struct Case {
        const char* what;
        const char* path;
    };
    const Case cases[] = {{"slow drip of the catalogue", "catalog.json"},
                          {"slow drip of a file", "config/DataConfig.json"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChangeServerContent();
        Publish();
        testsupport::LoopbackHttpServer::Reply reply;
        std::ifstream in(server_ / c.path, std::ios::binary);
        reply.body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        reply.dripBytes = 1;
        reply.dripMs = 100;  // the whole answer would take seconds; the time-out is half of one
        http_.Set(Path(c.path), reply);
        Start(true);
        engine::ContentSystem::Instance().SetTimeouts(0.5, 0.5);
        const Counts counts = RunUpdate();
        Print(c.what, counts);
        EXPECT_EQ(counts.cachedFiles, 0u);
        EXPECT_GT(counts.frames, 10);  // frames went on while the answer trickled in
        ExpectTheNextStartLoadsShippedContent();
    }
}

}  // namespace
