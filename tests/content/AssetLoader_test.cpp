/*
 * Runs the asset loader against a real content system whose root is a temporary folder with one
 * small clip. The fixture writes the clip, builds the catalogue from the folder, then points the
 * content system at it and registers a loader that counts its calls. The tests compare operation
 * states and that counter to tell a shared request from a repeated one, and look at how a failed
 * request is cached.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/CatalogBuilder.h"
#include "engine/content/ContentSystem.h"
#include "src/content/AssetLoader.h"
#include "support/EngineFixture.h"

namespace fs = std::filesystem;
using ZemraGame::AssetLoader;

namespace {

// Counts how often the content system really reads a clip.
struct Clip {
    std::string bytes;
    static inline int loads = 0;
};

class AssetLoaderTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        AssetLoader::ClearCache();
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a named,
        // writable string.
        std::string pattern = (fs::temp_directory_path() / "zr_loader_XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        fs::create_directories(root_ / "audio");
        std::ofstream(root_ / "audio" / "Pop.wav") << "RIFF-pop";
        std::vector<std::string> errors;
        // Build works from the folder, so the clip has to be on disk before this step.
        std::ofstream(root_ / "catalog.json") << engine::CatalogBuilder::Build(root_, "1", errors)->Dump();
        auto& cs = engine::ContentSystem::Instance();
        cs.Reset();
        cs.SetRoot(root_);
        cs.RegisterLoader<Clip>([](const std::string& bytes, const engine::CatalogEntry&) {
            ++Clip::loads;
            return std::make_shared<Clip>(Clip{bytes});
        });
        cs.AttachToFrameLoop();
        // The counter is static and outlives a test, so without this reset the next test would
        // start from the previous total.
        Clip::loads = 0;
    }
    void TearDown() override {
        AssetLoader::ClearCache();
        engine::ContentSystem::Instance().Reset();
        EngineFixture::TearDown();
        fs::remove_all(root_);
    }
    fs::path root_;
};

TEST_F(AssetLoaderTest, RequestsOfOneNameShareOneLoad) {
    auto a = AssetLoader::LoadAudioAssetAsync<Clip>("Pop");
    auto b = AssetLoader::LoadAssetAsync<Clip>("Pop");
    // Equal states mean that both handles watch one operation, even though they came from two
    // different entry points.
    EXPECT_EQ(a.state(), b.state());
    int done = 0;
    a.Completed([&](const auto&) { ++done; });
    b.Completed([&](const auto&) { ++done; });
    Frames(2);
    EXPECT_EQ(Clip::loads, 1);
    // One load still answers both handles: loads stays at 1 while done reaches 2.
    EXPECT_EQ(done, 2);
    ASSERT_TRUE(a.Succeeded());
    EXPECT_EQ(a.Result()->bytes, "RIFF-pop");
    // Later requests find it ready.
    EXPECT_TRUE(AssetLoader::LoadAssetAsync<Clip>("Pop").Succeeded());
    EXPECT_EQ(Clip::loads, 1);
}

TEST_F(AssetLoaderTest, BlockingLoadIsReadyAtOnceAndFailuresStayCached) {
    auto now = AssetLoader::LoadAsset<Clip>("Pop");
    EXPECT_TRUE(now.Succeeded());

    auto missing = AssetLoader::LoadAssetAsync<Clip>("");
    Frames(1);
    EXPECT_EQ(missing.Status(), engine::AsyncOperationStatus::Failed);
    auto again = AssetLoader::LoadAssetAsync<Clip>("");
    EXPECT_EQ(again.state(), missing.state());  // no retry in this run
    // The two entries are "Pop" and the empty name, so a failed request takes a place in the cache
    // as well.
    EXPECT_EQ(AssetLoader::CacheSize(), 2u);
}

}  // namespace
