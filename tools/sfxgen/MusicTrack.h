#pragma once
// The background music: a bright, bouncy 16-bar loop in C major (bass, off-beat chord plucks, a
// soft pad, a bell melody and light drums) that joins its own start without a seam.
#include "tools/sfxgen/Signal.h"

namespace sfxgen {

class MusicTrack {
public:
    // Music is long and sits under the effects; half the effects' rate keeps the file small.
    static constexpr int kMusicRate = 22050;
    static constexpr double kBeatsPerMinute = 120.0;
    static constexpr int kBars = 16;

    static Signal Render();
    // Length of one pass of the loop.
    static double LoopSeconds();
};

}  // namespace sfxgen
