/*
 * Checks the format on construction and finds the loudest sample.
 */
#include "engine/audio/AudioClip.h"

#include <cstdlib>
#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<int16_t> samples)
    : name_(std::move(name)),
      frequency_(frequency > 0 ? frequency : 0),
      channels_(channels == 1 || channels == 2 ? channels : 0),
      samples_(std::move(samples)) {
    // Other channel counts are stored as 0 and lose their samples, so the clip has no frames.
    if (channels_ == 0) samples_.clear();
}

int AudioClip::Peak() const {
    int peak = 0;
    for (int16_t s : samples_) {
        // Widened first because 32768, the size of the lowest sample, doesn't fit in 16 bits.
        int a = std::abs(static_cast<int>(s));
        if (a > peak) peak = a;
    }
    return peak;
}

}  // namespace engine
