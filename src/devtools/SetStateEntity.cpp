/*
 * Draws both buttons on one line, then reports the pressed one as true or false.
 */
#include "src/devtools/SetStateEntity.h"

namespace ZemraGame {

void SetStateEntity::Draw(CheaterGui& gui) {
    gui.BeginHorizontal();
    const bool open = gui.Button("Open" + info_, kHeight);
    const bool close = gui.Button("Close" + info_, kHeight);
    gui.EndHorizontal();
    // Called after EndHorizontal, so a throwing callback leaves no group open.
    if (open && onclick_) onclick_(true);
    if (close && onclick_) onclick_(false);
}

}  // namespace ZemraGame
