/*
 * Passes the game's calls on to the tool buttons, skipping any that is null, and sends the two
 * charge values to fixed places in the array, while the lock, free and charge state stays in the
 * buttons themselves.
 */
#include "src/screens/ToolControllerUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "src/screens/ToolObj.h"

namespace ZemraGame {

void ToolControllerUI::Awake() {
    for (size_t i = 0; i < toolObjs.size(); ++i)
        toolObjs[i] = paths.Get<ToolObj>(*this, "toolObjs[" + std::to_string(i) + "]");
}

void ToolControllerUI::Init(std::function<void(ToolType)> onClickTool) {
    for (ToolObj* tool : toolObjs)
        if (tool != nullptr) tool->Init(onClickTool);
}

void ToolControllerUI::FlashUI() {
    for (ToolObj* tool : toolObjs)
        if (tool != nullptr) tool->FlashUI();
}

void ToolControllerUI::NewGameInit(int32_t levelID) {
    for (ToolObj* tool : toolObjs)
        if (tool != nullptr) tool->NewGameInit(levelID);
}

void ToolControllerUI::SetBombProgress(float progress) {
    if (toolObjs[0] != nullptr) toolObjs[0]->DoProgress(progress);
}

void ToolControllerUI::SetRocketProgress(float progress) {
    if (toolObjs[3] != nullptr) toolObjs[3]->DoProgress(progress);
}

// Stores the pointer without redrawing, so the new counts appear at the next FlashUI() or
// NewGameInit(); the record must live as long as the buttons use it.
void ToolControllerUI::UsePlayer(PlayerDataAsset* player) {
    for (ToolObj* tool : toolObjs)
        if (tool != nullptr) tool->playerData = player;
}

}  // namespace ZemraGame
