#pragma once
// The pool of aiming-guide dots: a growing list made from one dot template and never destroyed,
// with the dot colours of the six bubble colours and the colour cycles of the four tools.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "src/board/BubbleBaseType.h"
#include "src/board/ShootType.h"
#include "src/shooting/TemplatePaths.h"

namespace ZemraGame::Games {

class BubblePointObj;

class BubblePointController : public engine::Cloneable<BubblePointController> {
public:
    engine::GameObject* pointObj = nullptr;  // the (inactive) dot template
    engine::Color color_RedBubble, color_YellowBubble, color_BlueBubble, color_GreenBubble,
        color_PurpleBubble, color_CyanBubble;
    std::vector<engine::Color> color_Bomb, color_Thunder, color_RainBow, color_Rocket;
    TemplatePaths paths;

    BubblePointController() = default;
    // A copy takes the colours and paths; its template and dots are its own.
    BubblePointController(const BubblePointController& other);

    void Awake() override;

    // Dot `index`: one made before, or a new one when `index` is the number made so far; null
    // for any other index or without a template.
    BubblePointObj* GetPoint(int index);
    int PointCount() const { return static_cast<int>(points_.size()); }
    // Shows or hides every dot made so far.
    void SetPointState(bool show);
    // Hides the dots from index `first` on.
    void HidePointsFrom(int first);
    // The dot colour of an ordinary colour (Red to Cyan); null for any other kind.
    const engine::Color* GetBubbleColor(BubbleBaseType type) const;
    // The colour cycle of a tool; null for the normal shot.
    const std::vector<engine::Color>* GetToolColors(ShootType type) const;

private:
    // Dots are owned by their objects; weak so a torn-down screen leaves nothing dangling.
    std::vector<std::weak_ptr<engine::Component>> points_;
};

}  // namespace ZemraGame::Games
