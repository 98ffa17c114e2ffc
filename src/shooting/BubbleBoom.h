#pragma once
// Colour pops, the snipe's laser and target hit, and the tool effects. Pops go back to their pool
// when their timeline ends; tool effects after a fixed delay.
#include <memory>
#include <string_view>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/Timeline.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "src/shooting/BubbleBoomEvent.h"
#include "src/shooting/TemplatePaths.h"
#include "src/ui/PoolElement.h"

namespace ZemraGame::Games {

class BubbleBoom : public engine::Cloneable<BubbleBoom, VexoTool::Utils::PoolElement> {
public:
    std::shared_ptr<const engine::Sprite> sp_Empty;  // none: the image shows nothing
    engine::Image* img_Booms = nullptr;
    engine::Timeline* ani = nullptr;
    BubbleBoomEvent* boomEvent = nullptr;
    engine::SkeletonGraphic* skeletonGraphic = nullptr;
    TemplatePaths paths;

    void Awake() override;

    // Moves the pop to the world position `pos`; it goes back when its animation ends.
    void ShowBoom(engine::Vector3 pos);
    // The same, turned to `z` degrees.
    void ShowBoom(engine::Vector3 pos, float z);
    void OnBoomComplete();
    // Plays the skeletal animation `name` once at `pos`, back to the pool after the delay.
    void PlayEffect(engine::Vector3 pos, std::string_view name, float deLayInPoolTime, bool isSetFirst);
    void PlayMoveOrRotateEffect(engine::Vector3 pos, engine::Vector3 eulerAngle, std::string_view name,
                                float deLayInPoolTime);

private:
    // The template's picture, put back when a reused pop is shown again.
    std::shared_ptr<const engine::Sprite> boomSprite_;
};

}  // namespace ZemraGame::Games
