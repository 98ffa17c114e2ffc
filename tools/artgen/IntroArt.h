#pragma once
// The ten pictures of the new-bubble introduction, in the order of its icon indices: double
// colour, metal, diamond, lock, black hole, double lock, mucus, water, ice, snipe.
#include "tools/artgen/Canvas.h"

namespace artgen {

class IntroArt {
public:
    static constexpr int kCount = 10;
    static void Icon(Canvas& c, int index);
};

}  // namespace artgen
