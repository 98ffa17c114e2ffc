/*
 * Presents a clip's samples as a seekable, read-only WAV stream. OpenClipAsWav builds the header
 * and hangs a ClipWav on the SDL_RWops; SDL then calls Size, Seek and Read, which treat header and
 * samples as one byte range and share the position `at`. Close frees both the state and the
 * stream, so neither may be used afterwards.
 */
#include "engine/audio/ClipReader.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace engine {
namespace {

// WAV samples are little-endian, as the clip's are on every platform the game runs on.
static_assert(std::endian::native == std::endian::little);

constexpr size_t kHeaderBytes = 44;

struct ClipWav {
    std::shared_ptr<const AudioClip> clip;
    std::array<unsigned char, kHeaderBytes> header{};
    Sint64 dataBytes = 0;
    // Byte position in the whole image: 0 to 43 lies in the header, 44 is the first sample byte.
    Sint64 at = 0;
    Sint64 size() const { return static_cast<Sint64>(kHeaderBytes) + dataBytes; }
};

void Put32(unsigned char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(v >> (8 * i));
}
void Put16(unsigned char* p, uint16_t v) {
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
}

ClipWav* Of(SDL_RWops* rw) {
    return static_cast<ClipWav*>(rw->hidden.unknown.data1);
}

Sint64 SDLCALL Size(SDL_RWops* rw) {
    return Of(rw)->size();
}

Sint64 SDLCALL Seek(SDL_RWops* rw, Sint64 offset, int whence) {
    ClipWav* wav = Of(rw);
    Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? wav->at : wav->size();
    const Sint64 to = base + offset;
    if (to < 0) return SDL_SetError("seek before the start of a clip");
    // Seeking past the end stops at the end, so `at` stays within 0 to size() and Read never gets
    // a negative length.
    wav->at = std::min(to, wav->size());
    return wav->at;
}

size_t SDLCALL Read(SDL_RWops* rw, void* out, size_t size, size_t count) {
    ClipWav* wav = Of(rw);
    if (size == 0 || count == 0) return 0;
    const Sint64 want = static_cast<Sint64>(size * count);
    const Sint64 end = std::min(wav->size(), wav->at + want);
    auto* to = static_cast<unsigned char*>(out);
    const auto* samples = reinterpret_cast<const unsigned char*>(wav->clip->samples().data());
    // A read may straddle the header: from position 40 with 10 bytes wanted, the first pass copies
    // 4 header bytes and the second 6 bytes from the start of the samples.
    for (Sint64 p = wav->at; p < end;) {
        if (p < static_cast<Sint64>(kHeaderBytes)) {
            const Sint64 n = std::min(end, static_cast<Sint64>(kHeaderBytes)) - p;
            std::memcpy(to, wav->header.data() + p, static_cast<size_t>(n));
            to += n;
            p += n;
        } else {
            const Sint64 n = end - p;
            std::memcpy(to, samples + (p - static_cast<Sint64>(kHeaderBytes)), static_cast<size_t>(n));
            to += n;
            p += n;
        }
    }
    const Sint64 got = end - wav->at;
    wav->at = end;
    // SDL counts whole items: 10 bytes copied with a size of 4 return 2, though the position has
    // moved by all 10.
    return static_cast<size_t>(got) / size;
}

size_t SDLCALL Write(SDL_RWops*, const void*, size_t, size_t) {
    SDL_SetError("a clip is read-only");
    return 0;
}

int SDLCALL Close(SDL_RWops* rw) {
    delete Of(rw);
    SDL_FreeRW(rw);
    return 0;
}

}  // namespace

SDL_RWops* OpenClipAsWav(std::shared_ptr<const AudioClip> clip) {
    if (!clip) return nullptr;
    SDL_RWops* rw = SDL_AllocRW();
    if (rw == nullptr) return nullptr;
    auto* wav = new ClipWav;
    const int channels = std::max(clip->channels(), 1);
    wav->dataBytes = static_cast<Sint64>(clip->samples().size() * sizeof(int16_t));
    unsigned char* h = wav->header.data();
    std::memcpy(h, "RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the samples.
    Put32(h + 4, static_cast<uint32_t>(36 + wav->dataBytes));
    std::memcpy(h + 8, "WAVEfmt ", 8);
    Put32(h + 16, 16);
    Put16(h + 20, 1);  // PCM
    Put16(h + 22, static_cast<uint16_t>(channels));
    Put32(h + 24, static_cast<uint32_t>(clip->frequency()));
    // Bytes per second: 44100 Hz stereo gives 44100 * 2 * 2 = 176400.
    Put32(h + 28, static_cast<uint32_t>(clip->frequency() * channels * 2));
    Put16(h + 32, static_cast<uint16_t>(channels * 2));
    Put16(h + 34, 16);
    std::memcpy(h + 36, "data", 4);
    Put32(h + 40, static_cast<uint32_t>(wav->dataBytes));
    // Moved last, since the header fields above still read `clip`.
    wav->clip = std::move(clip);
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = wav;
    rw->size = Size;
    rw->seek = Seek;
    rw->read = Read;
    rw->write = Write;
    rw->close = Close;
    return rw;
}

}  // namespace engine
