/*
 * Passes the stored height to the panel as an empty gap.
 */
#include "src/devtools/SpcaeEntity.h"

namespace ZemraGame {

void SpcaeEntity::Draw(CheaterGui& gui) {
    gui.Space(space_);
}

}  // namespace ZemraGame
