#pragma once
// One section of the map road: six level buttons on six anchor points. The map keeps seven of
// them and re-assigns them to level ranges as the player scrolls.
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "src/shooting/TemplatePaths.h"

namespace engine {
class RectTransform;
}

namespace ZemraGame {

class LevelItem;

class LevelGroupRoad : public engine::Cloneable<LevelGroupRoad> {
public:
    static constexpr int32_t kLevelCount = 6;

    engine::RectTransform* rect_This = nullptr;
    LevelItem* levelItem = nullptr;  // the button template; it becomes button 0
    std::array<engine::RectTransform*, kLevelCount> rect_LevelItemPos{};
    std::array<LevelItem*, kLevelCount> levelItems{};

    // Child paths of the fields above ("rect_LevelItemPos[0]" …), resolved on wake.
    Games::TemplatePaths paths;

    LevelGroupRoad() = default;
    // A copy finds its own pieces when it wakes.
    LevelGroupRoad(const LevelGroupRoad& other) : Cloneable(other), paths(other.paths) {}
    void Awake() override { Bind(); }
    // Finds the pieces by their paths; Init calls it too, as sections are built while the map
    // is still hidden and wake only when it shows.
    void Bind();

    // Builds the six buttons from the template, each on its anchor point and opening its level.
    void Init();
    // Shows section `dataID`: levels 6 × dataID + 1 to 6 × dataID + 6.
    void Flash(int32_t dataID);
    // The section shown last; -1 before the first Flash.
    int32_t dataID() const { return dataID_; }

private:
    int32_t dataID_ = -1;
};

}  // namespace ZemraGame
