#pragma once
// Small clips for the audio tests: silence of a given length at a low rate keeps them tiny.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace audiotest {

inline std::shared_ptr<const engine::AudioClip> Clip(std::string name, double seconds) {
    const int rate = 1000;
    return std::make_shared<engine::AudioClip>(std::move(name), rate, 1,
                                               std::vector<int16_t>(static_cast<size_t>(seconds * rate), 0));
}

}  // namespace audiotest
