/*
 * Runs the action, if set, in the pass that reports the press.
 */
#include "src/devtools/NormalFuncEntity.h"

namespace ZemraGame {

void NormalFuncEntity::Draw(CheaterGui& gui) {
    if (gui.Button(title_, kHeight) && onclick_) onclick_();
}

}  // namespace ZemraGame
