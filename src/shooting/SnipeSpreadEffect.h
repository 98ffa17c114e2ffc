#pragma once
// The glow that follows a snipe, tinted with the colour it hunts.
#include <memory>

#include "engine/anim/SkeletonGraphic.h"
#include "src/board/BubbleBaseType.h"
#include "src/shooting/TemplatePaths.h"
#include "src/ui/PoolElement.h"

namespace ZemraGame::Games {

class SnipeBubble;

class SnipeSpreadEffect : public engine::Cloneable<SnipeSpreadEffect, VexoTool::Utils::PoolElement> {
public:
    engine::SkeletonGraphic* skeletonGraphic = nullptr;
    SnipeBubble* target = nullptr;
    TemplatePaths paths;

    SnipeSpreadEffect() = default;
    SnipeSpreadEffect(const SnipeSpreadEffect& other);

    void Awake() override;
    void Update() override;
    void ShowEffect(BubbleBaseType targetType, SnipeBubble* snipe);
    void InPool(float delayTime) override;

private:
    // Guards `target` against a snipe that went away without taking the glow with it.
    std::weak_ptr<engine::Component> targetLife_;
};

}  // namespace ZemraGame::Games
