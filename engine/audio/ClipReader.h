#pragma once
// A clip read as a WAV file, straight from its samples: lets SDL_mixer stream a long clip (the
// music), converting a little at a time, instead of holding all of it in the device's format.
#include <memory>

#include "engine/audio/AudioClip.h"

struct SDL_RWops;

namespace engine {

// A reader over a 16-bit PCM WAV image of `clip` (header, then the samples in place). It keeps
// the clip alive until closed.
SDL_RWops* OpenClipAsWav(std::shared_ptr<const AudioClip> clip);

}  // namespace engine
