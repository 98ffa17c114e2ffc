#pragma once
// The coloured ribbon behind a flying shot, fading from 220/255 to nothing, and a short streak
// that points back along the way the shot came.
#include <memory>

#include "engine/anim/TrailRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "src/board/BubbleBaseType.h"
#include "src/save/PlayerDataAsset.h"
#include "src/shooting/TemplatePaths.h"

namespace ZemraGame::Games {

class BubbleTrail : public engine::Cloneable<BubbleTrail> {
public:
    static constexpr float kHeadAlpha = 0.8627451f;  // 220 of 255

    engine::Image* img_Trail = nullptr;
    engine::TrailRenderer* trail = nullptr;
    TemplatePaths paths;

    void Awake() override;
    void OnEnable() override;
    // Turns the streak against the direction of travel; hides it while the shot stands still.
    void LateUpdate() override;
    // An ordinary shot: shows the trail in the kind's colour.
    void Show(std::shared_ptr<const engine::Sprite> s, BubbleBaseType type);
    // A tool shot: the tool's colour; the tool bubble shows the object itself.
    void Show(std::shared_ptr<const engine::Sprite> s, ToolType toolType);

private:
    void Paint(std::shared_ptr<const engine::Sprite> s, engine::Color c);

    engine::Vector3 lastPosition_{};
    bool hasLastPosition_ = false;
};

}  // namespace ZemraGame::Games
