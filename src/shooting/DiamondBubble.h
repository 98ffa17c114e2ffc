#pragma once
// Board kind Diamond: shows its glinting animation.
#include "engine/anim/SkeletonGraphic.h"
#include "src/shooting/Bubble.h"

namespace ZemraGame::Games {

class DiamondBubble : public engine::Cloneable<DiamondBubble, Bubble> {
public:
    engine::SkeletonGraphic* diamond = nullptr;

    void Awake() override;
    void Init() override;
};

}  // namespace ZemraGame::Games
