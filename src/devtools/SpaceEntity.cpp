/*
 * Passes its stored height to the panel as one gap.
 */
#include "src/devtools/SpaceEntity.h"

namespace ZemraGame {

void SpaceEntity::Draw(CheaterGui& gui) {
    gui.Space(space_);
}

}  // namespace ZemraGame
