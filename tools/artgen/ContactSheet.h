#pragma once
// One picture with every catalogue entry on a grid, plus every cover and second layer over a
// ball, for checking the art by eye.
#include <string>

#include "engine/render/PixelBuffer.h"

namespace artgen {

class ContactSheet {
public:
    // Only entries whose name starts with `prefix` (all when empty); the board composites come
    // with the "Bubble_" entries.
    static engine::PixelBuffer Make(const std::string& prefix = "", int cell = 160, int columns = 10);
    // A game screen mock-up at design size: background, bars, a board of mixed kinds and covers,
    // aim dots and the launcher, to judge the art as a player sees it.
    static engine::PixelBuffer Board();
};

}  // namespace artgen
