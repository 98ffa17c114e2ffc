/*
 * Plays clips through AudioSource on the silent backend, which makes no sound but records each
 * voice: its clip, volume, loop flag, time played and whether it was stopped. Time moves only when
 * a test calls Seconds, so lengths can be checked without waiting. A test acts on the sources and
 * then reads the result from the backend's Active, History and counts. The last test drives a
 * SilentAudioBackend of its own with a hand-moved clock.
 */
#include <gtest/gtest.h>

#include "AudioTestClips.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

using audiotest::Clip;
using engine::AudioDevice;
using engine::AudioSource;
using engine::GameObject;
using engine::SilentAudioBackend;
using engine::VoiceState;

namespace {

// Puts two sources on one object: `effects` for one-shots and `music`, the only one set to loop.
class AudioSourceTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        // The engine fixture comes up first and goes down last, so the device starts and shuts
        // down while the engine is set up.
        EngineFixture::SetUp();
        AudioDevice::Instance().Init(true);
        object = GameObject::Create("audio");
        effects = object->AddComponent<AudioSource>();
        music = object->AddComponent<AudioSource>();
        music->SetLoop(true);
    }
    void TearDown() override {
        AudioDevice::Instance().Shutdown();
        EngineFixture::TearDown();
    }
    // Needs Init(true) to have run, since the pointer from silent() is used unchecked.
    static SilentAudioBackend& Silent() { return *AudioDevice::Instance().silent(); }
    // Advances the clock the silent backend reads, as the frame loop does.
    static void Seconds(double s) {
        // Adding 0.5 rounds to the nearest whole frame, so a product just below a whole number
        // does not lose one: 0.25 s gives 15 frames, 0.3 s gives 18.
        for (int i = 0; i < static_cast<int>(s * 60.0 + 0.5); ++i)
            engine::Time::BeginFrame(1.f / 60.f);
    }

    GameObject* object = nullptr;
    AudioSource* effects = nullptr;
    AudioSource* music = nullptr;
};

TEST_F(AudioSourceTest, OneShotsOverlapAndEndOnTheirOwn) {
    ASSERT_NE(AudioDevice::Instance().silent(), nullptr);
    auto pop = Clip("pop", 0.5);
    auto boom = Clip("boom", 1.0);
    effects->PlayOneShot(pop);
    Seconds(0.25);
    effects->PlayOneShot(pop);  // the first is still sounding
    effects->PlayOneShot(boom, 0.5f);
    EXPECT_EQ(Silent().PlayingCount("pop"), 2);
    EXPECT_EQ(effects->playingOneShots(), 3);
    EXPECT_FALSE(effects->isPlaying()) << "one-shots are not the source's own clip";

    // The clock is now at 0.55 s: the second pop, started at 0.25 s, lasts until 0.75 s, and the
    // boom until 1.25 s.
    Seconds(0.3);  // the first pop ended at 0.5 s
    EXPECT_EQ(Silent().PlayingCount("pop"), 1);
    Seconds(1.0);
    EXPECT_EQ(effects->playingOneShots(), 0);
    EXPECT_EQ(Silent().StartCount("pop"), 2);
    const auto history = Silent().History();
    ASSERT_EQ(history.size(), 3u);
    // The record shows the clip's full 0.5 s, not the 0.55 s at which the count was next read, and
    // `stopped` stays false because the voice ran out by itself.
    EXPECT_NEAR(history[0].playedSeconds, 0.5, 1e-6);
    EXPECT_FALSE(history[0].stopped);
    EXPECT_FLOAT_EQ(history[2].volume, 0.5f);
}

TEST_F(AudioSourceTest, LoopKeepsPlayingUntilStopped) {
    music->SetClip(Clip("bgm", 2.0));
    music->Play();
    Seconds(7.0);
    EXPECT_TRUE(music->isPlaying());
    ASSERT_EQ(Silent().Active().size(), 1u);
    EXPECT_TRUE(Silent().Active()[0].loop);
    // The time played adds up over the rounds of the 2 s clip and does not wrap. The tolerance of
    // 0.02 s is a little more than one frame.
    EXPECT_NEAR(Silent().Active()[0].playedSeconds, 7.0, 0.02);

    music->Stop();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(Silent().Active().empty());
    EXPECT_TRUE(Silent().History().back().stopped);
}

