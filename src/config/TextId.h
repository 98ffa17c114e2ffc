#pragma once
// Marks a text id that code keeps in a table instead of passing it straight to a lookup, e.g.
// {Bomb, 100, TextId(35), TextId(39)}. The localization test scans src/ for text ids in these
// forms only, and checks each against all four languages of the localization asset:
//   GetLocalizationText(<id>)   GetLocalizationText(<first>, <last>)   GetLocalizationText({<id>, ...})
//   ShowInfoTips(<id>, ...)     TextId(<id>)
// An id computed at run time cannot be checked; keep ids literal.
#include <cstdint>

namespace ZemraGame {

constexpr int32_t TextId(int32_t id) {
    return id;
}

}  // namespace ZemraGame
