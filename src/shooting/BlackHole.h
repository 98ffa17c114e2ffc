#pragma once
// Board kind BlackHole: swallows an ordinary shot that flies into it.
#include "src/shooting/Bubble.h"

namespace ZemraGame::Games {

class BlackHole : public engine::Cloneable<BlackHole, Bubble> {
public:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void BoomBubble(BubbleBaseType shootID, bool isShowEffect) override;
};

}  // namespace ZemraGame::Games
