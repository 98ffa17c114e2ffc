#pragma once
// Kind codes of the level layouts as plain integers, with the few questions the content tools ask
// of them. The values are those of BubbleBaseType.
#include <cstdint>

#include "src/board/BubbleBaseType.h"

namespace ZemraGame::Content {

using Games::BubbleBaseType;

constexpr int32_t Code(BubbleBaseType type) {
    return static_cast<int32_t>(type);
}

constexpr bool IsColour(int32_t kind) {
    return kind >= Code(BubbleBaseType::Red) && kind <= Code(BubbleBaseType::Cyan);
}
constexpr bool IsKind(int32_t kind) {
    return kind >= Code(BubbleBaseType::None) && kind <= Code(BubbleBaseType::Snipe);
}
constexpr bool IsDoubleColour(int32_t second) {
    return second >= Code(BubbleBaseType::D_Yellow) && second <= Code(BubbleBaseType::D_Purple);
}
constexpr bool IsSnipeTarget(int32_t second) {
    return second >= Code(BubbleBaseType::S_Red) && second <= Code(BubbleBaseType::S_Cyan);
}
constexpr bool IsCover(int32_t cover) {
    return cover >= Code(BubbleBaseType::Lock) && cover <= Code(BubbleBaseType::Ice);
}
// Metal, Diamond, BlackHole and Snipe stay out of the count that clears a level.
constexpr bool Counts(int32_t kind) {
    return kind != 0 && !(kind >= Code(BubbleBaseType::Metal) && kind <= Code(BubbleBaseType::Snipe));
}

// The second-layer code that makes a bubble also match `colour` (the D_ values are not in colour order).
constexpr int32_t DoublePartner(int32_t colour) {
    constexpr int32_t partner[] = {0, 105, 101, 102, 103, 106, 104};
    return IsColour(colour) ? partner[colour] : 0;
}
// The colour a D_ code adds; 0 for any other code.
constexpr int32_t DoubleColourOf(int32_t second) {
    for (int32_t c = 1; c <= 6; ++c)
        if (DoublePartner(c) == second) return c;
    return 0;
}
constexpr int32_t SnipeTargetCode(int32_t colour) {
    return IsColour(colour) ? colour + 106 : 0;
}

}  // namespace ZemraGame::Content
