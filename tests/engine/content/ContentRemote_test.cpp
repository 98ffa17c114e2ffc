/*
 * Runs ContentSystem against a loopback HTTP server and real folders to check how downloaded
 * content replaces the shipped files. The usual path is to change the server folder, rebuild its
 * catalogue, publish it, check for and take over the new catalogue, then download the files it
 * names. Asynchronous calls finish while the tests run frames, and Start() stands for a new launch
 * over the same cache. The later tests follow a downloaded set across launches: on trial at first,
 * then confirmed, or refused in favour of an earlier set or the shipped assets.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "engine/content/CatalogBuilder.h"
#include "engine/content/ContentSystem.h"
#include "engine/content/Sha256.h"
#include "engine/platform/Log.h"
#include "support/EngineFixture.h"
#include "support/LoopbackHttpServer.h"

namespace fs = std::filesystem;
using engine::AsyncOperationStatus;
using engine::CatalogBuilder;
using engine::ContentCatalog;
using engine::ContentSystem;

namespace {

const std::string kConfig = R"({"shots": 30})";
const std::string kNewConfig = R"({"shots": 25})";  // same length: only the hash tells them apart

// Each test gets its own temporary folder with three parts: "shipped" is what the program came
// with, "server" is what Publish() serves, and "cache" is what survives from one Start() to the
// next.
class ContentRemoteTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ContentSystem::Instance().Reset();
        std::string pattern = (fs::temp_directory_path() / "zr_remote_XXXXXX").string();
        // mkdtemp() replaces the X characters in place, which is why the pattern is a modifiable
        // string and not a literal.
        temp_ = mkdtemp(pattern.data());
        shipped_ = temp_ / "shipped";
        server_ = temp_ / "server";
        cache_ = temp_ / "cache";
        Write(shipped_, "config/DataConfig.json", kConfig);
        Write(shipped_, "audio/Pop.wav", "RIFF-pop");
        // The catalogue is written before the folder is copied, so the server begins with an
        // identical catalog.json as well as identical files.
        shippedCatalog_ = Catalogue(shipped_);
        fs::copy(shipped_, server_, fs::copy_options::recursive);
        ContentSystem::Instance().AttachToFrameLoop();
        Start();
    }
    void TearDown() override {
        // The content system lets go of the folders before they are deleted below.
        ContentSystem::Instance().Reset();
        EngineFixture::TearDown();
        fs::remove_all(temp_);
    }
    // A fresh start of the program over the same device.
    void Start() {
        auto& cs = ContentSystem::Instance();
        cs.Reset();
        cs.SetRoot(shipped_);
        cs.SetCacheFolder(cache_);
        cs.SetRemoteUrl(http_.Url("/base/"));
        auto init = cs.InitializeAsync();
        Frames(1);
        ASSERT_TRUE(init.Succeeded());
    }
    static void Write(const fs::path& root, const std::string& rel, const std::string& bytes) {
        fs::create_directories((root / rel).parent_path());
        // The stream is a temporary that closes at the end of the statement, so the bytes are on
        // disk before anything reads the file.
        std::ofstream(root / rel, std::ios::binary) << bytes;
    }
    static std::string Catalogue(const fs::path& root) {
        std::vector<std::string> errors;
        auto catalog = CatalogBuilder::Build(root, "1", errors);
        EXPECT_TRUE(catalog);
        // The catalogue describes the files as they are now. After changing a file, a test must
        // call this again, or the recorded sizes and hashes no longer match.
        std::ofstream(root / "catalog.json") << catalog->Dump();
        return catalog->Dump();
    }
    // Serves the server folder as a static web server would.
    void Publish() {
        // The replies are copies taken at this moment: later changes to the folder are not served
        // until the next call. It also overwrites a reply that a test had set for one of these
        // paths.
        for (const auto& f : fs::recursive_directory_iterator(server_)) {
            if (!f.is_regular_file()) continue;
            std::ifstream in(f.path(), std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            http_.Set("/base/" + fs::relative(f.path(), server_).generic_string(), {200, bytes});
        }
    }
    template <class Handle>
    void Await(const Handle& h) {
        // Frames drive the operation forward, and the 1 ms sleep gives the network exchange real
        // time to happen. The limit of 5000 rounds turns a hang into a failure after some seconds.
        for (int i = 0; i < 5000 && !h.IsDone(); ++i) {
            Frames(1);
            if (!h.IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A failed ASSERT leaves this helper but not its caller, so the test itself carries on
        // with an unfinished handle.
        ASSERT_TRUE(h.IsDone());
    }
    std::string LoadText(const std::string& name) {
        auto load = ContentSystem::Instance().LoadAssetAsync<std::string>(name);
        Await(load);
        // A failed load comes back as marked text instead of failing the test, so that tests can
        // also expect a failure.
        return load.Succeeded() ? *load.Result() : "<failed: " + load.Error() + ">";
    }
    std::vector<std::string> Check() {
        auto check = ContentSystem::Instance().CheckForCatalogUpdates();
        Await(check);
        EXPECT_TRUE(check.Succeeded()) << check.Error();
        // An empty list means that the server has nothing new; otherwise the list is what Update()
        // expects.
        return check.Result();
    }
    void Update(const std::vector<std::string>& list) {
        auto update = ContentSystem::Instance().UpdateCatalogs(list);
        Await(update);
        ASSERT_TRUE(update.Succeeded()) << update.Error();
        ASSERT_EQ(update.Result().size(), 1u);
    }
    std::uint64_t SizeOf(const std::string& label) {
        auto size = ContentSystem::Instance().GetDownloadSizeAsync(label);
        Await(size);
        EXPECT_TRUE(size.Succeeded()) << size.Error();
        return size.Result();
    }
    size_t CachedFiles() const {
        size_t n = 0;
        std::error_code ec;
        // The error_code form makes a missing folder count as zero files, which is the normal
        // state before the first download. Leftover temporary files in the folder would be counted
        // too.
        for (auto it = fs::directory_iterator(cache_ / "files", ec); !ec && it != fs::directory_iterator();
             it.increment(ec))
            ++n;
        return n;
    }

    testsupport::LoopbackHttpServer http_;
    fs::path temp_, shipped_, server_, cache_;
    std::string shippedCatalog_;
};

TEST_F(ContentRemoteTest, UnchangedCatalogueNeedsNoUpdateAndNoDownload) {
    // A server catalogue with another version text but the same files is the same content.
    auto same = ContentCatalog::Parse(shippedCatalog_);
    same->SetVersion("build-42");
    std::ofstream(server_ / "catalog.json") << same->Dump();
    Publish();
    EXPECT_TRUE(Check().empty());
    EXPECT_EQ(SizeOf("Source"), 0u);
    auto download = ContentSystem::Instance().DownloadDependenciesAsync("Source");
    // Even with nothing to fetch, the operation completes in a later frame and not inside the
    // call.
    EXPECT_FALSE(download.IsDone());
    Await(download);
    EXPECT_TRUE(download.Succeeded());
    // Zero of zero bytes must read as complete, not as a division by zero or as no progress.
    EXPECT_FLOAT_EQ(download.GetDownloadStatus().Percent(), 1.f);
    EXPECT_EQ(http_.requests().size(), 1u);  // the catalogue only
    EXPECT_EQ(LoadText("DataConfig"), kConfig);
}

TEST_F(ContentRemoteTest, NewerCatalogueIsTakenOverAndItsFilesAreUsedOnceDownloaded) {
    Write(server_, "config/DataConfig.json", kNewConfig);
    Write(server_, "levels/Extra.json", "[1,2,3]");
    Catalogue(server_);
    Publish();

    const auto list = Check();
    ASSERT_EQ(list.size(), 1u);
    Update(list);
    ASSERT_NE(ContentSystem::Instance().catalog().Find("Extra"), nullptr);
    // Taken over but not downloaded yet: the shipped file still serves the name.
    EXPECT_EQ(LoadText("DataConfig"), kConfig);
    // The shipped folder has no Extra file to fall back on, so this name is known to the catalogue
    // but cannot load yet.
    EXPECT_EQ(LoadText("Extra").rfind("<failed", 0), 0u);

    // 13 bytes of config and 7 of the new level make 20. The sound file is the same on both sides
    // and adds nothing.
    const std::uint64_t expected = kNewConfig.size() + std::string("[1,2,3]").size();
    EXPECT_EQ(SizeOf("Source"), expected);
    auto download = ContentSystem::Instance().DownloadDependenciesAsync("Source");
    // The total is known from the catalogue as soon as the call returns, before any frame has run.
    EXPECT_EQ(download.GetDownloadStatus().totalBytes, expected);
    EXPECT_EQ(download.GetDownloadStatus().downloadedBytes, 0u);
    std::uint64_t last = 0;
    // Written out instead of using Await() so that the progress can be read after each frame.
    for (int i = 0; i < 5000 && !download.IsDone(); ++i) {
        Frames(1);
        const auto status = download.GetDownloadStatus();
        EXPECT_GE(status.downloadedBytes, last);  // progress only ever grows
        last = status.downloadedBytes;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(download.Succeeded()) << download.Error();
    EXPECT_EQ(download.GetDownloadStatus().downloadedBytes, expected);
    EXPECT_FLOAT_EQ(download.GetDownloadStatus().Percent(), 1.f);
    EXPECT_EQ(SizeOf("Source"), 0u);
    EXPECT_EQ(LoadText("DataConfig"), kNewConfig);
    EXPECT_EQ(LoadText("Extra"), "[1,2,3]");
    // Cached under their hashes, nowhere else.
    EXPECT_TRUE(fs::exists(cache_ / "files" / engine::Sha256Hex(kNewConfig)));
    EXPECT_EQ(CachedFiles(), 2u);

    // The next start uses the downloaded catalogue and files without asking the server.
    const size_t asked = http_.requests().size();
    Start();
    EXPECT_EQ(LoadText("DataConfig"), kNewConfig);
    EXPECT_EQ(LoadText("Extra"), "[1,2,3]");
    EXPECT_EQ(http_.requests().size(), asked);
    EXPECT_TRUE(Check().empty());

    // A new program with its own shipped catalogue ignores downloads taken over the old one.
    Write(shipped_, "config/DataConfig.json", R"({"shots": 40})");
    Catalogue(shipped_);
    Start();
    EXPECT_EQ(LoadText("DataConfig"), R"({"shots": 40})");
}

TEST_F(ContentRemoteTest, FilesThatArriveDamagedAreDiscardedAndTheInstalledContentKeepsWorking) {
    Write(server_, "config/DataConfig.json", kNewConfig);
    Catalogue(server_);
    Publish();
    Update(Check());

    struct Case {
        const char* what;
        testsupport::LoopbackHttpServer::Reply reply;
    };
    // Like the expected file it has 13 bytes, so a size check alone would accept it.
    const std::string forged = R"({"shots": 99})";  // right size, wrong hash
    const Case cases[] = {{"hash differs", {200, forged}},
                          {"server dies mid-body", {200, kNewConfig, 0, 5}},
                          {"longer than announced", {200, kNewConfig + "   "}},
                          {"shorter than announced", {200, kNewConfig.substr(0, 4)}},
                          {"not found", {404, "nope"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Just this one file is served badly. The catalogue taken over above stays valid, so each
        // failure comes from the file's own reply.
        http_.Set("/base/config/DataConfig.json", c.reply);
        engine::LogCapture log;
        auto download = ContentSystem::Instance().DownloadDependenciesAsync("Source");
        Await(download);
        EXPECT_EQ(download.Status(), AsyncOperationStatus::Failed);
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "download failed"), 1);
        EXPECT_LT(download.GetDownloadStatus().Percent(), 1.f);
        EXPECT_EQ(CachedFiles(), 0u);  // no copy, no temporary left behind
        EXPECT_EQ(LoadText("DataConfig"), kConfig);
        // The full size is still to be fetched, so nothing from the failed attempt is counted as
        // downloaded.
        EXPECT_EQ(SizeOf("Source"), kNewConfig.size());
    }
    // Once the server answers properly, the retry completes.
    Publish();
    auto download = ContentSystem::Instance().DownloadDependenciesAsync("Source");
    Await(download);
    EXPECT_TRUE(download.Succeeded()) << download.Error();
    EXPECT_EQ(LoadText("DataConfig"), kNewConfig);
}

TEST_F(ContentRemoteTest, BadServerCataloguesFailTheCheckAndChangeNothing) {
    // Adds one entry to the valid shipped catalogue, so that this entry is the sole reason for a
    // refusal.
    auto withEntry = [&](const nlohmann::json& entry) {
        auto j = nlohmann::json::parse(shippedCatalog_);
        j["entries"].push_back(entry);
        return j.dump();
    };
    // Has the length of a real SHA-256 in hex, so the entries that carry it are not refused for a
    // malformed hash.
    const std::string hash(64, 'a');
    struct Case {
        const char* what;
        testsupport::LoopbackHttpServer::Reply reply;
    };
    const Case cases[] = {
        {"not JSON", {200, "{broken"}},
        {"HTTP error", {500, shippedCatalog_}},
        {"file outside the root",
         {200, withEntry({{"name", "Evil"}, {"file", "../../.bashrc"}, {"bytes", 3}, {"sha256", hash}})}},
        {"absolute file",
         {200, withEntry({{"name", "Evil"}, {"file", "/etc/passwd"}, {"bytes", 3}, {"sha256", hash}})}},
        {"name with ..",
         {200, withEntry({{"name", "../Evil"}, {"file", "a.json"}, {"bytes", 3}, {"sha256", hash}})}},
        {"oversize file",
         {200, withEntry({{"name", "Big"}, {"file", "big.bin"}, {"bytes", 1ull << 40}, {"sha256", hash}})}},
        {"no hash", {200, withEntry({{"name", "Plain"}, {"file", "plain.json"}, {"bytes", 3}})}},
        {"catalogue too large", {200, std::string(ContentCatalog::kMaxCatalogBytes + 1, ' ')}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        http_.Set("/base/catalog.json", c.reply);
        auto check = ContentSystem::Instance().CheckForCatalogUpdates();
        Await(check);
        EXPECT_EQ(check.Status(), AsyncOperationStatus::Failed);
        // Passes the catalogue's address directly, as if the check had offered it. Since the check
        // failed, taking it over must fail too.
        auto update = ContentSystem::Instance().UpdateCatalogs({http_.Url("/base/catalog.json")});
        Await(update);
        EXPECT_EQ(update.Status(), AsyncOperationStatus::Failed);  // nothing was offered
        EXPECT_EQ(ContentSystem::Instance().catalog().Find("Evil"), nullptr);
        EXPECT_EQ(LoadText("DataConfig"), kConfig);
    }
    EXPECT_FALSE(fs::exists(cache_ / "catalog.json"));
    // Seen from the "files" folder in the cache, "../../.bashrc" would land exactly here in the
    // temporary folder.
    EXPECT_FALSE(fs::exists(temp_ / ".bashrc"));
}

TEST_F(ContentRemoteTest, DownloadsByNameTakeTheUnionAndRefusePathLikeNames) {
    Write(server_, "config/DataConfig.json", kNewConfig);
    Write(server_, "audio/Pop.wav", "RIFF-pop2");
    Catalogue(server_);
    Publish();
    Update(Check());
    auto& cs = ContentSystem::Instance();

    engine::LogCapture log;
    for (const std::string bad : {"../DataConfig", "/etc/passwd", "a/../../b"}) {
        // The bad name is paired with a good one to show that the whole request is refused: no
        // file has been cached after the three attempts.
        auto download = cs.DownloadDependenciesAsync(std::vector<std::string>{"DataConfig", bad});
        Await(download);
        EXPECT_EQ(download.Status(), AsyncOperationStatus::Failed) << bad;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "content: refused asset name"), 3);
    auto unknown = cs.GetDownloadSizeAsync(std::vector<std::string>{"NoSuchAsset"});
    Await(unknown);
    EXPECT_EQ(unknown.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(CachedFiles(), 0u);

    // A name given twice counts once: the size is 13 bytes, not 26, and the download below has the
    // same total.
    auto size = cs.GetDownloadSizeAsync(std::vector<std::string>{"DataConfig", "DataConfig"});
    Await(size);
    EXPECT_EQ(size.Result(), kNewConfig.size());
    auto download = cs.DownloadDependenciesAsync(std::vector<std::string>{"DataConfig", "DataConfig"});
    Await(download);
    ASSERT_TRUE(download.Succeeded()) << download.Error();
    EXPECT_EQ(download.GetDownloadStatus().totalBytes, kNewConfig.size());
    EXPECT_EQ(LoadText("DataConfig"), kNewConfig);
    EXPECT_EQ(LoadText("Pop"), "RIFF-pop");  // not asked for: still the shipped clip
    // The config is already cached, so what remains for the label is the 9 bytes of the changed
    // sound.
    EXPECT_EQ(SizeOf("Source"), std::string("RIFF-pop2").size());
}

// Downloaded sets are on trial until a start gets through with them.
class ContentSetTest : public ContentRemoteTest {
protected:
    static inline const std::string kPiece =
        R"({"name": "Piece", "rect": {"pos": [0, 0], "size": [96, 96]}})";
    // Well-formed JSON with a correct hash in its catalogue, so it passes the download checks. The
    // fault lies in the position values, which are noticed when the template itself is examined.
    static inline const std::string kBadPiece = R"({"name": "Piece", "rect": {"pos": [1e308, -1e308]}})";

    void SetUp() override {
        ContentRemoteTest::SetUp();
        Write(shipped_, "prefabs/Piece.json", kPiece);
        Write(server_, "prefabs/Piece.json", kPiece);
        shippedCatalog_ = Catalogue(shipped_);
        // The base SetUp() has already started once without the template. This second start picks
        // up the rebuilt shipped catalogue.
        Start();
    }
    // The server publishes a set with this DataConfig and Piece; the device takes it and every
    // file of it in the background, as the game's update does.
    void TakeServerSet(const std::string& config, const std::string& piece) {
        Write(server_, "config/DataConfig.json", config);
        Write(server_, "prefabs/Piece.json", piece);
        Catalogue(server_);
        Publish();
        // Taking over the catalogue comes first, because the download works from the entries of
        // the current one.
        Update(Check());
        auto download = ContentSystem::Instance().DownloadDependenciesAsync("Source");
        Await(download);
        ASSERT_TRUE(download.Succeeded()) << download.Error();
    }
    std::string SetsFile() const {
        std::ifstream in(cache_ / "sets.json", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    bool LoadsPiece() {
        auto load = ContentSystem::Instance().LoadAssetAsync<nlohmann::json>("Piece");
        Await(load);
        // Comparing the position tells the good template from the bad one, whose first value is
        // 1e308. A failed load ends the expression before the result is touched.
        return load.Succeeded() && (*load.Result())["rect"]["pos"][0] == 0;
    }
};

TEST_F(ContentSetTest, SetWithOutOfBoundsTemplateIsRefusedAtTheNextStartAndNotTakenAgain) {
    TakeServerSet(kNewConfig, kBadPiece);
    engine::LogCapture log;
    // The bad template is found during the start itself, before any test code asks for it, and the
    // shipped assets serve both names afterwards.
    Start();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "refused: Piece: rect.pos[0] = 1e+308"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "content: starting with the shipped assets"), 1);
    EXPECT_FALSE(ContentSystem::Instance().onTrial());
    EXPECT_EQ(LoadText("DataConfig"), kConfig);
    EXPECT_TRUE(LoadsPiece());

    // Later starts remember it, and the server cannot hand the same set over again.
    Start();
    EXPECT_EQ(LoadText("DataConfig"), kConfig);
    // Called directly instead of through Check(), which would report the expected failure as a
    // test failure. The server still offers the refused set at this point.
    auto check = ContentSystem::Instance().CheckForCatalogUpdates();
    Await(check);
    EXPECT_EQ(check.Status(), AsyncOperationStatus::Failed);
    EXPECT_NE(check.Error().find("failed to load on this device before"), std::string::npos) << check.Error();

    // A corrected set is taken as usual.
    TakeServerSet(kNewConfig, kPiece);
    Start();
    // The new set is in use but nothing has confirmed it yet, so it remains on trial.
    EXPECT_TRUE(ContentSystem::Instance().onTrial());
    EXPECT_EQ(LoadText("DataConfig"), kNewConfig);
}

TEST_F(ContentSetTest, ALoadRefusedDuringARunGoesBackToTheSetBeforeIt) {
    // Taken over in this run: the refused template is the first anyone sees of it.
    TakeServerSet(kNewConfig, kBadPiece);
    engine::LogCapture log;
    // The load that meets the bad template still succeeds: the system goes back first and then
    // delivers the shipped version.
    EXPECT_TRUE(LoadsPiece());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "going back to the shipped assets"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "content \"Piece\" refused: rect.pos[0]"), 1);
    EXPECT_EQ(LoadText("DataConfig"), kConfig);
    // The refusal is remembered across launches, so this start logs a warning and stays with the
    // shipped assets.
    Start();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "failed to load before"), 1);
    EXPECT_EQ(LoadText("DataConfig"), kConfig);
}

TEST_F(ContentSetTest, ASetThatGotThroughAStartIsWhereALaterBadSetGoesBackTo) {
    TakeServerSet(kNewConfig, kPiece);
    Start();
    ASSERT_TRUE(ContentSystem::Instance().onTrial());
    // Ends the trial and records the set in good.json, which makes it the one to return to when a
    // later set fails.
    ContentSystem::Instance().ConfirmStart();
    EXPECT_FALSE(ContentSystem::Instance().onTrial());
    EXPECT_TRUE(fs::exists(cache_ / "good.json"));

    const std::string later = R"({"shots": 20})";
    TakeServerSet(later, kBadPiece);
    engine::LogCapture log;
    Start();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "starting with the last downloaded content that loaded"), 1);
    // Reading 25 shots, not the shipped 30, shows that the fallback was the confirmed set.
    EXPECT_EQ(LoadText("DataConfig"), kNewConfig);
    EXPECT_TRUE(LoadsPiece());
}

TEST_F(ContentSetTest, AStartThatDiedOnANewSetGoesBackAtTheNextStart) {
    struct Case {
        const char* what;
        bool died;
        const std::string& expected;
    };
    const Case cases[] = {{"ended in order", false, kNewConfig}, {"died on the way", true, kConfig}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty cache for each case keeps the sets recorded by the previous one from affecting
        // the next.
        fs::remove_all(cache_);
        Start();
        TakeServerSet(kNewConfig, kPiece);
        Start();
        ASSERT_TRUE(ContentSystem::Instance().onTrial());
        // Copied while the set is still on trial, because the orderly Reset() below changes what
        // the file says. Writing the copy back afterwards reproduces a process that was killed
        // during its start.
        const std::string left = SetsFile();
        ContentSystem::Instance().Reset();
        // A killed process never reaches its orderly end: the file stays as the start wrote it.
        if (c.died) std::ofstream(cache_ / "sets.json", std::ios::binary) << left;
        engine::LogCapture log;
        Start();
        // An orderly end without confirmation keeps the new set, while a start that was cut off
        // counts against it and brings the shipped config back.
        EXPECT_EQ(LoadText("DataConfig"), c.expected);
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "the last start with it ended before it had loaded"),
                  c.died ? 1 : 0);
    }
}

}  // namespace
