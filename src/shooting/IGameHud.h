#pragma once
// What the pieces need of the heads-up display (implemented by ZozeveZororadUDIrezu).
#include <cstdint>

namespace ZemraGame::Games {

class IGameHud {
public:
    virtual ~IGameHud() = default;
    // Changes the remaining-bubble counter by `count`.
    virtual void AddBallCount(int32_t count) = 0;
};

}  // namespace ZemraGame::Games
