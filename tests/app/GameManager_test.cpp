/*
 * Runs a real GameManager against a throwaway assets folder with two silent sounds, a generated
 * catalog and a silent audio device. The fixture prepares the folder and the global services
 * first, then brings up the manager and hands it a small config. The tests drive the manager or a
 * window and read the effects back from the log, from the start counts of the silent backend and
 * from the pulses recorded by the desktop device tool. These services are singletons, so setup and
 * teardown both reset them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/content/CatalogBuilder.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/GameObject.h"
#include "engine/native/DesktopDeviceTool.h"
#include "engine/native/NativeBridge.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "src/app/GameManager.h"
#include "src/content/AssetLoader.h"
#include "src/ui/WindowBase.h"
#include "support/EngineFixture.h"

namespace fs = std::filesystem;
using ZemraGame::GameManager;

namespace {

std::string Wav() {
    // 100 silent 16-bit mono samples at 8 kHz.
    std::string h = "RIFF";
    // Appends the low n bytes of v, lowest first, as WAV headers need: 8000 is 0x1F40, so four
    // bytes come out as 40 1F 00 00.
    auto le = [&](uint32_t v, int n) {
        for (int i = 0; i < n; ++i)
            h.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36, plus 200 bytes of samples.
    le(36 + 200, 4);
    h += "WAVEfmt ";
    // In order: chunk length 16, PCM, one channel, 8000 samples a second, 16000 bytes a second
    // (8000 times 2), 2 bytes per sample frame, 16 bits.
    le(16, 4), le(1, 2), le(1, 2), le(8000, 4), le(16000, 4), le(2, 2), le(16, 2);
    h += "data";
    le(200, 4);
    return h + std::string(200, '\0');
}

class GameManagerTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        std::string pattern = (fs::temp_directory_path() / "zr_gm_XXXXXX").string();
        // mkdtemp writes the chosen name over the X's, so it needs the string's own writable
        // buffer.
        root_ = mkdtemp(pattern.data());
        engine::DataFolder::SetOverride(root_ / "data");
        fs::create_directories(root_ / "assets" / "audio");
        // The sounds must be on disk before the catalog is built from this folder. Each temporary
        // stream closes at the end of its statement, which flushes the file.
        for (const char* n : {"ui_open", "ui_close"})
            std::ofstream(root_ / "assets" / "audio" / (std::string(n) + ".wav")) << Wav();
        std::vector<std::string> errors;
        std::ofstream(root_ / "assets" / "catalog.json")
            << engine::CatalogBuilder::Build(root_ / "assets", "1", errors)->Dump();
        ZemraGame::AssetLoader::ClearCache();
        engine::ContentSystem::Instance().Reset();
        engine::ContentSystem::Instance().SetRoot(root_ / "assets");
        engine::ContentSystem::Instance().AttachToFrameLoop();
        engine::AudioDevice::Instance().Init(true);
        engine::NativeBridge::Instance().Reset();
        engine::DesktopDeviceTool::Register();

        auto* host = engine::GameObject::Create("GameManager");
        // The host stays inactive until both components are on it, so the manager is switched on
        // with ConfigManager already beside it.
        host->SetActive(false);
        host->AddComponent<ZemraGame::ConfigManager>();
        gm_ = host->AddComponent<GameManager>();
        host->SetActive(true);
        auto cfg = std::make_shared<ZemraGame::WCFGDataAsset>();
        // The window test depends on ids 18 and 19 leading to these two names.
        cfg->audioCFG.audioTable = {{18, "ui_open"}, {19, "ui_close"}};
        gm_->InitCFG(cfg, nullptr);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        ZemraGame::AssetLoader::ClearCache();
        engine::ContentSystem::Instance().Reset();
        engine::AudioDevice::Instance().Shutdown();
        engine::NativeBridge::Instance().Reset();
        engine::DataFolder::Reset();
        fs::remove_all(root_);
    }
    // Fetches the tool through the bridge by class name, so it works only after Register. std::get
    // throws if the call returns anything but an object.
    const std::vector<int64_t>& Pulses() {
        auto v = engine::NativeBridge::Instance()
                     .Bind(engine::DesktopDeviceTool::kClassName)
                     .CallStatic("getInstance");
        return static_cast<engine::DesktopDeviceTool&>(*std::get<std::shared_ptr<engine::NativeObject>>(v))
            .vibrations();
    }
    fs::path root_;
    GameManager* gm_ = nullptr;
};

TEST_F(GameManagerTest, BuildsItsServicesAndSurvivesSceneChanges) {
    ASSERT_EQ(GameManager::Instance(), gm_);
    EXPECT_NE(gm_->GetDataManager(), nullptr);
    EXPECT_NE(gm_->GetCFGManager(), nullptr);
    EXPECT_NE(gm_->audioMgr, nullptr);
    EXPECT_EQ(gm_->gameObject()->scene(), &engine::SceneManager::Instance().persistentScene());
    engine::LogCapture log;
    // The config above fills in only the audio table, so text 8 is not found: the caller gets
    // "Error" with font 0, and one error is logged.
    EXPECT_EQ(gm_->GetLocalizationText(8), (ZemraGame::TextAndFont{"Error", 0}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Localization Error ID:8"), 1);
}

TEST_F(GameManagerTest, WindowsPlayTheirOpenAndCloseSounds) {
    auto* w = engine::GameObject::Create("Win")->AddComponent<ZemraGame::GenericWindow>();
    w->_mainObj = engine::GameObject::Create("Main", w->gameObject());
    w->OpenWindow({});
    w->CloseWindow();
    Frames(1);
    auto* silent = engine::AudioDevice::Instance().silent();
    EXPECT_EQ(silent->StartCount("ui_open"), 1);
    EXPECT_EQ(silent->StartCount("ui_close"), 1);
    w->isShowAudio = false;
    w->OpenWindow({});
    w->CloseWindowMute();
    Frames(1);
    // Still 1 after a second opening, so isShowAudio set to false kept the window quiet.
    EXPECT_EQ(silent->StartCount("ui_open"), 1);
}

TEST_F(GameManagerTest, VibrationFollowsTheSettingAndPopPulsesAreThrottled) {
    for (int i = 0; i < 5; ++i)
        gm_->BubbleDisappearVibrate();  // one pulse per 20 ms gate
    EXPECT_EQ(Pulses(), (std::vector<int64_t>{15}));
    Frames(2);  // 33 ms: the gate is open again
    gm_->BubbleDisappearVibrate();
    EXPECT_EQ(Pulses().size(), 2u);
    // Comes in the same frame as the pop pulse before it and still gets through, so the 20 ms gate
    // does not hold back Vibrate.
    gm_->Vibrate(true);
    EXPECT_EQ(Pulses().back(), 20);

    gm_->GetDataManager()->GetSettingData().isOpenVibrate = false;
    // The explicit int64_t picks the overload that takes a length; a bool picks the other. Both
    // must respect the setting.
    gm_->Vibrate(int64_t{100});
    gm_->Vibrate(false);
    // Ten frames would let a late pulse show up. The three counted are 15, 15 and 20, all from
    // before the setting was turned off.
    Frames(10);
    EXPECT_EQ(Pulses().size(), 3u);
}

}  // namespace
