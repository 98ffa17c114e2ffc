/*
 * Bounds-checked lookup in the kind colour table, with a neutral fallback.
 */
#include "tools/artgen/Palette.h"

namespace artgen {

Rgbaf Palette::Kind(int index) {
    if (index < 0 || index >= static_cast<int>(kKinds.size())) return Rgbaf::White();
    return kKinds[static_cast<size_t>(index)];
}

}  // namespace artgen
