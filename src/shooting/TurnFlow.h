#pragma once
// The turn controller of a level: keeps the launcher supplied and counts the shots, places a shot
// in its target cell and resolves it when it arrives (ring-by-ring pops, tool blasts, falls and
// scores), ends the turn (water and ice spread, the win test, the refill), swaps the launcher
// bubbles, counts the matching run towards a free rocket and opens the out-of-shots offer.
//
// The tool blasts (bomb, thunder, rainbow) live in TurnFlowTools.cpp.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/time/Routine.h"
#include "engine/tween/Sequence.h"
#include "src/board/BubbleUtils.h"
#include "src/board/ShootType.h"
#include "src/shooting/IShotTurn.h"
#include "src/shooting/ShootInfo.h"

namespace ZemraGame::Games {

class BaseBubble;
class Bubble;
class BubbleGame;
class IGameHud;
class ShooterController;

class TurnFlow : public IShotTurn {
public:
    static constexpr float kRingWait = 0.015f;      // seconds after each ring of a popping group
    static constexpr float kFallWait = 0.15f;       // seconds after a drop
    static constexpr float kRefillSeconds = 0.45f;  // launcher refill until the next shot
    static constexpr float kSwapSeconds = 0.35f;    // swap until the next shot
    static constexpr int kWinDelayMs = 300;
    static constexpr float kRainbowStep = 0.05f;  // seconds per distance rank of a rainbow

    ShooterController* ui = nullptr;
    BubbleGame* game = nullptr;
    std::vector<int32_t> shootID;
    int32_t nowShootIndex = 0;
    int32_t maxShotIndex = 0;
    ShootInfo shootInfo;
    bool isMatch = false;
    int32_t coiledMatchCount = 0;
    bool isGameOver = false;
    bool isBombGuideShow = false;
    engine::Sequence onGenerateNewTurn;
    engine::Sequence onExchangeBall;

    // Registers the shot and swap handlers with the aiming controller.
    TurnFlow(BubbleGame* game, ShooterController* ui);
    ~TurnFlow() override;

    void NewGameGenerateShootBubble(const std::vector<int32_t>& shootID, int32_t shootMaxCount,
                                    int32_t realLevelID);
    Bubble* GetNewBubble();
    // The out-of-shots grant: `bubbleCount` more shots and a free rocket (`rocketCount` unused).
    void AddStepCount(int32_t bubbleCount, int32_t rocketCount);
    void OnBubbleShoot(const ShootInfo& info);
    void OnShootFinish(bool isFinish);
    void CheckNormalBubbleIsMatch(bool isthisMatch);
    // Pops a group ring by ring, one bubble per frame and `time` seconds after each ring.
    engine::Routine NormalShootBoomBubbles(BubbleUtils::RingMap bubbleDic, std::function<void()> callback,
                                           BubbleBaseType shootID, float time);
    // Drops loose bubbles, scores them and goes on 0.15 s later (`time` unused).
    engine::Routine BubbleFailing(std::vector<BaseBubble*> bubbles, std::function<void()> callback,
                                  float time);
    // Adds the score of a popped group to the display; returns it.
    int32_t AddDisappearScore(const std::vector<BaseBubble*>& matchBubble, ShootType type);
    void AddDisappearScoreCount(int32_t count, ShootType type) override;
    void AddFallingScore(int32_t count);
    void AddReduceBubbleAddScore(int32_t index);
    void EndGameTopAni(int32_t count);
    void NextTurn();
    void GenerateShootBubble(std::function<void()> onAniEnd);
    void OnClickChangeBall();
    const std::vector<BaseBubble*>& GetRocketLightBubble() override;
    int32_t ShotsLeft() const { return maxShotIndex - nowShootIndex; }

    // Tool blasts.
    void BoomBubbles(const std::vector<BaseBubble*>& boomBubble);
    void ThunderBubbles(const std::vector<BaseBubble*>& thunderBubble);
    void RainbowBubbles(const std::vector<BaseBubble*>& rainBowBubble, BaseBubble* rainBubble,
                        std::function<void()> callBack);
    static int32_t GetBubbleDistance(const BaseBubble* a, const BaseBubble* b);

private:
    void CheckFallingBubble();
    void OnFlashShooterEnd();
    void ResolveBomb();
    void ResolveThunder();
    void ResolveRainBow();
    void ResolveRocket();
    // The blast shared by the bomb and the thunder; `thunder` picks the effect.
    void Blast(const std::vector<BaseBubble*>& list, bool thunder);
    void SpreadWaterAndIce();
    engine::Sequence rainbowSeq_;

    IGameHud* Hud() const;
    // Shakes the occupied neighbours of `bubble` away from it, all but `except`.
    void ShakeAround(BaseBubble* bubble, const BaseBubble* except = nullptr);
    void OpenOutOfShots();
    // One bubble of a rainbow blast: pops or peels one cover, with the rainbow effect.
    void RainbowHit(BaseBubble* bubble);
    engine::Routine GameOverAfterDelay();
    // Stops the timed steps of a turn still running (a level restarted meanwhile).
    void StopTurnSteps();
    // Wraps a step handed to other objects so it does nothing once this controller is gone.
    std::function<void()> Guarded(void (TurnFlow::*step)());

    BaseBubble* shotBubble_ = nullptr;  // the piece of the shot in flight or being resolved
    int32_t rocketPops_ = 0;            // bubbles the rocket in flight has destroyed
    engine::RoutineHandle popRoutine_;
    engine::RoutineHandle fallRoutine_;
    engine::RoutineHandle gameOverRoutine_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace ZemraGame::Games
