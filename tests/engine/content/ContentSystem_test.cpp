/*
 * Checks how assets and scenes load by name, using real files in a temporary folder. The usual
 * test writes files, calls Catalogue() to index them and set the root, starts asynchronous
 * operations, then steps Frames() before it reads status, result and captured log lines. The
 * content system is a singleton, so the fixture resets it before and after each test. The last
 * test needs no folder and calls the catalogue's static functions directly.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/content/CatalogBuilder.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "support/EngineFixture.h"

namespace fs = std::filesystem;
using engine::AsyncOperationStatus;
using engine::CatalogBuilder;
using engine::ContentCatalog;
using engine::ContentSystem;
using engine::LoadSceneMode;

namespace {

// Counts wake-ups over all instances, so a test can tell whether a loaded scene is still asleep
// without holding its objects. The static count outlives a test, so SetUp zeroes it.
class Woken : public engine::Cloneable<Woken> {
public:
    static inline int awakened = 0;
    void Awake() override { ++awakened; }
};

class ContentTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ContentSystem::Instance().Reset();
        // mkdtemp overwrites the six trailing X characters in place, so the pattern must be a
        // mutable string that ends in them.
        std::string pattern = (fs::temp_directory_path() / "zr_content_XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        // The registry is a singleton that can still hold the type from an earlier test, hence the
        // check. Scene files name this component by the same string.
        if (!engine::ComponentRegistry::Instance().Has("Woken"))
            engine::ComponentRegistry::Instance().Register<Woken>("Woken");
        Woken::awakened = 0;
        hook_ = ContentSystem::Instance().AttachToFrameLoop();
    }
    void TearDown() override {
        // Reset comes first and the folder goes last, so the files still exist while the content
        // system and the engine shut down.
        ContentSystem::Instance().Reset();
        EngineFixture::TearDown();
        fs::remove_all(root_);
    }
    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((root_ / rel).parent_path());
        // The temporary stream closes at the end of the statement, so the bytes are on file before
        // anything hashes or reads them. An existing file is truncated, which lets a test change
        // one after cataloguing.
        std::ofstream(root_ / rel, std::ios::binary) << text;
    }
    // Catalogues the folder as the shipping build does and points the content system at it.
    void Catalogue() {
        std::vector<std::string> errors;
        auto catalog = CatalogBuilder::Build(root_, "1", errors);
        ASSERT_TRUE(catalog) << (errors.empty() ? "" : errors.front());
        // Written after Build has walked the folder, so the catalogue is not there to be indexed
        // itself, and before SetRoot points the content system at it.
        std::ofstream(root_ / "catalog.json") << catalog->Dump();
        ContentSystem::Instance().SetRoot(root_);
    }
    fs::path root_;
    int hook_ = 0;
};

TEST_F(ContentTest, AssetLoadsFinishOnALaterFrameAndShareNothingButTheFile) {
    Write("config/DataConfig.json", R"({"levels": [1, 2, 3]})");
    Catalogue();
    auto& cs = ContentSystem::Instance();
    auto init = cs.InitializeAsync();
    // Started with no frame after InitializeAsync, so a caller need not wait for initialisation;
    // one frame completes both. The asset name is the file name without folder or extension.
    auto load = cs.LoadAssetAsync<nlohmann::json>("DataConfig");
    EXPECT_FALSE(load.IsDone());  // never inside the call that starts it
    Frames(1);
    ASSERT_TRUE(init.Succeeded());
    ASSERT_TRUE(load.Succeeded()) << load.Error();
    EXPECT_EQ((*load.Result())["levels"].size(), 3u);
    EXPECT_EQ(cs.catalog().Find("DataConfig")->file, "config/DataConfig.json");
}

TEST_F(ContentTest, FailedLoadsSayWhyAndNeverThrow) {
    Write("config/DataConfig.json", R"({"ok": true})");
    Write("config/Broken.json", "{not json");
    Catalogue();
    // Damage a catalogued file after the fact: its hash no longer matches.
    Write("config/DataConfig.json", R"({"ok": false})");
    engine::LogCapture log;
    auto& cs = ContentSystem::Instance();
    auto damaged = cs.LoadAssetAsync<nlohmann::json>("DataConfig");
    auto unknown = cs.LoadAssetAsync<nlohmann::json>("NoSuchAsset");
    auto broken = cs.LoadAssetAsync<nlohmann::json>("Broken");
    // Same asset as the line above, but asked for as a type that cannot be loaded. Its handle has
    // another type too, so it cannot join the braced list below and is checked alone.
    auto noLoader = cs.LoadAssetAsync<int>("Broken");
    Frames(1);
    for (const auto* op : {&damaged, &unknown, &broken})
        EXPECT_EQ(op->Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(noLoader.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(damaged.Result(), nullptr);
    EXPECT_NE(damaged.Error().find("damaged"), std::string::npos);
    // One line for each request: damaged, unknown, broken and noLoader. The two requests for
    // "Broken" are counted separately.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "load failed"), 4);
}

TEST_F(ContentTest, DirectoriesWhereFilesShouldBeAreLoggedAndNeverThrow) {
    Write("config/DataConfig.json", R"({"ok": true})");
    Write("prefabs/Piece.json", R"({"name": "Piece"})");
    Write("audio/Pop.wav", "RIFF-pop");
    Catalogue();
    // Each catalogued file turns into a folder of the same name, as a broken copy can leave it.
    for (const char* rel : {"config/DataConfig.json", "prefabs/Piece.json", "audio/Pop.wav"}) {
        // The file has to go first, because a directory cannot be created over an existing file of
        // that name.
        fs::remove(root_ / rel);
        fs::create_directories(root_ / rel);
    }
    engine::LogCapture log;
    auto& cs = ContentSystem::Instance();
    auto config = cs.LoadAssetAsync<nlohmann::json>("DataConfig");
    auto piece = cs.LoadAssetAsync<nlohmann::json>("Piece");
    auto clip = cs.LoadAssetAsync<std::string>("Pop");
    EXPECT_NO_THROW(Frames(1));
    for (const auto* op : {&config, &piece})
        EXPECT_EQ(op->Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(clip.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "is a directory"), 3);

    // The catalogue itself as a folder: the content folder is indexed as it stands instead.
    cs.Reset();
    // The first half left a directory at config/DataConfig.json, which would stop Write from
    // creating the file.
    fs::remove_all(root_ / "config");
    Write("config/DataConfig.json", R"({"ok": true})");
    fs::remove(root_ / "catalog.json");
    fs::create_directories(root_ / "catalog.json");
    cs.SetRoot(root_);
    // Drops the three errors from the first half, so the count below covers the unusable catalogue
    // alone.
    log.Clear();
    auto init = cs.InitializeAsync();
    auto again = cs.LoadAssetAsync<nlohmann::json>("DataConfig");
    EXPECT_NO_THROW(Frames(1));
    // Falling back to indexing counts as success, although an error is logged.
    EXPECT_TRUE(init.Succeeded()) << init.Error();
    ASSERT_TRUE(again.Succeeded()) << again.Error();
    EXPECT_EQ((*again.Result())["ok"], true);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "catalog.json is a directory); indexed the content folder"),
              1);
}

TEST_F(ContentTest, TemplatesWithOutOfBoundsNumbersAreRefusedNamingAssetAndField) {
    // 1e308 is a finite double, so it parses as JSON, but it is far beyond the range of a float.
    // Both coordinates are out of bounds and the expected message names the first, pos[0].
    Write("prefabs/Bubble.json", R"({"name": "Bubble", "rect": {"pos": [1e308, -1e308]}})");
    Write("prefabs/scenes/Big.json", R"({"roots": [{"name": "Canvas", "rect": {"scale": [1, 5e4]}}]})");
    // The control case: ordinary numbers must still load in the same batch as the two refusals.
    Write("prefabs/Fine.json", R"({"name": "Fine", "rect": {"pos": [10, -20], "size": [96, 96]}})");
    Catalogue();
    engine::LogCapture log;
    auto& cs = ContentSystem::Instance();
    auto bubble = cs.LoadAssetAsync<nlohmann::json>("Bubble");
    auto scene = cs.LoadSceneAsync("Big", LoadSceneMode::Additive, true);
    auto fine = cs.LoadAssetAsync<nlohmann::json>("Fine");
    Frames(2);
    EXPECT_EQ(bubble.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(scene.Status(), AsyncOperationStatus::Failed);
    EXPECT_TRUE(fine.Succeeded());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "content \"Bubble\" refused: rect.pos[0] = 1e+308"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "content \"Big\" refused: roots[0].rect.scale[1] = 50000"),
              1);
}

TEST_F(ContentTest, MissingCatalogueFailsInitialisation) {
    // Here the folder itself does not exist, so there is nothing to index in place of a catalogue.
    ContentSystem::Instance().SetRoot(root_ / "nothing-here");
    auto init = ContentSystem::Instance().InitializeAsync();
    Frames(1);
    EXPECT_EQ(init.Status(), AsyncOperationStatus::Failed);
}

TEST_F(ContentTest, SceneLoadWaitsAsleepUntilActivatedThenReplacesTheOldScene) {
    // Two objects carry a Woken, one on each root, so a full activation must raise the count by
    // exactly 2.
    Write("prefabs/Game.json", R"({"roots": [
        {"name": "Canvas", "components": [{"type": "Woken"}], "children": [{"name": "Board"}]},
        {"name": "PoolManager", "components": [{"type": "Woken"}]}]})");
    Catalogue();
    auto& sm = engine::SceneManager::Instance();
    // A weak pointer shows when the object has really been freed, which a raw pointer could not be
    // asked afterwards.
    std::weak_ptr<engine::GameObject> boot = engine::GameObject::Create("BootScreen")->weak_from_this();
    auto* kept = engine::GameObject::Create("GameManager");
    engine::GameObject::DontDestroyOnLoad(kept);

    auto load = ContentSystem::Instance().LoadSceneAsync("Game", LoadSceneMode::Single, false, 100);
    float last = -1.f;
    int frames = 0;
    // The limit of 10 frames ends the loop if the load never completes; the assertion after it
    // then reports the failure. Starting last at -1 lets a first progress of 0 pass.
    while (!load.IsDone() && frames < 10) {
        Frames(1);
        ++frames;
        EXPECT_GE(load.PercentComplete(), last);
        last = load.PercentComplete();
    }
    ASSERT_TRUE(load.Succeeded()) << load.Error();
    EXPECT_FLOAT_EQ(load.PercentComplete(), 1.f);
    EXPECT_GT(frames, 1);  // spread over frames, not all at once
    EXPECT_EQ(Woken::awakened, 0);
    EXPECT_FALSE(boot.expired());

    auto activation = ContentSystem::Instance().ActivateAsync(load);
    Frames(2);
    ASSERT_TRUE(activation.Succeeded());
    EXPECT_EQ(Woken::awakened, 2);
    EXPECT_EQ(sm.activeScene().name(), "Game");
    ASSERT_NE(sm.activeScene().Find("Board"), nullptr);
    EXPECT_EQ(sm.FindScene("Game"), &sm.activeScene());
    EXPECT_TRUE(boot.expired());
    EXPECT_FALSE(kept->destroyed());
    for (auto* scene : sm.loadedScenes())
        EXPECT_EQ(scene->FindRoot("BootScreen"), nullptr);

    // Activating twice wakes nothing again.
    ContentSystem::Instance().ActivateAsync(load);
    Frames(1);
    EXPECT_EQ(Woken::awakened, 2);
}

TEST(CatalogTest, RefusesNamesThatLeaveTheContentFolder) {
    struct Case {
        const char* path;
        bool safe;
    };
    // Two dots inside a longer name, as in "a..b", are fine. In "a/../../b" the first ".." returns
    // to the root and the second leaves it.
    const Case cases[] = {{"config/DataConfig.json", true},
                          {"a..b/c.png", true},
                          {"../etc/passwd", false},
                          {"a/../../b", false},
                          {"/etc/passwd", false},
                          {"a\\..\\b", false},
                          {"", false},
                          {"a//b", false},
                          {"c:/x", false},
                          {"a/./b", false}};
    for (const auto& c : cases)
        EXPECT_EQ(ContentCatalog::IsSafeRelativePath(c.path), c.safe) << c.path;

    engine::LogCapture log;
    // Bad entries are dropped one by one: of the five, Good alone remains. The others have a path
    // that climbs out, a size too large for 32 bits, a number as name, and a bare number instead
    // of an object.
    auto parsed = ContentCatalog::Parse(R"({"entries": [
        {"name": "Good", "file": "config/Good.json", "bytes": 10},
        {"name": "Evil", "file": "../../home/x/.bashrc"},
        {"name": "Huge", "file": "big.bin", "bytes": 99999999999},
        {"name": 5, "file": "x.json"}, 7]})");
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->entries().size(), 1u);
    EXPECT_EQ(parsed->entries()[0].name, "Good");
    // A wrong top-level type or a syntax error fails the whole parse, unlike a bad entry.
    EXPECT_FALSE(ContentCatalog::Parse("[1]"));
    EXPECT_FALSE(ContentCatalog::Parse("{broken"));
}

}  // namespace
