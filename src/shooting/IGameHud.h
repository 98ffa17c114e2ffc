#pragma once
// What the pieces need of the heads-up display (implemented by ZozeveZororadUDIrezu).
#include <cstdint>

namespace ZemraGame::Games {

class IGameHud {
public:
    virtual ~IGameHud() = default;
    // Changes the remaining-bubble counter by `count`.
    virtual void AddBallCount(int32_t count) = 0;
    // What the level controller needs; quiet by default so that small displays need not care.
    // The tool-gain effect: the bomb with true, the rocket with false.
    virtual void AddGetToolEffect(bool /*isBomb*/) {}
    // Sets the remaining-bubble counter to `count`.
    virtual void FlashBubbleReduce(int32_t /*count*/) {}
    // Adds to the score display.
    virtual void AddScore(int32_t /*score*/) {}
    // Fills the tools bar's bomb button (1 is a full, free bomb).
    virtual void SetBombProgress(float /*progress*/) {}
};

}  // namespace ZemraGame::Games
