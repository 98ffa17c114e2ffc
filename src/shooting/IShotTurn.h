#pragma once
// What the pieces need of the turn controller (implemented by TurnFlow).
#include <cstdint>
#include <vector>

#include "src/board/ShootType.h"

namespace ZemraGame::Games {

class BaseBubble;

class IShotTurn {
public:
    virtual ~IShotTurn() = default;
    // Scores `count` bubbles removed by a shot of `type`.
    virtual void AddDisappearScoreCount(int32_t count, ShootType type) = 0;
    // The bubbles lit by the rocket's aim corridor.
    virtual const std::vector<BaseBubble*>& GetRocketLightBubble() = 0;
};

}  // namespace ZemraGame::Games
