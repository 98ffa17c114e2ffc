#pragma once
// The black-hole pop: shown at full size, back to its pool when its timeline ends.
#include "src/shooting/HookedBoom.h"

namespace ZemraGame::Games {

class BlackHoleBoom : public engine::Cloneable<BlackHoleBoom, HookedBoom> {
public:
    void ShowBoom(engine::Vector3 pos) override;
};

}  // namespace ZemraGame::Games
