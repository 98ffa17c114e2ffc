#pragma once
// What the launcher and the turn flow need of the tools bar (implemented by ToolControllerUI).
#include <functional>

#include "src/save/PlayerDataAsset.h"

namespace ZemraGame::Games {

class IToolBar {
public:
    virtual ~IToolBar() = default;
    // Every tool button calls `onClickTool` with its kind. Once.
    virtual void Init(std::function<void(ToolType)> onClickTool) = 0;
    // Locks and free tools of level `levelID`; at every level start.
    virtual void NewGameInit(int32_t levelID) = 0;
    // Refreshes the owned counts.
    virtual void FlashUI() = 0;
    // Charge bars of the bomb and the rocket buttons, 0 to 1 (1: a free tool is held).
    virtual void SetBombProgress(float progress) = 0;
    virtual void SetRocketProgress(float progress) = 0;
};

}  // namespace ZemraGame::Games
