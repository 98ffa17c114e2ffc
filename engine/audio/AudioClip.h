#pragma once
// A decoded sound: signed 16-bit PCM, interleaved when it has two channels, at its own rate.
// Clips are immutable once made, so backends and sources can share them freely.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // `samples` holds frames × channels values; channels is 1 or 2.
    AudioClip(std::string name, int frequency, int channels, std::vector<int16_t> samples);

    const std::string& name() const { return name_; }
    int frequency() const { return frequency_; }  // frames per second
    int channels() const { return channels_; }
    // Number of frames (one value per channel each).
    int64_t frames() const { return channels_ > 0 ? static_cast<int64_t>(samples_.size()) / channels_ : 0; }
    // Seconds the clip lasts when played once.
    double length() const { return frequency_ > 0 ? static_cast<double>(frames()) / frequency_ : 0.0; }
    const std::vector<int16_t>& samples() const { return samples_; }
    // Largest absolute sample value, 0 … 32768.
    int Peak() const;

private:
    std::string name_;
    int frequency_;
    int channels_;
    std::vector<int16_t> samples_;
};

}  // namespace engine
