#pragma once
// The level controller of the game screen: owns the grid, the piece factory and the board
// animator, gates the player's input, picks launcher colours, grants the free bomb and rocket and
// notices a cleared board.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "src/board/BubbleBaseType.h"
#include "src/board/BubbleLevelCFG.h"
#include "src/board/BubbleLevelInfo.h"
#include "src/board/ShootType.h"
#include "src/shooting/BubbleAni.h"
#include "src/shooting/BubbleGameFactory.h"
#include "src/shooting/IBubbleGame.h"
#include "src/shooting/IGameHud.h"
#include "src/shooting/IShotTurn.h"
#include "src/shooting/TurnFlow.h"

namespace ZemraGame {
struct PlayerDataAsset;
}

namespace ZemraGame::Games {

class BaseBubble;
class Bubble;
class ShooterController;

class BubbleGame : public IBubbleGame {
public:
    BubbleLevelInfo level;
    std::unique_ptr<BubbleGameFactory> factory;
    std::unique_ptr<TurnFlow> shooter;
    IGameHud* uiGroup = nullptr;
    std::unique_ptr<BubbleAni> ani;
    std::function<void()> onFlashContent;
    std::function<engine::Vector2(engine::Vector2)> worldPosToBubblePos;
    std::function<std::shared_ptr<const engine::Sprite>(BubbleBaseType)> getBubbleSprite;
    std::function<void()> gameOverCallback;
    BubbleLevelCFG nowLevelCFG;
    int32_t nowLevelRealID = 0;
    std::map<int32_t, int32_t> shootPowerDic;  // colour -> weight counter of the colour choice
    bool isFreeRocket = false;
    bool isFreeBomb = false;
    bool isCanShoot = false;
    bool isCanClickTool = false;
    bool isOpenUI = false;
    bool isGameOver = true;  // nothing to play until a level starts
    // The record whose level gates the free tools; the save data's player when none.
    PlayerDataAsset* playerData = nullptr;

    // Builds the factory, the turn controller on the aiming controller `shooterUI` and the
    // animator on the screen's containers, and keeps the display and the callbacks. Once per
    // game screen.
    void Init(engine::RectTransform* bubbleParents, engine::RectTransform* effectParents,
              engine::RectTransform* fallingParents, engine::RectTransform* trans_FireworkEffect,
              IGameHud* uiGroup, ShooterController* shooterUI, std::function<void()> OnFlashUI,
              std::function<engine::Vector2(engine::Vector2)> worldPosToBubblePos,
              std::function<std::shared_ptr<const engine::Sprite>(BubbleBaseType)> GetBubbleSprite,
              std::function<void()> onGameOver);

    // Starts level `nowRealGameID` with record `nowCFG`: board, launcher and shot budget; input
    // stays blocked until the game screen has shown the board.
    void LevelStart(const BubbleLevelCFG& nowCFG, int32_t nowRealGameID);

    std::shared_ptr<const engine::Sprite> GetSprite(BubbleBaseType type) override;
    // Scrolls the board to its last row.
    void FlashUIWindow();
    engine::Vector2 WorldPosToBubblePos(engine::Vector2 worldPos) override;
    Bubble* GetNewBubble(BubbleBaseType id, engine::RectTransform* parents);
    template <class T>
    T* GetToolBubble(ShootType type, engine::RectTransform* parents) {
        return factory ? factory->GetToolBubble<T>(type, parents) : nullptr;
    }
    // Colour of the next random launcher bubble: colours long unpicked weigh more.
    BubbleBaseType GetRanBubbleShootID();
    // Distinct colours of the last rows in view, in order of first appearance.
    std::vector<BubbleBaseType> GetBubbleContainsColor() const;
    void BubbleDisappear(BubbleBaseType /*id*/) {}
    int32_t GetNowRows() override { return level.GetNowRows(); }
    int32_t GetBubbleReduceCount(bool isCanDisappear) const { return level.GetBubbleCount(isCanDisappear); }
    // A big enough fall earns a free bomb; then the pieces drop.
    void FallingBubble(const std::vector<BaseBubble*>& bubbles);
    // The free-tool grant for a fall of `count` bubbles (isFalling) or a matching run of `count`.
    bool ShowUIEffect(bool isFalling, int32_t count);
    // Reports the grant of a free "Bomb" or "Rocket" to analytics.
    void Point_GetFreeTool(const std::string& toolName);
    bool IsCanShoot() const { return isCanShoot && !isGameOver && !isOpenUI; }
    bool IsCanExchangeBall() const { return IsCanShoot(); }
    bool IsCanClickTool() const { return isCanClickTool && !isGameOver && !isOpenUI; }
    // True, and the level is over, when no bubble that counts is left.
    bool CheckIsGameOver();
    void GameOver();
    // Drops every bubble left on a won board and scores them.
    void GameEndClearBubble();

    // The record whose level gates the free tools and the tips; none without save data.
    PlayerDataAsset* Player() const;

    BubbleGameFactory* GetFactory() override { return factory.get(); }
    BubbleLevelInfo* GetLevel() override { return &level; }
    IShotTurn* GetShooter() override { return shooter.get(); }
    IGameHud* GetUIGroup() override { return uiGroup; }

private:
    int32_t NowPlayLevel() const;
    // Fills the empty grid with the pieces of the layout, each at its cell centre.
    void PopulateBoard(const BubbleLevelCFG& cfg);
};

}  // namespace ZemraGame::Games
