/*
 * Checks ConvertForDevice() by computing what should come out instead of comparing with stored
 * audio. Tone() samples a sine at the clip's rate, the conversion changes its rate and channels,
 * and DistanceFromTone() samples the same sine at the device's rate and reports the largest error.
 * The output length is checked separately, and two short tests cover an empty clip and an unusable
 * device format.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/audio/DeviceFormat.h"

using engine::AudioClip;
using engine::ConvertForDevice;
using engine::DeviceFormat;

namespace {

constexpr double kTone = 440.0;
constexpr double kLevel = 12000.0;

double ToneAt(double seconds) {
    return kLevel * std::sin(2.0 * M_PI * kTone * seconds);
}

// A 440 Hz tone, the right channel (when there is one) at half the left's level.
AudioClip Tone(int frequency, int channels, double seconds) {
    const auto frames = static_cast<size_t>(seconds * frequency);
    std::vector<int16_t> samples;
    for (size_t i = 0; i < frames; ++i) {
        const double v = ToneAt(static_cast<double>(i) / frequency);
        samples.push_back(static_cast<int16_t>(std::lround(v)));
        if (channels == 2) samples.push_back(static_cast<int16_t>(std::lround(v / 2)));
    }
    return AudioClip("tone", frequency, channels, std::move(samples));
}

// Largest distance of `got` from the ideal tone at the device's rate, away from the ends where
// the resampler pads.
int DistanceFromTone(const std::vector<int16_t>& got, const DeviceFormat& device, int clipChannels) {
    const int ch = device.channels;
    const double rightShare = clipChannels == 2 ? 0.5 : 1.0;
    int worst = 0;
    // Skips 256 frames at each end. Adding to f instead of subtracting from the size keeps the
    // unsigned arithmetic from wrapping when the output is shorter than that.
    for (size_t f = 256; f + 256 < got.size() / static_cast<size_t>(ch); ++f) {
        const double v = ToneAt(static_cast<double>(f) / device.frequency);
        // A mono device gets the average of both channels: for a stereo clip that is (1 + 0.5) /
        // 2, or 0.75 of the left level. On a stereo device a mono clip has a share of 1.0, so both
        // sides carry the full tone.
        const double want[2] = {ch == 1 ? v * (1.0 + rightShare) / 2 : v, v * rightShare};
        for (int c = 0; c < ch; ++c)
            worst = std::max(
                worst, static_cast<int>(
                           std::abs(got[f * static_cast<size_t>(ch) + static_cast<size_t>(c)] - want[c])));
    }
    return worst;
}

TEST(DeviceFormat, KeepsTheSoundAndItsLengthAtTheDevicesRate) {
    struct Case {
        int frequency, channels;
        DeviceFormat device;
    };
    const Case cases[] = {
        {22050, 1, {AUDIO_S16SYS, 2, 44100}},  // the music on a usual device
        {22050, 1, {AUDIO_S16SYS, 2, 48000}}, {44100, 1, {AUDIO_S16SYS, 2, 44100}},  // channels only
        {44100, 2, {AUDIO_S16SYS, 2, 44100}},                                        // nothing to do
        {11025, 2, {AUDIO_S16SYS, 2, 44100}}, {48000, 1, {AUDIO_S16SYS, 2, 44100}},
        {48000, 2, {AUDIO_S16SYS, 1, 22050}},  // down in rate and channels
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frequency << " Hz x" << c.channels << " -> "
                                        << c.device.frequency << " Hz x" << c.device.channels);
        const AudioClip clip = Tone(c.frequency, c.channels, 1.3);
        std::vector<unsigned char> out;
        std::string error;
        ASSERT_TRUE(ConvertForDevice(clip, c.device, out, &error)) << error;
        // Each case asks for 16-bit output, so two bytes make one sample.
        std::vector<int16_t> got(out.size() / 2);
        std::memcpy(got.data(), out.data(), got.size() * 2);

        // Multiplying before dividing keeps the integer result exact: 28665 frames at 22050 Hz
        // become 62400 at 48000 Hz.
        const auto frames = static_cast<size_t>(clip.frames()) * static_cast<size_t>(c.device.frequency) /
                            static_cast<size_t>(c.frequency);
        EXPECT_EQ(got.size(), frames * static_cast<size_t>(c.device.channels));
        // The allowed error of 64 is about half a percent of the tone's level of 12000, enough for
        // rounding and resampling but not for a wrong gain or a shift in time.
        EXPECT_LE(DistanceFromTone(got, c.device, c.channels), 64);
    }
}

TEST(DeviceFormat, AnEmptyClipGivesNoSound) {
    const AudioClip clip("empty", 22050, 1, {});
    // Starts with ten bytes in it, so the check also shows that old contents are cleared.
    std::vector<unsigned char> out(10, 1);
    ASSERT_TRUE(ConvertForDevice(clip, {AUDIO_S16SYS, 2, 44100}, out, nullptr));
    EXPECT_TRUE(out.empty());
}

TEST(DeviceFormat, AnUnknownDeviceFormatIsAnError) {
    const AudioClip clip = Tone(22050, 1, 0.1);
    std::vector<unsigned char> out;
    std::string error;
    EXPECT_FALSE(ConvertForDevice(clip, {0x1234, 2, 44100}, out, &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
