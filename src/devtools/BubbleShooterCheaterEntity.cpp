/*
 * Draws the level row and the gold row, and turns their button presses into CheaterActions calls.
 */
#include "src/devtools/BubbleShooterCheaterEntity.h"

#include "src/devtools/CheaterActions.h"

namespace ZemraGame {

void BubbleShooterCheaterEntity::Draw(CheaterGui& gui) {
    gui.BeginHorizontal();
    gui.TextField(levelText);
    // The press is only noted here and acted on after EndHorizontal, so no action runs inside an
    // open row; the gold buttons do the same.
    const bool setLevel = gui.Button(kSetLevel);
    gui.EndHorizontal();
    if (setLevel) CheaterActions::SetLevel(CheaterActions::LevelFromField(levelText));

    gui.BeginHorizontal();
    const bool gold0 = gui.Button(kGold0);
    const bool gold1000 = gui.Button(kGold1000);
    const bool gold10000 = gui.Button(kGold10000);
    gui.EndHorizontal();
    if (gold0) CheaterActions::SetGold(0);
    if (gold1000) CheaterActions::SetGold(1000);
    if (gold10000) CheaterActions::SetGold(10000);
}

}  // namespace ZemraGame
