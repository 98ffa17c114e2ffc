/*
 * Checks which backend AudioDevice picks and how voices behave on it. The SDL_AUDIODRIVER
 * variable, set before Init(), decides whether a device can be opened, so the tests need no sound
 * hardware. Voices are then started, paused, resumed and stopped by id directly on the mixer
 * backend, and finally through an AudioSource on top of it. A recurring rule is that the id of a
 * stopped voice stays dead, even when its channel or stream has been given to another voice.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "AudioTestClips.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/platform/Log.h"

using audiotest::Clip;
using engine::AudioDevice;
using engine::VoiceKind;
using engine::VoiceState;

namespace {

class AudioDeviceTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The device is a process-wide singleton and the variable belongs to the whole process, so
        // both are undone here; otherwise the next test would start with this one's backend or
        // driver.
        AudioDevice::Instance().Shutdown();
        unsetenv("SDL_AUDIODRIVER");
    }
};

TEST_F(AudioDeviceTest, HeadlessIsSilentWithoutTryingADevice) {
    // A driver name that cannot be opened makes any attempt visible: trying it would lead to the
    // fallback warning, while the headless path must leave the log empty.
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    engine::LogCapture log;
    AudioDevice::Instance().Init(true);
    EXPECT_EQ(AudioDevice::Instance().backendName(), "silent");
    EXPECT_NE(AudioDevice::Instance().silent(), nullptr);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(AudioDeviceTest, NoDeviceFallsBackToSilentWithOneWarning) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    engine::LogCapture log;
    AudioDevice::Instance().Init(false);
    EXPECT_EQ(AudioDevice::Instance().backendName(), "silent");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "No audio device opened"), 1);
}

TEST_F(AudioDeviceTest, MixerPlaysLoopsAndOverlappingOneShotsOnTheDummyDriver) {
    // SDL's dummy driver opens without hardware, so the real mixer backend runs on a machine with
    // no sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioDevice::Instance().Init(false);
    ASSERT_EQ(AudioDevice::Instance().backendName(), "mixer");
    auto& mixer = AudioDevice::Instance().backend();

    const auto music = mixer.Start(Clip("bgm", 1.0), true, 0.5f, VoiceKind::Dedicated);
    // The two effects last 30 s so that they cannot run out while the test is still asking for
    // their state. The music is only 1 s long but loops.
    const auto pop1 = mixer.Start(Clip("pop", 30.0), false, 1.f, VoiceKind::Effect);
    const auto pop2 = mixer.Start(Clip("pop", 30.0), false, 1.f, VoiceKind::Effect);
    ASSERT_NE(music, engine::kNoVoice);
    ASSERT_NE(pop1, engine::kNoVoice);
    ASSERT_NE(pop2, engine::kNoVoice);
    EXPECT_NE(pop1, pop2);
    EXPECT_EQ(mixer.State(pop1), VoiceState::Playing);
    EXPECT_EQ(mixer.State(pop2), VoiceState::Playing);

    mixer.Pause(music);
    EXPECT_EQ(mixer.State(music), VoiceState::Paused);
    mixer.Resume(music);
    EXPECT_EQ(mixer.State(music), VoiceState::Playing);
    mixer.Stop(music);
    EXPECT_EQ(mixer.State(music), VoiceState::Stopped);
    EXPECT_EQ(mixer.State(pop1), VoiceState::Playing) << "stopping one voice leaves the others";

    // The channel of a stopped voice goes to the next one; the old id must not reach it.
    const auto next = mixer.Start(Clip("next", 30.0), false, 1.f, VoiceKind::Dedicated);
    ASSERT_NE(next, engine::kNoVoice);
    mixer.Stop(music);
    EXPECT_EQ(mixer.State(next), VoiceState::Playing);

    // The two voices checked below are of different kinds, an effect and a dedicated one, and both
    // must end.
    mixer.StopAll();
    EXPECT_EQ(mixer.State(pop1), VoiceState::Stopped);
    EXPECT_EQ(mixer.State(next), VoiceState::Stopped);
}

// The music (a long clip of a source's own) streams while the mixer's music stream is free; a
// second long one at the same time takes a channel like any clip. Both answer the same calls.
TEST_F(AudioDeviceTest, MixerStreamsOneLongClipAndPlaysAnotherAtTheSameTimeWhole) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioDevice::Instance().Init(false);
    ASSERT_EQ(AudioDevice::Instance().backendName(), "mixer");
    auto& mixer = AudioDevice::Instance().backend();

    // The clip is kept in a variable because the same one is started a second time further down.
    const auto bgm = Clip("bgm", 40.0);
    const auto music = mixer.Start(bgm, true, 0.5f, VoiceKind::Dedicated);
    const auto other = mixer.Start(Clip("long", 40.0), false, 1.f, VoiceKind::Dedicated);
    ASSERT_NE(music, engine::kNoVoice);
    ASSERT_NE(other, engine::kNoVoice);
    EXPECT_NE(music, other);
    EXPECT_EQ(Mix_PlayingMusic(), 1) << "the first is on the music stream";
    // Pausing and resuming take different SDL_mixer calls for the music stream and for channels,
    // so the same sequence is run on both voices.
    for (auto voice : {music, other}) {
        SCOPED_TRACE(voice == music ? "streamed" : "whole");
        EXPECT_EQ(mixer.State(voice), VoiceState::Playing);
        mixer.SetVolume(voice, 0.2f);
        mixer.Pause(voice);
        EXPECT_EQ(mixer.State(voice), VoiceState::Paused);
        mixer.Resume(voice);
        EXPECT_EQ(mixer.State(voice), VoiceState::Playing);
    }
    mixer.Stop(music);
    EXPECT_EQ(mixer.State(music), VoiceState::Stopped);
    EXPECT_EQ(mixer.State(other), VoiceState::Playing) << "stopping the music leaves the rest";
    EXPECT_EQ(Mix_PlayingMusic(), 0);

    // Started again, the music gets a new id; the old one stays stopped and can't reach it.
    const auto again = mixer.Start(bgm, true, 0.5f, VoiceKind::Dedicated);
    ASSERT_NE(again, engine::kNoVoice);
    EXPECT_NE(again, music);
    // Both calls use the old id while the restarted music plays. If ids were matched by stream
    // alone, they would stop or pause the new voice.
    mixer.Stop(music);
    mixer.Pause(music);
    EXPECT_EQ(mixer.State(again), VoiceState::Playing);
    EXPECT_EQ(mixer.State(music), VoiceState::Stopped);

    mixer.StopAll();
    EXPECT_EQ(mixer.State(again), VoiceState::Stopped);
    EXPECT_EQ(mixer.State(other), VoiceState::Stopped);
}

TEST_F(AudioDeviceTest, SourcesWorkTheSameOnTheMixer) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioDevice::Instance().Init(false);
    ASSERT_EQ(AudioDevice::Instance().backendName(), "mixer");
    engine::AudioSource source;
    source.SetClip(Clip("bgm", 1.0));
    source.SetLoop(true);
    source.Play();
    source.PlayOneShot(Clip("pop", 30.0));
    source.PlayOneShot(Clip("pop", 30.0));
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.playingOneShots(), 2);
    // Muting silences the source without ending its playback, so isPlaying() must stay true.
    source.SetMute(true);
    EXPECT_TRUE(source.isPlaying());
    // Stop() ends the one-shots as well as the source's own clip, although each pop would have 30
    // s to run.
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.playingOneShots(), 0);
}

}  // namespace
