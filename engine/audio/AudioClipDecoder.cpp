/*
 * Turns WAV or Ogg Vorbis bytes into a 16-bit clip with one or two channels at the source's own
 * rate. DecodeFile reads the whole file and passes it to Decode, which picks a decoder by the
 * leading bytes. A failure at any stage returns null and, if the caller gave an error string,
 * fills it.
 */
#include "engine/audio/AudioClipDecoder.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine {
namespace {

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

bool StartsWith(std::span<const uint8_t> bytes, size_t at, const char* magic) {
    size_t n = std::strlen(magic);
    // The length test comes first, so input shorter than the magic is never read past its end.
    return bytes.size() >= at + n && std::memcmp(bytes.data() + at, magic, n) == 0;
}

std::shared_ptr<AudioClip> DecodeWav(std::span<const uint8_t> bytes, std::string name, std::string* error) {
    // SDL reads straight from `bytes` without a copy, so they must stay valid until the WAV is
    // loaded.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        SetError(error, SDL_GetError());
        return nullptr;
    }
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close `rw` on success and failure alike, so no path here frees it.
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
        SetError(error, std::string("not a readable WAV: ") + SDL_GetError());
        return nullptr;
    }
    // More than two channels are folded down; the game's sounds are mono or stereo.
    const int channels = spec.channels >= 2 ? 2 : 1;
    SDL_AudioCVT cvt;
    // Source and target rates are the same, so only the sample format and channel count can
    // change.
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS,
                          static_cast<Uint8>(channels), spec.freq) < 0) {
        SDL_FreeWAV(buffer);
        SetError(error, std::string("unsupported WAV format: ") + SDL_GetError());
        return nullptr;
    }
    // SDL converts in place, so the buffer must hold the largest stage: 1000 bytes of 8-bit mono
    // grow to 2000 as 16-bit.
    std::vector<Uint8> work(static_cast<size_t>(length) *
                            static_cast<size_t>(cvt.len_mult > 0 ? cvt.len_mult : 1));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        SetError(error, std::string("WAV conversion failed: ") + SDL_GetError());
        return nullptr;
    }
    // `len_cvt` is filled in by the conversion, so without one the loaded length counts.
    const size_t outBytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : static_cast<size_t>(length);
    // Rounds down to whole frames: 10 bytes of stereo hold 5 values, of which 4 are kept as 2
    // frames.
    const size_t values =
        outBytes / sizeof(int16_t) / static_cast<size_t>(channels) * static_cast<size_t>(channels);
    std::vector<int16_t> samples(values);
    std::memcpy(samples.data(), work.data(), values * sizeof(int16_t));
    return std::make_shared<AudioClip>(std::move(name), spec.freq, channels, std::move(samples));
}

std::shared_ptr<AudioClip> DecodeVorbis(std::span<const uint8_t> bytes, std::string name,
                                        std::string* error) {
    int channels = 0;
    int rate = 0;
    short* output = nullptr;
    // The decoder allocates `output` with malloc, so both the error path and the normal one
    // release it with free.
    const int frames =
        stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &rate, &output);
    if (frames < 0 || !output || channels < 1 || rate <= 0) {
        std::free(output);
        SetError(error, "not a readable Ogg Vorbis stream");
        return nullptr;
    }
    // Beyond two channels only the first two are kept, not mixed as in the WAV path.
    const int outChannels = channels >= 2 ? 2 : 1;
    std::vector<int16_t> samples(static_cast<size_t>(frames) * static_cast<size_t>(outChannels));
    // The source index steps by the source's channel count: with 6 channels, frame 2 copies values
    // 12 and 13 to samples 4 and 5.
    for (int f = 0; f < frames; ++f) {
        for (int c = 0; c < outChannels; ++c)
            samples[static_cast<size_t>(f) * outChannels + c] = output[static_cast<size_t>(f) * channels + c];
    }
    std::free(output);
    return std::make_shared<AudioClip>(std::move(name), rate, outChannels, std::move(samples));
}

}  // namespace

std::shared_ptr<AudioClip> AudioClipDecoder::Decode(std::span<const uint8_t> bytes, std::string name,
                                                    std::string* error) {
    if (bytes.size() > kMaxClipFileBytes) {
        SetError(error, "too large");
        return nullptr;
    }
    // A RIFF container can hold other kinds of data, so the form type at byte 8 is checked as
    // well.
    if (StartsWith(bytes, 0, "RIFF") && StartsWith(bytes, 8, "WAVE"))
        return DecodeWav(bytes, std::move(name), error);
    if (StartsWith(bytes, 0, "OggS")) return DecodeVorbis(bytes, std::move(name), error);
    SetError(error, "neither WAV nor Ogg Vorbis");
    return nullptr;
}

std::shared_ptr<AudioClip> AudioClipDecoder::DecodeFile(const std::filesystem::path& path, std::string name,
                                                        std::string* error) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        SetError(error, "cannot read " + path.string());
        return nullptr;
    }
    // Tested before the buffer is allocated, so an oversized file costs no memory or reading.
    if (size > kMaxClipFileBytes) {
        SetError(error, "too large: " + path.string());
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    // Reading fewer bytes than the size found above fails the stream, so a file that shrank in
    // between is reported as unreadable.
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        SetError(error, "cannot read " + path.string());
        return nullptr;
    }
    return Decode(bytes, std::move(name), error);
}

}  // namespace engine
