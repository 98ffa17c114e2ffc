/*
 * Treats each sign as a signed distance, negative inside, with y growing downwards and every
 * offset a fraction of the size. Draw samples the same Distance twice: first grown and shifted
 * down for the dark outline, then at true size for the pale face on top. A change to one shape
 * therefore moves its outline and face together.
 */
#include "tools/artgen/Symbols.h"

#include <vector>

namespace artgen {

float Symbols::Distance(int colourIndex, Vec2 p, Vec2 centre, float s) {
    switch (colourIndex) {
        case 0:  // heart
            return sdf::Heart(p, centre + Vec2{0.f, 0.04f * s}, 1.0f * s);
        case 1: {  // five-point star, rounded tips
            // Depends on centre and s, so it is refilled on every call; thread_local keeps two
            // threads from writing the same vector.
            static thread_local std::vector<Vec2> pts;
            pts = sdf::StarPoints(centre + Vec2{0.f, 0.08f * s}, 5, 0.98f * s, 0.44f * s);
            return sdf::Round(sdf::Polygon(p, pts), 0.06f * s) + 0.06f * s;
        }
        case 2: {  // triangle pointing up
            const std::vector<Vec2> pts = {centre + Vec2{0.f, -0.80f * s},
                                           centre + Vec2{0.80f * s, 0.62f * s},
                                           centre + Vec2{-0.80f * s, 0.62f * s}};
            return sdf::Round(sdf::Polygon(p, pts), 0.14f * s);
        }
        case 3:  // square
            return sdf::Box(p, centre, {0.70f * s, 0.70f * s}, 0.18f * s);
        case 4: {  // diamond
            const std::vector<Vec2> pts = {centre + Vec2{0.f, -0.92f * s}, centre + Vec2{0.66f * s, 0.f},
                                           centre + Vec2{0.f, 0.92f * s}, centre + Vec2{-0.66f * s, 0.f}};
            return sdf::Round(sdf::Polygon(p, pts), 0.08f * s);
        }
        // Takes index 5 and also any index outside 0..5.
        default:  // ring
            return sdf::Ring(p, centre, 0.62f * s, 0.24f * s);
    }
}

void Symbols::Draw(Canvas& c, int colourIndex, Vec2 centre, float size, Rgbaf rimColour) {
    // Size 30 gives a 3.6 px outline moved down 1.26 px, so about 2.3 px shows above the sign and
    // 4.9 px below; under size 10 the 1.2 px floor applies.
    const float line = std::fmax(1.2f, size * 0.12f);
    const Rgbaf dark = WithAlpha(Scale(rimColour, 0.45f), 0.75f);
    // Outline slightly below the sign reads as an engraving.
    c.FillSolid(
        [&](Vec2 p) {
            return Distance(colourIndex, p, centre + Vec2{0.f, line * 0.35f}, size) - line;
        },
        dark, 1.5f);
    c.Fill([&](Vec2 p) { return Distance(colourIndex, p, centre, size); },
           [&](Vec2 p) {
               const float t = Clamp01((p.y - (centre.y - size)) / (2.f * size));
               return Mix(Rgbaf::White(), Rgbaf{0.93f, 0.95f, 1.f, 1.f}, t);
           });
}

}  // namespace artgen
