#pragma once
// Kind codes of a board bubble's three layers (kind, second layer, cover). Every value also
// names the piece's picture: "Bubble_" followed by the decimal value.
#include <cstdint>

namespace ZemraGame::Games {

enum class BubbleBaseType : int32_t {
    None = 0,
    // Layer 1, the kind.
    Red = 1,
    Yellow = 2,
    Blue = 3,
    Green = 4,
    Purple = 5,
    Cyan = 6,
    Metal = 7,
    Diamond = 8,
    BlackHole = 9,
    Snipe = 10,
    // Layer 2: the second colour of a double-colour bubble. Not in colour order.
    D_Yellow = 101,
    D_Blue = 102,
    D_Green = 103,
    D_Cyan = 104,
    D_Red = 105,
    D_Purple = 106,
    // Layer 2 of a snipe: its target colour (value - 106).
    S_Red = 107,
    S_Yellow = 108,
    S_Blue = 109,
    S_Green = 110,
    S_Purple = 111,
    S_Cyan = 112,
    // Layer 4, the cover.
    Lock = 301,
    DoubleLock = 302,
    Mucus = 303,
    Water = 304,
    Ice = 305,
};

}  // namespace ZemraGame::Games
