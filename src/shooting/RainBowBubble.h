#pragma once
// The rainbow tool shot; its pop only puts it away (the board effect is the turn flow's).
#include "src/shooting/ShootToolBubble.h"

namespace ZemraGame::Games {

class RainBowBubble : public engine::Cloneable<RainBowBubble, ShootToolBubble> {
public:
    RainBowBubble() { toolType = ShootType::RainBow; }

    void BoomBubble(BubbleBaseType shootID, bool isShowEffect) override;
    void InPool(float delayTime) override;
};

}  // namespace ZemraGame::Games
