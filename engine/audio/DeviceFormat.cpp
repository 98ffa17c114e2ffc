#include "engine/audio/DeviceFormat.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace engine {

bool ConvertForDevice(const AudioClip& clip, const DeviceFormat& device, std::vector<unsigned char>& out,
                      std::string* error) {
    out.clear();
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(std::max(clip.channels(), 1)),
                          clip.frequency(), device.format, static_cast<Uint8>(device.channels),
                          device.frequency) < 0) {
        if (error) *error = SDL_GetError();
        return false;
    }
    const auto& samples = clip.samples();
    const size_t bytes = samples.size() * sizeof(int16_t);
    if (!cvt.needed) {
        out.resize(bytes);
        if (bytes > 0) std::memcpy(out.data(), samples.data(), bytes);
        return true;
    }
    // SDL wants room for len_mult times the input (16 times for mono 22 kHz to stereo 44 kHz) but
    // writes only what its steps produce: left uninitialised, the untouched rest never becomes
    // resident. The result is then copied out at its own size and the room given back.
    const size_t room = std::max<size_t>(bytes * static_cast<size_t>(std::max(cvt.len_mult, 1)), 4);
    std::unique_ptr<unsigned char[]> work(new unsigned char[room]);
    if (bytes > 0) std::memcpy(work.get(), samples.data(), bytes);
    cvt.buf = work.get();
    cvt.len = static_cast<int>(bytes);
    if (SDL_ConvertAudio(&cvt) < 0) {
        if (error) *error = SDL_GetError();
        return false;
    }
    out.assign(work.get(), work.get() + cvt.len_cvt);
    return true;
}

}  // namespace engine
