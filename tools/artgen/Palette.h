#pragma once
// The colours of the art. The six kind colours and four tool colours are the game's defaults
// (the configuration manager's table, an Okabe-Ito palette picked for colour-blind players);
// a test keeps the two in step.
#include <array>

#include "tools/artgen/Color.h"

namespace artgen {

class Palette {
public:
    // Red, Yellow, Blue, Green, Purple, Cyan: kinds 1 to 6.
    static constexpr std::array<Rgbaf, 6> kKinds = {
        Rgbaf::Bytes(213, 94, 0),  Rgbaf::Bytes(240, 228, 66),  Rgbaf::Bytes(0, 114, 178),
        Rgbaf::Bytes(0, 158, 115), Rgbaf::Bytes(204, 121, 167), Rgbaf::Bytes(86, 180, 233),
    };
    // Bomb, Thunder, RainBow, Rocket.
    static constexpr std::array<Rgbaf, 4> kTools = {
        Rgbaf::Bytes(213, 94, 0),
        Rgbaf::Bytes(240, 228, 66),
        Rgbaf::Bytes(204, 121, 167),
        Rgbaf::Bytes(0, 114, 178),
    };
    // Kind colour of 0-based colour index (0 = Red); index outside 0..5 gives white.
    static Rgbaf Kind(int index);

    // Interface colours.
    static constexpr Rgbaf kGold = Rgbaf::Bytes(255, 196, 40);
    static constexpr Rgbaf kGoldDark = Rgbaf::Bytes(196, 120, 10);
    static constexpr Rgbaf kPanel = Rgbaf::Bytes(255, 248, 235);
    static constexpr Rgbaf kPanelEdge = Rgbaf::Bytes(120, 72, 160);
    static constexpr Rgbaf kInk = Rgbaf::Bytes(58, 38, 92);
    static constexpr Rgbaf kSteel = Rgbaf::Bytes(150, 160, 172);
    static constexpr Rgbaf kButtonGreen = Rgbaf::Bytes(84, 196, 60);
    static constexpr Rgbaf kButtonBlue = Rgbaf::Bytes(46, 150, 232);
    static constexpr Rgbaf kButtonOrange = Rgbaf::Bytes(255, 146, 28);
    static constexpr Rgbaf kButtonGrey = Rgbaf::Bytes(150, 150, 160);
    static constexpr Rgbaf kButtonRed = Rgbaf::Bytes(236, 72, 72);
};

}  // namespace artgen
