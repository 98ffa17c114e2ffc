#pragma once
// The on-screen bubble piece: board bubble, launcher bubble or flying shot. Shows the three picture
// layers of its record, flies along a shot path and settles into its cell, pops, falls, shakes and
// shows its cover steps. The special kinds and the tools derive from it.
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/time/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/board/BaseBubble.h"
#include "src/shooting/IBubbleGame.h"
#include "src/shooting/ShootInfo.h"
#include "src/shooting/TemplatePaths.h"

namespace ZemraGame::Games {

class BubbleGameFactory;
class BubbleLock;
class BubbleTrail;

class Bubble : public engine::Cloneable<Bubble, BaseBubble> {
public:
    static constexpr float shakeLimit = 1.0f;        // seconds between two shakes of one piece
    static constexpr float kSettleSeconds = 0.035f;  // from the path's end into the cell centre
    static constexpr float kFallSeconds = 2.f;
    static constexpr int kHoleAudio = 15;

    // The on-screen part of every piece.
    engine::CircleCollider2D* bubbleCollider2D = nullptr;
    engine::Rigidbody2D* body = nullptr;  // simulated only while falling
    IBubbleGame* controller = nullptr;
    engine::Text* txt_Bubble = nullptr;
    engine::Text* txt_Row = nullptr;
    engine::RectTransform* rect = nullptr;
    engine::Image* img_BubbleSprite1 = nullptr;
    engine::Image* img_BubbleSprite2 = nullptr;
    engine::Image* img_BubbleSprite4 = nullptr;
    engine::GameObject* img_BubbleSpriteEffect = nullptr;

    float bubbleMoveSpeed = 3100.f;  // board units per second
    engine::RectTransform* rect_Contain = nullptr;
    BubbleLock* lockEffect = nullptr;
    BubbleTrail* bubbleTrail = nullptr;
    engine::TweenHandle tween;
    ShootInfo shootInfo;
    engine::Vector3 shootEndPos{};
    bool isShoot = false;
    engine::TweenHandle rotateTween;
    double lastShakeTime = -1.0;
    engine::Sequence boomSeq;
    engine::GameObject* obj_NewGuideEffect = nullptr;
    engine::Animator* animator = nullptr;
    TemplatePaths paths;

    Bubble() = default;
    // A copy takes the settings; its parts are looked up again when it wakes.
    Bubble(const Bubble& other);

    void Awake() override;

    // The record step; the first call also names the object and captions the id.
    bool SetBubbleID(int32_t id) override;
    void InitBubble(IBubbleGame* game) { controller = game; }
    void SetSprite(BubbleBaseType type1, BubbleBaseType type2, BubbleBaseType type3,
                   BubbleBaseType type4) override;
    void SetTypeOneSprite(BubbleBaseType type1) override;
    void SpreadBubble(BubbleBaseType type) override;
    void Init() override;
    virtual void SetPosAndScale(engine::Vector3 setPos, float scale);
    void SetLight(bool isLight) override;
    void FlashRowUI();
    void ShowBubbleTrail();
    void HideBubbleTrail();
    void NewGuideShowEffect();
    void NewGuideHideEffect();
    void SetNormalCircleRadius() override;
    void SetCheckCircleRadius() override;
    void SetColliderEnable(bool enable);

    virtual void Shoot(const ShootInfo& info);
    void OnShootCorrect();
    // Swallowed by the hole at board position `holePos`; `angle` tells the side it came from.
    void HoleShootEnd(engine::Vector3 holePos, float angle);
    void SnipeBubbleShoot();
    void SnipBubbleShootEnd();
    // Pops with the effect of kind `shootID` (when asked) and goes back to the pool.
    virtual void BoomBubble(BubbleBaseType shootID, bool isShowEffect);

    bool DisappearBuff() override;
    void DisappearBuffAndShowAni() override;

    virtual void FallBall();
    void EndGameFallBall();
    void ShakeBubble(engine::Vector2 offsetDir, float strength);
    // The trigger of a shake away from the landing bubble; null for a straight vertical push.
    static const char* ShakeTrigger(engine::Vector2 dir);

    void InPool(float delayTime) override;

protected:
    BubbleGameFactory* Factory() const;
    std::shared_ptr<const engine::Sprite> SpriteOf(BubbleBaseType type) const;
    static void SetPicture(engine::Image* image, std::shared_ptr<const engine::Sprite> sprite);
    engine::Vector3 ToBoard(engine::Vector3 world) const;
    // A linear, speed-based path through board points, from wherever the piece is.
    engine::TweenHandle FlyPath(std::vector<engine::Vector3> points);
    void FinishShot(bool reached);
    void ReturnLock();
    // Picks up the lock of a lock cover, or lets go of it for any other cover.
    void ShowLayerFour();
    void ShowCoverStep(BubbleBaseType before);
    void StartFall(float gravity, engine::Vector2 force);

private:
    engine::Routine FallThenReturn();
};

}  // namespace ZemraGame::Games
