#pragma once
// One level button of the map road: locked, the player's level, or passed (normal or hard) with
// its best stars. A reached level opens the level info window when tapped.
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "src/board/BubbleLevelCFG.h"
#include "src/save/BubbleLevelDataAsset.h"
#include "src/shooting/TemplatePaths.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace ZemraGame {

class LevelItem : public engine::Cloneable<LevelItem> {
public:
    engine::GameObject* state_Hard = nullptr;
    engine::GameObject* state_Now = nullptr;
    engine::GameObject* state_Now2 = nullptr;
    engine::GameObject* state_Normal = nullptr;
    engine::GameObject* state_Lock = nullptr;
    engine::Button* btn_OnClick = nullptr;
    engine::Text* txt_LevelID = nullptr;
    engine::GameObject* obj_Stars = nullptr;
    std::array<engine::GameObject*, 3> stars{};
    int32_t levelID = 0;
    int32_t nowPlayLevel = 0;
    Games::BubbleLevelCFG levelCFG;
    BubbleLevelDataInfo levelInfo;  // the level's result when it has one, else (levelID, 0, 0)
    int32_t starCount = 0;

    // Child paths of the fields above ("stars[0]" …), resolved on wake.
    Games::TemplatePaths paths;

    LevelItem() = default;
    // A copy finds its own pieces when it wakes.
    LevelItem(const LevelItem& other) : Cloneable(other), paths(other.paths) {}
    void Awake() override { Bind(); }
    // Finds the pieces by their paths; the map calls it before the button first wakes, as
    // buttons are built while the map is still hidden.
    void Bind();

    // Shows level `levelID` as the records stand now.
    void Flash(int32_t levelID);
    // Opens the level info window for a reached level; a locked one does nothing.
    void OnClickOpenGame();

    bool IsLocked() const { return levelID > nowPlayLevel; }
};

}  // namespace ZemraGame
