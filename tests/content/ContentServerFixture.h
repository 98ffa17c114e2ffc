/*
 * Sets up a device folder and a server folder that start with identical content and connects the
 * content system to both. A test may change the server folder, must call Publish to turn its files
 * into HTTP answers, and then drives frames with RunUntil until an operation ends. The content
 * system is a singleton, so it is reset on the way in and on the way out.
 */
#pragma once
// A device with shipped content, its download cache and a content server on the loopback, all
// in a temporary folder; each test publishes what the server offers.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "engine/content/CatalogBuilder.h"
#include "engine/content/ContentSystem.h"
#include "engine/platform/Culture.h"
#include "engine/platform/Log.h"
#include "support/EngineFixture.h"
#include "support/LoopbackHttpServer.h"

namespace testsupport {

class ContentServerFixture : public EngineFixture {
protected:
    // Both texts are 13 bytes long, so a size comparison alone cannot tell the old content from
    // the new.
    static inline const std::string kConfig = R"({"shots": 30})";
    static inline const std::string kNewConfig = R"({"shots": 25})";

    void SetUp() override {
        EngineFixture::SetUp();
        engine::Culture::SetOverride("en-US");  // messages with decimals read the same everywhere
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "zr_download_XXXXXX").string();
        temp_ = mkdtemp(pattern.data());
        shipped_ = temp_ / "shipped";
        server_ = temp_ / "server";
        Write(shipped_, "config/DataConfig.json", kConfig);
        Write(shipped_, "audio/Pop.wav", "RIFF-pop");
        Catalogue(shipped_);
        // The copy is made after the catalogue is written, so the server begins with the same
        // catalogue as the device and offers nothing new until ChangeServerContent runs.
        fs::copy(shipped_, server_, fs::copy_options::recursive);
        auto& cs = engine::ContentSystem::Instance();
        cs.Reset();
        cs.SetRoot(shipped_);
        cs.SetCacheFolder(temp_ / "cache");
        cs.SetRemoteUrl(http_.Url("/ZududaRirazev/0.1.0/Google/Release"));
        cs.AttachToFrameLoop();
    }
    void TearDown() override {
        // The reset comes before remove_all, so the content system is no longer set to this test's
        // folders when they are deleted.
        engine::ContentSystem::Instance().Reset();
        engine::Culture::SetOverride("");
        EngineFixture::TearDown();
        std::filesystem::remove_all(temp_);
    }

    static void Write(const std::filesystem::path& root, const std::string& rel, const std::string& bytes) {
        std::filesystem::create_directories((root / rel).parent_path());
        std::ofstream(root / rel, std::ios::binary) << bytes;
    }
    static void Catalogue(const std::filesystem::path& root) {
        std::vector<std::string> errors;
        auto catalog = engine::CatalogBuilder::Build(root, "1", errors);
        // ASSERT_TRUE returns from this function alone. The caller carries on, with the failure
        // recorded and no catalogue written.
        ASSERT_TRUE(catalog);
        std::ofstream(root / "catalog.json") << catalog->Dump();
    }
    // The server offers a newer DataConfig.
    void ChangeServerContent() {
        Write(server_, "config/DataConfig.json", kNewConfig);
        // The catalogue has to be rebuilt after the file changes, or it would still describe the
        // old bytes.
        Catalogue(server_);
    }
    std::string Path(const std::string& rel) const { return "/ZududaRirazev/0.1.0/Google/Release/" + rel; }
    // Serves the server folder as a static web server would.
    void Publish() {
        namespace fs = std::filesystem;
        // The files are read now and handed over as bytes, so a later change in the server folder
        // needs another Publish. The walk includes catalog.json, as it lies in the same folder.
        for (const auto& f : fs::recursive_directory_iterator(server_)) {
            if (!f.is_regular_file()) continue;
            std::ifstream in(f.path(), std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // generic_string gives forward slashes on any platform, as the URL path needs.
            http_.Set(Path(fs::relative(f.path(), server_).generic_string()), {200, bytes});
        }
    }
    // Runs frames (letting the loopback answer in between) until `done` or a generous cap.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 5000) {
        // With a sleep of at least 1 ms per round, the default cap of 5000 frames waits five
        // seconds or more before giving up.
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asks once more, because the last frame may have completed the work.
        return done();
    }
    std::string LoadText(const std::string& name) {
        auto load = engine::ContentSystem::Instance().LoadAssetAsync<std::string>(name);
        RunUntil([&] { return load.IsDone(); });
        // A failed load becomes a marker text, so a test can compare the result directly without
        // touching a missing asset.
        return load.Succeeded() ? *load.Result() : "<failed>";
    }

    LoopbackHttpServer http_;
    std::filesystem::path temp_, shipped_, server_;
};

}  // namespace testsupport
