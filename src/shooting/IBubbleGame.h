#pragma once
// What the pieces and the factory need of the level controller (implemented by BubbleGame).
#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "src/board/BubbleBaseType.h"

namespace ZemraGame::Games {

class BubbleGameFactory;
class BubbleLevelInfo;
class IGameHud;
class IShotTurn;

class IBubbleGame {
public:
    virtual ~IBubbleGame() = default;
    // Picture of a kind code; none when there is none.
    virtual std::shared_ptr<const engine::Sprite> GetSprite(BubbleBaseType type) = 0;
    // Scene position to a position in the board container.
    virtual engine::Vector2 WorldPosToBubblePos(engine::Vector2 worldPos) = 0;
    // Lowest occupied row + 1.
    virtual int32_t GetNowRows() = 0;
    // The controller's parts: its factory, grid, turn controller and heads-up display.
    virtual BubbleGameFactory* GetFactory() = 0;
    virtual BubbleLevelInfo* GetLevel() = 0;
    virtual IShotTurn* GetShooter() = 0;
    virtual IGameHud* GetUIGroup() = 0;
};

}  // namespace ZemraGame::Games
