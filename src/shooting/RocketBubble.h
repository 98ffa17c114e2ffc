#pragma once
// The rocket tool shot: flies one world unit beyond the aimed wall point and pops the bubbles it
// touches above the last nine occupied rows or in the aimed corridor.
#include "src/shooting/ShootToolBubble.h"

namespace ZemraGame::Games {

class RocketBubble : public engine::Cloneable<RocketBubble, ShootToolBubble> {
public:
    int32_t lastLineCount = -1;

    RocketBubble() { toolType = ShootType::Rocket; }

    void Shoot(const ShootInfo& info) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void InPool(float delayTime) override;

private:
    bool InCorridor(const BaseBubble* bubble) const;
};

}  // namespace ZemraGame::Games
