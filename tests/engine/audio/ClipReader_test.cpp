/*
 * Reads a clip through the SDL_RWops that OpenClipAsWav() returns, first with SDL's WAV loader and
 * then with raw seeks and reads. The first test proves the header and samples, the second the
 * limits of the stream.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <vector>

#include "engine/audio/ClipReader.h"

namespace {

// SDL's own WAV reader must get back exactly the clip, for both channel counts.
TEST(ClipReader, ReadsBackAsTheClipsOwnSamples) {
    for (int channels : {1, 2}) {
        SCOPED_TRACE(channels);
        std::vector<int16_t> samples;
        // The ramp passes the 16-bit range and wraps: sample 1696 is 32752 and the next is -32747.
        // This covers large values of both signs.
        for (int i = 0; i < 3001 * channels; ++i)
            samples.push_back(static_cast<int16_t>(i * 37 - 30000));
        auto clip = std::make_shared<engine::AudioClip>("clip", 22050, channels, samples);
        SDL_AudioSpec spec{};
        Uint8* data = nullptr;
        Uint32 bytes = 0;
        // The 1 tells SDL to close the stream itself, so just the sample buffer is left to free.
        ASSERT_NE(SDL_LoadWAV_RW(engine::OpenClipAsWav(clip), 1, &spec, &data, &bytes), nullptr)
            << SDL_GetError();
        EXPECT_EQ(spec.freq, 22050);
        EXPECT_EQ(spec.channels, channels);
        EXPECT_EQ(spec.format, AUDIO_S16LSB);
        ASSERT_EQ(bytes, samples.size() * sizeof(int16_t));
        EXPECT_EQ(std::memcmp(data, samples.data(), bytes), 0);
        SDL_FreeWAV(data);
    }
}

TEST(ClipReader, SeeksAndReadsStopAtTheEnds) {
    auto clip = std::make_shared<engine::AudioClip>("clip", 8000, 1, std::vector<int16_t>{1, 2, 3});
    SDL_RWops* rw = engine::OpenClipAsWav(clip);
    ASSERT_NE(rw, nullptr);
    // A 44-byte WAV header plus three 2-byte samples makes 50 bytes, so two bytes before the end
    // is offset 48, the last sample.
    EXPECT_EQ(SDL_RWsize(rw), 44 + 6);
    EXPECT_EQ(SDL_RWseek(rw, -2, RW_SEEK_END), 48);
    int16_t last[4] = {};
    EXPECT_EQ(SDL_RWread(rw, last, 1, sizeof last), 2u) << "only what is left";
    EXPECT_EQ(last[0], 3);
    EXPECT_EQ(SDL_RWread(rw, last, 1, sizeof last), 0u);
    EXPECT_LT(SDL_RWseek(rw, -1, RW_SEEK_SET), 0);
    EXPECT_EQ(SDL_RWwrite(rw, last, 1, 2), 0u);
    EXPECT_EQ(SDL_RWclose(rw), 0);
}

}  // namespace