TEST_F(AudioSourceTest, ClipWithoutLoopEndsAndPlayRestartsIt) {
    effects->SetClip(Clip("jingle", 1.0));
    effects->Play();
    Seconds(0.5);
    effects->Play();  // restarts: the old voice ends, one voice remains
    EXPECT_EQ(Silent().PlayingCount("jingle"), 1);
    // 1.3 s after the first Play but only 0.8 s after the second, so the 1 s clip still sounds
    // only because it was restarted. Another 0.4 s takes it past its end.
    Seconds(0.8);
    EXPECT_TRUE(effects->isPlaying());
    Seconds(0.4);
    EXPECT_FALSE(effects->isPlaying());
    EXPECT_EQ(Silent().StartCount("jingle"), 2);
}

TEST_F(AudioSourceTest, StopAlsoEndsOneShotsAndAnotherClipReplacesThePlayingOne) {
    music->SetClip(Clip("a", 5.0));
    music->Play();
    music->PlayOneShot(Clip("pop", 1.0));
    music->Stop();
    EXPECT_TRUE(Silent().Active().empty());

    music->Play();
    music->SetClip(Clip("b", 5.0));
    EXPECT_FALSE(music->isPlaying()) << "a new clip stops the old one until Play";
    music->Play();
    EXPECT_EQ(Silent().PlayingCount("b"), 1);
    EXPECT_EQ(Silent().PlayingCount("a"), 0);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndUnPauseCarriesOn) {
    music->SetClip(Clip("bgm", 10.0));
    music->Play();
    Seconds(1.0);
    music->Pause();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(music->isPaused());
    Seconds(3.0);
    music->UnPause();
    Seconds(1.0);
    EXPECT_TRUE(music->isPlaying());
    // 1 s before the pause and 1 s after it; with the 3 s in between counted it would be 5.
    EXPECT_NEAR(Silent().Active()[0].playedSeconds, 2.0, 0.02);
}

TEST_F(AudioSourceTest, VolumeAndMuteApplyToWhatPlaysNowAndLater) {
    music->SetClip(Clip("bgm", 10.0));
    music->SetVolume(0.8f);
    music->Play();
    effects->SetVolume(0.5f);
    effects->PlayOneShot(Clip("pop", 1.0), 0.5f);
    // Gives the volume of the first active voice with this clip name, or -1, which no check
    // expects, when none is active.
    auto volumeOf = [](const char* name) {
        for (const auto& r : Silent().Active())
            if (r.clip == name) return r.volume;
        return -1.f;
    };
    EXPECT_FLOAT_EQ(volumeOf("bgm"), 0.8f);
    // The source's volume times the one-shot's own scale: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(volumeOf("pop"), 0.25f);

    music->SetVolume(0.f);  // the music switch turned off: silent but still running
    EXPECT_FLOAT_EQ(volumeOf("bgm"), 0.f);
    EXPECT_TRUE(music->isPlaying());
    music->SetVolume(1.f);
    EXPECT_FLOAT_EQ(volumeOf("bgm"), 1.f);

    effects->SetMute(true);
    EXPECT_FLOAT_EQ(volumeOf("pop"), 0.f);
    effects->PlayOneShot(Clip("click", 1.0));
    EXPECT_FLOAT_EQ(volumeOf("click"), 0.f);
    effects->SetMute(false);
    // The click began while muted, yet it comes up at the source's 0.5, and the pop returns to
    // 0.25, so each voice keeps its own scale through a mute.
    EXPECT_FLOAT_EQ(volumeOf("click"), 0.5f);
    EXPECT_FLOAT_EQ(volumeOf("pop"), 0.25f);

    music->SetVolume(3.f);
    EXPECT_FLOAT_EQ(music->volume(), 1.f);
}

