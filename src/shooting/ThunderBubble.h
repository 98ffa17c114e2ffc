#pragma once
// The thunder tool shot.
#include "src/shooting/ShootToolBubble.h"

namespace ZemraGame::Games {

class ThunderBubble : public engine::Cloneable<ThunderBubble, ShootToolBubble> {
public:
    ThunderBubble() { toolType = ShootType::Thunder; }
};

}  // namespace ZemraGame::Games
