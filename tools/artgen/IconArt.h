#pragma once
// Small pictograms shared by the interface, the covers and the tools: padlock, stars, coin,
// gear, close cross, plus, sound, music, vibration, lightning, hand, arrows.
#include <vector>

#include "tools/artgen/Canvas.h"

namespace artgen {

class IconArt {
public:
    // Padlock whose body is about 2 × size wide.
    static void Padlock(Canvas& c, Vec2 centre, float size, Rgbaf body);
    // Five-point star; `lit` gives the gold star, otherwise the empty socket.
    static void Star(Canvas& c, Vec2 centre, float radius, bool lit);
    static void Coin(Canvas& c, Vec2 centre, float radius);
    static void Gear(Canvas& c, Vec2 centre, float radius, Rgbaf colour);
    static void Cross(Canvas& c, Vec2 centre, float size, Rgbaf colour);
    static void Plus(Canvas& c, Vec2 centre, float size, Rgbaf colour);
    static void Speaker(Canvas& c, Vec2 centre, float size, Rgbaf colour);
    static void Note(Canvas& c, Vec2 centre, float size, Rgbaf colour);
    static void Vibrate(Canvas& c, Vec2 centre, float size, Rgbaf colour);
    static void Hand(Canvas& c, Vec2 centre, float size);
    static void Arrow(Canvas& c, Vec2 centre, float size, Rgbaf colour);
    static void Swap(Canvas& c, Vec2 centre, float size, Rgbaf colour);
    static void Play(Canvas& c, Vec2 centre, float size, Rgbaf colour);
    // Zig-zag bolt fitting a box of half height `size`, top at centre - size.
    static std::vector<Vec2> BoltPoints(Vec2 centre, float size);
    // The same shape with a dark outline below it, like the bubble signs.
    static void Outlined(Canvas& c, const std::vector<Vec2>& pts, Rgbaf fill, Rgbaf outline, float line);
};

}  // namespace artgen
