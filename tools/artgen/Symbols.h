#pragma once
// The white sign inside each colour bubble, one shape per colour, so a player who cannot tell the
// colours apart still tells the bubbles apart: heart, star, triangle, square, diamond, ring.
#include "tools/artgen/Canvas.h"

namespace artgen {

class Symbols {
public:
    // Signed distance of the sign of colour index 0..5 (0 = Red), about `size` px from centre to
    // its farthest edge.
    static float Distance(int colourIndex, Vec2 p, Vec2 centre, float size);
    // White sign with a dark outline in a deep shade of `rimColour`, readable on light colours.
    static void Draw(Canvas& c, int colourIndex, Vec2 centre, float size, Rgbaf rimColour);
};

}  // namespace artgen
