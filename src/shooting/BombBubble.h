#pragma once
// The bomb tool shot.
#include "src/shooting/ShootToolBubble.h"

namespace ZemraGame::Games {

class BombBubble : public engine::Cloneable<BombBubble, ShootToolBubble> {
public:
    BombBubble() { toolType = ShootType::Bomb; }
};

}  // namespace ZemraGame::Games
