#pragma once
// The tools bar: four tool buttons, bomb at position 0, thunder and rainbow at 1 and 2, rocket
// at 3 (the charge bars rely on these places).
#include <array>
#include <functional>

#include "engine/core/Component.h"
#include "src/save/PlayerDataAsset.h"
#include "src/shooting/IToolBar.h"
#include "src/shooting/TemplatePaths.h"

namespace ZemraGame {

class ToolObj;

class ToolControllerUI : public engine::Cloneable<ToolControllerUI>, public Games::IToolBar {
public:
    std::array<ToolObj*, 4> toolObjs{};
    // Child paths of the four buttons ("toolObjs[0]" …), resolved on wake.
    Games::TemplatePaths paths;

    ToolControllerUI() = default;
    ToolControllerUI(const ToolControllerUI& other) : Cloneable(other), paths(other.paths) {}
    void Awake() override;

    void Init(std::function<void(ToolType)> onClickTool) override;
    void FlashUI() override;
    void NewGameInit(int32_t levelID) override;
    void SetBombProgress(float progress) override;
    void SetRocketProgress(float progress) override;
    void AddBombProgress() {}

    // Every button reads `player` instead of the save data's player.
    void UsePlayer(PlayerDataAsset* player);
};

}  // namespace ZemraGame
