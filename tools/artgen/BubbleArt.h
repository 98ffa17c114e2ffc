#pragma once
// The board's bubble kinds and their second layers, drawn at any size around a centre, so the
// same painters serve the board pictures and the bigger introduction icons.
#include "tools/artgen/Canvas.h"

namespace artgen {

class BubbleArt {
public:
    // Colour index 0..5 (0 = Red): shaded ball of the kind colour with its white sign.
    static void Colour(Canvas& c, Vec2 centre, float radius, int colourIndex);
    // Layer 2 of a double-colour bubble: the second colour as a crescent on the lower right,
    // with a small copy of its sign; drawn over a colour ball.
    static void SecondColour(Canvas& c, Vec2 centre, float radius, int colourIndex);
    static void Metal(Canvas& c, Vec2 centre, float radius);
    static void Diamond(Canvas& c, Vec2 centre, float radius);
    static void BlackHole(Canvas& c, Vec2 centre, float radius);
    // The snipe's own ball: a dark scope with crosshairs.
    static void Snipe(Canvas& c, Vec2 centre, float radius);
    // Layer 2 of a snipe: the reticle in the target colour with the target's sign.
    static void SnipeTarget(Canvas& c, Vec2 centre, float radius, int colourIndex);
};

}  // namespace artgen
