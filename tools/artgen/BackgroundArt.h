#pragma once
// Full-screen backdrops, made at half the 1080×1920 design size and stretched by the engine.
// Smooth gradients and soft shapes only, so the stretch does not show.
#include "tools/artgen/Canvas.h"

namespace artgen {

class BackgroundArt {
public:
    // Deep night-sky gradient with soft bokeh lights, calm behind the coloured bubbles.
    static void Game(Canvas& c);
    // Bright sky, clouds and rolling hills behind the road.
    static void Map(Canvas& c);
    // The loading screen: the map sky with a glow.
    static void Boot(Canvas& c);
};

}  // namespace artgen
