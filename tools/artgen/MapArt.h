#pragma once
// The level map: the road of one section, the level buttons in their states, the marker of the
// current level and the star box under a button.
#include "tools/artgen/Canvas.h"

namespace artgen {

enum class LevelButtonState { Locked, Current, Passed, Hard };

class MapArt {
public:
    // Section road, bottom to top, periodic so sections stack without a seam. The road's centre
    // at height fraction v (0 bottom, 1 top) is at width fraction RoadX(v).
    static void Road(Canvas& c);
    static float RoadX(float v);
    // Where level i (0..5) of a section sits on the road, as width and height fractions from the
    // bottom-left corner (the last one a little above 1: it stands in the next section's road).
    static Vec2 LevelAnchor(int i);
    static void LevelButton(Canvas& c, LevelButtonState state);
    // A pin that points down at the current level.
    static void CurrentMarker(Canvas& c);
    // The plate behind a button's three stars.
    static void StarBox(Canvas& c);
};

}  // namespace artgen
