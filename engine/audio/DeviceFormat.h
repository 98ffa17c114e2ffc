#pragma once
// A clip's samples turned into the sound device's format, rate and channel count.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

struct DeviceFormat {
    unsigned short format = 0;  // an SDL audio format, e.g. AUDIO_S16SYS
    int channels = 2;
    int frequency = 44100;
};

// The clip's sound in `device`'s format, `out` sized to the sound exactly. False, with SDL's
// reason in `error`, when the formats cannot be converted.
bool ConvertForDevice(const AudioClip& clip, const DeviceFormat& device, std::vector<unsigned char>& out,
                      std::string* error);

}  // namespace engine
