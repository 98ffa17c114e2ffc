#pragma once
// The four booster tools as balls for the launcher, the flight and the tools bar.
#include "tools/artgen/Canvas.h"

namespace artgen {

class ToolArt {
public:
    static void Bomb(Canvas& c, Vec2 centre, float radius);
    static void Thunder(Canvas& c, Vec2 centre, float radius);
    static void RainBow(Canvas& c, Vec2 centre, float radius);
    static void Rocket(Canvas& c, Vec2 centre, float radius);
    // The rocket alone, about 2 × size tall, nose up when `turn` is 0 (radians, clockwise).
    static void RocketShape(Canvas& c, Vec2 centre, float size, float turn = 0.f);
};

}  // namespace artgen
