#pragma once
// One firework of the win celebration, at a random place, back to its pool after 3 s.
#include "engine/anim/SkeletonGraphic.h"
#include "src/shooting/TemplatePaths.h"
#include "src/ui/PoolElement.h"

namespace ZemraGame::Games {

class FireWorkBoom : public engine::Cloneable<FireWorkBoom, VexoTool::Utils::PoolElement> {
public:
    static constexpr float kLifeSeconds = 3.f;
    engine::SkeletonGraphic* skeletonGraphic = nullptr;
    engine::RectTransform* rect_this = nullptr;
    TemplatePaths paths;

    void Awake() override;
    void FireBoom();
};

}  // namespace ZemraGame::Games
