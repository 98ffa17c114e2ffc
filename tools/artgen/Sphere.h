#pragma once
// The glossy ball every bubble is made of: lit from the upper left, a darker rim, a soft
// bounce light at the lower right, a specular spot and a gloss streak.
#include "tools/artgen/Canvas.h"

namespace artgen {

struct SphereLook {
    float ambient = 0.68f;   // brightness of the unlit side
    float diffuse = 0.45f;   // added by the light
    float rimDark = 0.55f;   // how far the rim falls towards black
    float specular = 0.85f;  // strength of the sharp spot
    float gloss = 0.55f;     // opacity of the gloss streak
    float outline = 0.55f;   // darkness of the thin edge line
};

class Sphere {
public:
    // Shaded colour of the ball at p (straight alpha 1), for painters that clip it themselves.
    static Rgbaf Shade(Vec2 p, Vec2 centre, float radius, Rgbaf base, const SphereLook& look = {});
    // The whole ball: body, edge line, gloss.
    static void Draw(Canvas& c, Vec2 centre, float radius, Rgbaf base, const SphereLook& look = {});
    // Only the gloss streak and spot, to put back on top of symbols and overlays.
    static void DrawGloss(Canvas& c, Vec2 centre, float radius, float opacity);
};

}  // namespace artgen
