#pragma once
// The cover layers, drawn over a bubble of the same centre and radius. Each lets the bubble's
// colour and sign show through, so a covered bubble can still be read.
#include "tools/artgen/Canvas.h"

namespace artgen {

class CoverArt {
public:
    // A steel band round the ball with a padlock at the bottom.
    static void Lock(Canvas& c, Vec2 centre, float radius);
    // The band, two crossed straps and a heavier padlock.
    static void DoubleLock(Canvas& c, Vec2 centre, float radius);
    // Green slime over the top with drips.
    static void Mucus(Canvas& c, Vec2 centre, float radius);
    // A clear blue water film with ripples and small bubbles.
    static void Water(Canvas& c, Vec2 centre, float radius);
    // A frosted ice block with cracks, reaching a little beyond the ball.
    static void Ice(Canvas& c, Vec2 centre, float radius);
};

}  // namespace artgen
