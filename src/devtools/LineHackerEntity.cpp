/*
 * Draws the title between two gaps of 10 panel units.
 */
#include "src/devtools/LineHackerEntity.h"

namespace ZemraGame {

void LineHackerEntity::Draw(CheaterGui& gui) {
    gui.Space(10.f);
    gui.Label(title_);
    gui.Space(10.f);
}

}  // namespace ZemraGame
