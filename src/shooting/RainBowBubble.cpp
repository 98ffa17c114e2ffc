/*
 * Reduces a pop to a plain return to the pool and stops boomSeq on the way.
 */
#include "src/shooting/RainBowBubble.h"

namespace ZemraGame::Games {

void RainBowBubble::BoomBubble(BubbleBaseType /*shootID*/, bool /*isShowEffect*/) {
    if (!isInPool) InPool(0.f);
}

void RainBowBubble::InPool(float delayTime) {
    boomSeq.Kill();
    ShootToolBubble::InPool(delayTime);
}

}  // namespace ZemraGame::Games
