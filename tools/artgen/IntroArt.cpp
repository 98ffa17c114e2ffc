/*
 * Composes an introduction picture from the painters of the other art classes: a soft pale halo,
 * then a bubble, then a cover or a mark for the indices that have one. The layers share one centre
 * and radius, so they line up.
 */
#include "tools/artgen/IntroArt.h"

#include "tools/artgen/BubbleArt.h"
#include "tools/artgen/CoverArt.h"
#include "tools/artgen/EffectArt.h"

namespace artgen {

void IntroArt::Icon(Canvas& c, int index) {
    const Vec2 m = c.Centre();
    // Taken from the width only. At 200 pixels wide the bubble's radius is 72 and the halo's about
    // 83, leaving a margin for its soft edge.
    const float r = c.width() * 0.36f;
    c.FillSolid([&](Vec2 p) { return sdf::Circle(p, m, r * 1.15f); }, Rgbaf::Bytes(255, 236, 150, 150),
                r * 0.35f);
    // The bubble always goes before its cover, which would otherwise be hidden.
    switch (index) {
        case 0:
            BubbleArt::Colour(c, m, r, 0);
            BubbleArt::SecondColour(c, m, r, 1);
            break;
        case 1:
            BubbleArt::Metal(c, m, r);
            break;
        case 2:
            BubbleArt::Diamond(c, m, r);
            break;
        case 3:
            BubbleArt::Colour(c, m, r, 2);
            CoverArt::Lock(c, m, r);
            break;
        case 4:
            BubbleArt::BlackHole(c, m, r);
            break;
        case 5:
            BubbleArt::Colour(c, m, r, 3);
            CoverArt::DoubleLock(c, m, r);
            break;
        case 6:
            BubbleArt::Colour(c, m, r, 4);
            CoverArt::Mucus(c, m, r);
            break;
        case 7:
            BubbleArt::Colour(c, m, r, 1);
            CoverArt::Water(c, m, r);
            break;
        case 8:
            BubbleArt::Colour(c, m, r, 5);
            CoverArt::Ice(c, m, r);
            break;
        // Index 9 lands here, as does any value outside 0 to 8.
        default:
            BubbleArt::Snipe(c, m, r);
            BubbleArt::SnipeTarget(c, m, r, 0);
            break;
    }
}

}  // namespace artgen
