/*
 * Turns bubble and tool kinds into text through one switch per enum. A matching case returns the
 * enumerator's name, and a value that matches none leaves the switch and is written as a decimal
 * number.
 */
#include "src/config/TypeNames.h"

namespace ZemraGame {

std::string BubbleBaseTypeName(Games::BubbleBaseType type) {
    using enum Games::BubbleBaseType;
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a kind added to the enum but not here.
    switch (type) {
        case None:
            return "None";
        case Red:
            return "Red";
        case Yellow:
            return "Yellow";
        case Blue:
            return "Blue";
        case Green:
            return "Green";
        case Purple:
            return "Purple";
        case Cyan:
            return "Cyan";
        case Metal:
            return "Metal";
        case Diamond:
            return "Diamond";
        case BlackHole:
            return "BlackHole";
        case Snipe:
            return "Snipe";
        case D_Yellow:
            return "D_Yellow";
        case D_Blue:
            return "D_Blue";
        case D_Green:
            return "D_Green";
        case D_Cyan:
            return "D_Cyan";
        case D_Red:
            return "D_Red";
        case D_Purple:
            return "D_Purple";
        case S_Red:
            return "S_Red";
        case S_Yellow:
            return "S_Yellow";
        case S_Blue:
            return "S_Blue";
        case S_Green:
            return "S_Green";
        case S_Purple:
            return "S_Purple";
        case S_Cyan:
            return "S_Cyan";
        case Lock:
            return "Lock";
        case DoubleLock:
            return "DoubleLock";
        case Mucus:
            return "Mucus";
        case Water:
            return "Water";
        case Ice:
            return "Ice";
    }
    // Reached by codes without an enumerator, which an int32 from outside data can hold once cast
    // to the enum; a cast 999 comes out as "999".
    return std::to_string(static_cast<int32_t>(type));
}

std::string ToolTypeName(ToolType type) {
    switch (type) {
        case ToolType::Bomb:
            return "Bomb";
        case ToolType::Thunder:
            return "Thunder";
        case ToolType::RainBow:
            return "RainBow";
        case ToolType::Rocket:
            return "Rocket";
    }
    // Same fallback as for bubbles, so a log line shows the raw code instead of an empty name.
    return std::to_string(static_cast<int32_t>(type));
}

}  // namespace ZemraGame
