/*
 * Runs the audio manager against a silent device and a small content catalog built in a scratch
 * folder, so that loads and starts can be counted without sound hardware. The fixture writes two
 * WAV files, builds the catalog over them and hands the manager an id table and a settings object.
 * The tests then flip the settings, ask for sounds by id and advance frames, because a clip that
 * is not yet loaded arrives only once the frame loop has run.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/content/CatalogBuilder.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "src/audio/AudioManager.h"
#include "src/config/ConfigManager.h"
#include "support/EngineFixture.h"

namespace fs = std::filesystem;
using ZemraGame::AudioManager;

namespace {

// A mono 16-bit WAV of `samples` silent samples at 8 kHz.
std::string Wav(uint32_t samples) {
    // Lowest byte first, as RIFF fields require: le(8000, 4) gives the hex bytes 40 1F 00 00.
    auto le = [](uint32_t v, int bytes) {
        std::string s;
        for (int i = 0; i < bytes; ++i)
            s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
        return s;
    };
    // Each sample takes two bytes, and the RIFF size counts the 36 header bytes that follow it
    // plus the data: Wav(800) carries 1600 data bytes, states 1636 and lasts 0.1 s.
    const uint32_t data = samples * 2;
    return "RIFF" + le(36 + data, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(8000, 4) +
           le(16000, 4) + le(2, 2) + le(16, 2) + "data" + le(data, 4) + std::string(data, '\0');
}

class AudioManagerTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ZemraGame::AssetLoader::ClearCache();
        std::string pattern = (fs::temp_directory_path() / "zr_audio_XXXXXX").string();
        // mkdtemp replaces the XXXXXX inside the buffer it is given, so the pattern has to be a
        // writable string.
        root_ = mkdtemp(pattern.data());
        fs::create_directories(root_ / "audio");
        std::ofstream(root_ / "audio" / "sfx_pop.wav", std::ios::binary) << Wav(800);
        std::ofstream(root_ / "audio" / "bgm_main.wav", std::ios::binary) << Wav(8000);
        std::vector<std::string> errors;
        // The temporary streams above close at the end of their statements, so both sounds are
        // written out before the catalog is built from the folder.
        std::ofstream(root_ / "catalog.json") << engine::CatalogBuilder::Build(root_, "1", errors)->Dump();
        auto& cs = engine::ContentSystem::Instance();
        cs.Reset();
        cs.SetRoot(root_);
        cs.AttachToFrameLoop();
        engine::AudioDevice::Instance().Init(true);

        auto cfgAsset = std::make_shared<ZemraGame::WCFGDataAsset>();
        cfgAsset->audioCFG.audioTable = {{33, "sfx_pop"}, {11, "bgm_main"}};
        auto* host = engine::GameObject::Create("GameManager");
        cfg_ = host->AddComponent<ZemraGame::ConfigManager>();
        cfg_->Init(cfgAsset, nullptr);
        audio_ = host->AddComponent<AudioManager>();
        audio_->Init(settings_, cfg_);
    }
    void TearDown() override {
        ZemraGame::AssetLoader::ClearCache();
        engine::ContentSystem::Instance().Reset();
        EngineFixture::TearDown();
        engine::AudioDevice::Instance().Shutdown();
        fs::remove_all(root_);
    }
    engine::SilentAudioBackend& silent() { return *engine::AudioDevice::Instance().silent(); }

    fs::path root_;
    // Tests change this after Init and expect the manager to follow, so the manager must see this
    // very object, which has to outlive its use there.
    ZemraGame::SettingDataAsset settings_;
    ZemraGame::ConfigManager* cfg_ = nullptr;
    AudioManager* audio_ = nullptr;
};

TEST_F(AudioManagerTest, EffectsFollowTheSoundSwitchAndPlayOnceLoaded) {
    settings_.isOpenSound = false;
    audio_->PlayOneShot(33);
    Frames(2);
    EXPECT_EQ(ZemraGame::AssetLoader::CacheSize(), 0u);  // not even loaded
    EXPECT_EQ(silent().StartCount("sfx_pop"), 0);

    settings_.isOpenSound = true;
    audio_->PlayOneShot(33);
    audio_->PlayOneShot(33);  // asked twice before it arrives: plays twice
    EXPECT_EQ(silent().StartCount("sfx_pop"), 0);
    Frames(1);
    EXPECT_EQ(silent().StartCount("sfx_pop"), 2);
    audio_->PlayOneShot(33);  // loaded now: at once
    EXPECT_EQ(silent().StartCount("sfx_pop"), 3);
}

TEST_F(AudioManagerTest, MusicSwitchedOffStaysSilentAndUnloaded) {
    settings_.isOpenMusic = false;
    audio_->UpdateAudioState();
    audio_->PlayBGM(11);
    Frames(2);
    EXPECT_FLOAT_EQ(audio_->bgmAudioSource->volume(), 0.f);
    EXPECT_EQ(ZemraGame::AssetLoader::CacheSize(), 0u);

    settings_.isOpenMusic = true;
    audio_->UpdateAudioState();
    // The request made while music was off loaded nothing, so the track is asked for again; one
    // frame then delivers it.
    audio_->PlayBGM(11);
    Frames(1);
    EXPECT_TRUE(audio_->bgmAudioSource->isPlaying());
    EXPECT_TRUE(audio_->bgmAudioSource->loop());
    EXPECT_FLOAT_EQ(audio_->bgmAudioSource->volume(), 1.f);
    audio_->StopBGM();
    EXPECT_FALSE(audio_->bgmAudioSource->isPlaying());
}

TEST_F(AudioManagerTest, UnknownIdLogsAndPlaysNothing) {
    engine::LogCapture log;
    // The table from SetUp holds only ids 33 and 11, so 99 takes the failed lookup path.
    audio_->PlayOneShot(99);
    Frames(1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "未找到对应的音效值，ID:99"), 1);
    EXPECT_TRUE(silent().History().empty());
}

}  // namespace