TEST_F(AudioSourceTest, BurstOfEffectsCannotTakeTheMusicChannel) {
    auto pop = Clip("pop", 5.0);
    for (int i = 0; i < engine::kEffectChannels + 10; ++i)
        effects->PlayOneShot(pop);
    // One-shots draw on a limited set of effect channels, while the source's own clip uses a
    // dedicated one and can still start when the effects are full.
    EXPECT_EQ(effects->playingOneShots(), engine::kEffectChannels) << "extra one-shots are dropped";
    music->SetClip(Clip("bgm", 5.0));
    music->Play();
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(AudioSourceTest, InactiveObjectsStopAndDoNotPlay) {
    music->SetClip(Clip("bgm", 10.0));
    music->Play();
    effects->PlayOneShot(Clip("pop", 10.0));
    object->SetActive(false);
    EXPECT_TRUE(Silent().Active().empty());
    // Both calls are made while the object is inactive and must start nothing, not even later when
    // it wakes.
    music->Play();
    effects->PlayOneShot(Clip("pop", 10.0));
    EXPECT_TRUE(Silent().Active().empty());
    object->SetActive(true);
    music->Play();
    EXPECT_TRUE(music->isPlaying());

    // From here on `object`, `effects` and `music` point to freed objects; TearDown does not touch
    // them.
    GameObject::DestroyImmediate(object);
    EXPECT_TRUE(Silent().Active().empty());
}

TEST_F(AudioSourceTest, ACopyTakesTheSettingsButNotThePlayingVoices) {
    music->SetClip(Clip("bgm", 10.0));
    music->SetVolume(0.4f);
    music->Play();
    auto* copy = GameObject::Instantiate(*object);
    AudioSource* copiedMusic = nullptr;
    // The copy holds two sources as well; the loop flag tells the music one apart, which also
    // shows that the flag was copied.
    for (const auto& c : copy->components())
        if (auto* s = dynamic_cast<AudioSource*>(c.get()); s && s->loop()) copiedMusic = s;
    ASSERT_NE(copiedMusic, nullptr);
    EXPECT_FALSE(copiedMusic->isPlaying());
    EXPECT_FLOAT_EQ(copiedMusic->volume(), 0.4f);
    copiedMusic->Stop();
    EXPECT_TRUE(music->isPlaying()) << "stopping the copy leaves the original alone";
}

TEST_F(AudioSourceTest, ANewDeviceLeavesOldVoicesBehind) {
    music->SetClip(Clip("bgm", 10.0));
    music->Play();
    // A second Init replaces the backend, so the voice the source still remembers belongs to the
    // old one.
    AudioDevice::Instance().Init(true);
    EXPECT_FALSE(music->isPlaying());
    music->Stop();  // harmless on the new backend
    music->Play();
    EXPECT_TRUE(music->isPlaying());
    // The new backend counts from zero and has seen only the last Play.
    EXPECT_EQ(Silent().StartCount("bgm"), 1);
}

}  // namespace

namespace {

TEST(SilentAudioBackend, KeepsOnlyARecentHistorySoLongRunsStayFlat) {
    double now = 0.0;
    // The backend reads the time through this function, so `now` must outlive it. Each 0.1 s pop
    // is over before the next starts 0.2 s later.
    SilentAudioBackend backend([&now] { return now; });
    auto pop = Clip("pop", 0.1);
    for (int i = 0; i < 1000; ++i) {
        backend.Start(pop, false, 1.f, engine::VoiceKind::Effect);
        now += 0.2;
    }
    EXPECT_EQ(backend.StartCount("pop"), 1000);
    EXPECT_EQ(backend.History().size(), SilentAudioBackend::kHistory);
    // Finished voices are kept up to kHistory and live ones are limited by the channels, so 1000
    // starts cannot make the list grow further.
    EXPECT_LE(backend.tracked(),
              SilentAudioBackend::kHistory + engine::kEffectChannels + engine::kDedicatedChannels);
    EXPECT_TRUE(backend.Active().empty());
    // A zero-length clip ends at once but still gets its own id.
    const auto id = backend.Start(Clip("empty", 0.0), false, 1.f, engine::VoiceKind::Effect);
    EXPECT_EQ(backend.Record(id).clip, "empty");
    EXPECT_EQ(backend.State(id), VoiceState::Stopped);
}

}  // namespace
