/*
 * Moves and draws one bubble piece from launch to its return to the pool. Shoot flies it along a
 * path, and OnShootCorrect then settles it into its cell; a hole or a snipe can end the flight
 * earlier, and these endings report through FinishShot. isShoot marks a flight that is still open,
 * so whoever ends it clears the flag first and later calls are turned away. Pops and falls run on
 * boomSeq or a routine and finish in InPool, which resets the piece for its next use. Cover
 * changes go to the base record first, then to the picture or lock effect.
 */
#include "src/shooting/Bubble.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"
#include "engine/time/Time.h"
#include "engine/time/Trace.h"
#include "engine/tween/TweenFactory.h"
#include "src/shooting/BlackHoleBoom.h"
#include "src/shooting/BubbleBoom.h"
#include "src/shooting/BubbleGameFactory.h"
#include "src/shooting/BubbleLock.h"
#include "src/shooting/BubbleTrail.h"
#include "src/shooting/MaterialBoom.h"
#include "src/shooting/ShootingServices.h"
#include "src/shooting/ShotTrace.h"
#include "src/ui/ExtensionTool.h"

namespace ZemraGame::Games {

using engine::Vector2;
using engine::Vector3;
using VexoTool::Utils::ExtensionTool;

// The controller is copied as well, so a clone can reach the sprites and the factory before
// InitBubble is called on it. Tweens, flight state and the lock effect are not copied, since they
// belong to one piece only.
Bubble::Bubble(const Bubble& other)
    : engine::Cloneable<Bubble, BaseBubble>(other),
      controller(other.controller),
      bubbleMoveSpeed(other.bubbleMoveSpeed),
      paths(other.paths) {}

void Bubble::Awake() {
    bubbleCollider2D = gameObject()->GetComponent<engine::CircleCollider2D>();
    body = gameObject()->GetComponent<engine::Rigidbody2D>();
    animator = gameObject()->GetComponent<engine::Animator>();
    rect = &transform();
    txt_Bubble = paths.Get<engine::Text>(*this, "txt_Bubble");
    txt_Row = paths.Get<engine::Text>(*this, "txt_Row");
    img_BubbleSprite1 = paths.Get<engine::Image>(*this, "img_BubbleSprite1");
    img_BubbleSprite2 = paths.Get<engine::Image>(*this, "img_BubbleSprite2");
    img_BubbleSprite4 = paths.Get<engine::Image>(*this, "img_BubbleSprite4");
    img_BubbleSpriteEffect = paths.Object(*this, "img_BubbleSpriteEffect");
    obj_NewGuideEffect = paths.Object(*this, "obj_NewGuideEffect");
    bubbleTrail = paths.Get<BubbleTrail>(*this, "bubbleTrail");
    engine::GameObject* contain = paths.Object(*this, "rect_Contain");
    rect_Contain = contain != nullptr ? &contain->transform() : nullptr;
    if (body != nullptr) {
        // Flights move the piece by its transform; only a fall hands it to the physics.
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        body->SetGravityScale(0.f);
    }
}

// The base call returns false when no id had been set before, and only then are the name and
// caption written. The result is passed on unchanged.
bool Bubble::SetBubbleID(int32_t id) {
    const bool had = BaseBubble::SetBubbleID(id);
    if (!had) {
        gameObject()->SetName("Bubble_" + std::to_string(id));
        if (txt_Bubble != nullptr) txt_Bubble->SetText(std::to_string(id));
    }
    return had;
}

BubbleGameFactory* Bubble::Factory() const {
    return controller != nullptr ? controller->GetFactory() : nullptr;
}

std::shared_ptr<const engine::Sprite> Bubble::SpriteOf(BubbleBaseType type) const {
    return controller != nullptr ? controller->GetSprite(type) : nullptr;
}

void Bubble::SetPicture(engine::Image* image, std::shared_ptr<const engine::Sprite> sprite) {
    if (image == nullptr) return;
    // An image without a picture would draw a plain rectangle; a missing picture shows nothing.
    image->SetEnabled(sprite != nullptr);
    // The enabled state had to be decided above, because this move leaves the parameter empty.
    image->sprite = std::move(sprite);
    if (image->sprite) image->SetNativeSize();
}

// The record is updated first because ShowLayerFour reads the stored bubbleBaseType4, not the
// argument. type3 goes into the record only; no image is set for it here.
void Bubble::SetSprite(BubbleBaseType type1, BubbleBaseType type2, BubbleBaseType type3,
                       BubbleBaseType type4) {
    BaseBubble::SetSprite(type1, type2, type3, type4);
    SetPicture(img_BubbleSprite1, SpriteOf(type1));
    SetPicture(img_BubbleSprite2, SpriteOf(type2));
    ShowLayerFour();
}

void Bubble::ShowLayerFour() {
    const BubbleBaseType cover = bubbleBaseType4;
    const bool locked = cover == BubbleBaseType::Lock || cover == BubbleBaseType::DoubleLock;
    // Any other cover lets go of a lock it may still show (ice spreading over a lock).
    ReturnLock();
    if (!locked) {
        SetPicture(img_BubbleSprite4, SpriteOf(cover));
        return;
    }
    // A lock is drawn by its own pooled effect, so the flat fourth layer is given the picture of
    // None.
    SetPicture(img_BubbleSprite4, SpriteOf(BubbleBaseType::None));
    if (BubbleGameFactory* factory = Factory()) lockEffect = factory->GetLockEffect(rect_Contain);
    if (lockEffect == nullptr) return;
    lockEffect->transform().SetLocalPosition({0.f, 0.f, 0.f});
    if (cover == BubbleBaseType::Lock)
        lockEffect->SetLock();
    else
        lockEffect->SetDoubleLock();
}

// The lock may already have gone back to its pool by itself, hence the check. The pointer is
// cleared in both cases so the piece does not touch a lock that another piece may be using.
void Bubble::ReturnLock() {
    if (lockEffect == nullptr) return;
    if (!lockEffect->isInPool) lockEffect->InPool(0.f);
    lockEffect = nullptr;
}

void Bubble::SetTypeOneSprite(BubbleBaseType type1) {
    BaseBubble::SetTypeOneSprite(type1);
    SetPicture(img_BubbleSprite1, SpriteOf(type1));
}

void Bubble::SpreadBubble(BubbleBaseType type) {
    BaseBubble::SpreadBubble(type);
    ShowLayerFour();
}

void Bubble::Init() {
    gameObject()->SetActive(true);
    transform().SetLocalRotationZ(0.f);
    if (rect_Contain != nullptr) rect_Contain->SetAnchoredPosition({0.f, 0.f});
    rect->SetAnchoredPosition({0.f, 0.f});
    rect->SetLocalScale(Vector3::One());
}

void Bubble::SetPosAndScale(Vector3 setPos, float scale) {
    transform().SetPosition(setPos);
    transform().SetLocalScale({scale, scale, scale});
}

// Diamonds never light up, whatever the caller asks for.
void Bubble::SetLight(bool isLight) {
    if (img_BubbleSpriteEffect == nullptr) return;
    img_BubbleSpriteEffect->SetActive(isLight && bubbleBaseType1 != BubbleBaseType::Diamond);
}

void Bubble::FlashRowUI() {
    if (txt_Row != nullptr) txt_Row->SetText(std::to_string(row) + "/" + std::to_string(column));
}

void Bubble::ShowBubbleTrail() {
    if (bubbleTrail != nullptr) bubbleTrail->Show(SpriteOf(bubbleBaseType1), bubbleBaseType1);
}

void Bubble::HideBubbleTrail() {
    if (bubbleTrail != nullptr) bubbleTrail->gameObject()->SetActive(false);
}

void Bubble::NewGuideShowEffect() {
    if (obj_NewGuideEffect != nullptr) obj_NewGuideEffect->SetActive(true);
}

void Bubble::NewGuideHideEffect() {
    if (obj_NewGuideEffect != nullptr) obj_NewGuideEffect->SetActive(false);
}

void Bubble::SetNormalCircleRadius() {
    if (bubbleCollider2D != nullptr) bubbleCollider2D->SetRadius(normalCircleRadius);
}

void Bubble::SetCheckCircleRadius() {
    if (bubbleCollider2D != nullptr) bubbleCollider2D->SetRadius(checkCircleRadius);
}

void Bubble::SetColliderEnable(bool enable) {
    if (bubbleCollider2D != nullptr) bubbleCollider2D->SetEnabled(enable);
}

// Path points arrive in world space while the flight tweens use local positions. The depth is set
// to 0; without a controller x and y pass through unconverted.
Vector3 Bubble::ToBoard(Vector3 world) const {
    if (controller == nullptr) return {world.x, world.y, 0.f};
    const Vector2 local = controller->WorldPosToBubblePos({world.x, world.y});
    return {local.x, local.y, 0.f};
}

engine::TweenHandle Bubble::FlyPath(std::vector<Vector3> points) {
    TraceShotPosition(transform());  // where the flight starts
    // With a speed-based tween bubbleMoveSpeed is units per second, not a duration: a path of 1550
    // units at 3100 takes 0.5 s.
    engine::TweenHandle flight = engine::DOLocalPath(transform(), std::move(points), bubbleMoveSpeed)
                                     .SetSpeedBased()
                                     .SetEase(engine::Ease::Linear);
    if (engine::Trace::enabled()) flight.OnUpdate([this] { TraceShotPosition(transform()); });
    return flight;
}

// `reached` is true only when the shot settled into its cell; a hole or a snipe reports false.
void Bubble::FinishShot(bool reached) {
    // The turn flow may start the next shot from inside; keep the callback alive meanwhile.
    auto callback = shootInfo.onShootFinish;
    if (callback) callback(reached);
}

// Points and end position are converted once, at launch. The path ends in OnShootCorrect, which
// makes the last short move to shootEndPos. Killing the old tween keeps an earlier flight from
// moving the piece as well.
void Bubble::Shoot(const ShootInfo& info) {
    isShoot = true;
    shootInfo = info;
    std::vector<Vector3> points;
    points.reserve(info.psoInfo.size());
    for (const Vector3& p : info.psoInfo)
        points.push_back(ToBoard(p));
    shootEndPos = ToBoard(info.targetPosWorld);
    tween.Kill();
    tween = FlyPath(std::move(points)).OnComplete([this] { OnShootCorrect(); });
}

// isShoot stays true during the 0.035 s settle, so a hole or a snipe can still take the piece in
// that time; they kill this same tween, and the success report then never comes.
void Bubble::OnShootCorrect() {
    if (!isShoot) return;
    gameObject()->SetLayer("Bubble");
    tween = engine::DOLocalMove(transform(), shootEndPos, kSettleSeconds).OnComplete([this] {
        // Cleared before the report, because the callback may start another shot and must find
        // this one closed.
        isShoot = false;
        FinishShot(true);
    });
    if (engine::Trace::enabled()) tween.OnUpdate([this] { TraceShotPosition(transform()); });
}

// Ends the flight in a spiral around the hole. The turn flow hears of it after 0.8 s, when the
// spiral closes, while the piece goes on shrinking and returns to the pool at 1.8 s. Only an open
// flight is accepted, so a second trigger does not report twice.
void Bubble::HoleShootEnd(Vector3 holePos, float angle) {
    if (!isShoot) {
        ExtensionTool::DLog("球跑的太快了是否会多从回调");
        return;
    }
    // The collider goes off first so the spiralling piece sets off no more contacts, and killing
    // the tween stops the flight from reaching its cell.
    SetColliderEnable(false);
    isShoot = false;
    tween.Kill();
    gameObject()->SetLayer("Bubble");
    PlayShootingAudio(kHoleAudio);

    const float hx = holePos.x;
    const float hy = holePos.y;
    // The angle picks the side: 60 starts at the upper left and circles over the right, 120 starts
    // at the upper right and circles over the left. For a hole at (100, 200) the first case runs
    // from (76, 224) to (100, 200).
    const bool fromLeft = angle <= 90.f;
    std::vector<Vector3> spiral;
    if (fromLeft)
        spiral = {{hx - 24, hy + 24}, {hx, hy + 24},      {hx + 24, hy + 24}, {hx + 24, hy},
                  {hx, hy - 18},      {hx - 22, hy - 10}, {hx - 10, hy + 8},  {hx, hy}};
    else
        spiral = {{hx + 24, hy + 24}, {hx, hy + 24},      {hx - 24, hy + 24},
                  {hx - 24, hy},      {hx - 22, hy - 20}, {hx, hy - 15},
                  {hx + 15, hy - 10}, {hx + 7, hy - 6},   {hx, hy}};

    // Loops without end, half a second each way, so it must be stopped by hand when the shrinking
    // is done.
    rotateTween.Kill();
    rotateTween = engine::DOLocalRotateZ(transform(), fromLeft ? 180.f : -180.f, 0.5f)
                      .SetLoops(-1, engine::LoopType::Yoyo);
    tween =
        engine::DOLocalPath(transform(), std::move(spiral), 0.8f).OnComplete([this] { FinishShot(false); });
    boomSeq.Kill();
    boomSeq = engine::DOSequence();
    boomSeq.Append(engine::DOScale(transform(), 0.5f, 0.8f))
        .Append(engine::DOScale(transform(), 0.f, 1.f))
        .AppendCallback([this] {
            rotateTween.Kill();
            InPool(0.f);
        })
        .SetLink(gameObject());
}

// First half of a snipe: closes the flight and leaves the piece where it is, still visible and
// with its collider off. Nothing is reported yet; SnipBubbleShootEnd does that.
void Bubble::SnipeBubbleShoot() {
    if (!isShoot) {
        ExtensionTool::DLog("球跑的太快了是否会多从回调");
        return;
    }
    isShoot = false;
    tween.Kill();
    gameObject()->SetLayer("Bubble");
    ExtensionTool::DLog("被消除！");
    SetColliderEnable(false);
}

// The callback runs first and may itself send the piece back, so the pool state is checked
// afterwards.
void Bubble::SnipBubbleShootEnd() {
    FinishShot(false);
    if (!isInPool) InPool(0.f);
}

void Bubble::BoomBubble(BubbleBaseType shootID, bool isShowEffect) {
    BubbleGameFactory* factory = Factory();
    if (bubbleBaseType1 == BubbleBaseType::Metal) {
        if (isShowEffect && factory != nullptr)
            if (auto* boom = factory->GetMaterialBoom()) boom->ShowBoom(transform().position());
        InPool(0.f);
        return;
    }
    boomSeq.Kill();
    boomSeq = engine::DOSequence();
    boomSeq.Append(engine::DOScale(transform(), 1.5f, 0.08f))
        .InsertCallback(0.08f,
                        [this, shootID, isShowEffect] {
                            BubbleGameFactory* f = Factory();
                            if (isShowEffect && f != nullptr)
                                if (auto* boom = f->GetBubbleBoom(shootID))
                                    boom->ShowBoom(transform().position());
                            // Something else may have returned the piece during the swell, and a
                            // second return would be reported by the pool.
                            if (!isInPool) InPool(0.f);
                        })
        .SetLink(gameObject());
}

// The cover is remembered before the base step, which may change it; ShowCoverStep needs the old
// one to choose the right visual.
bool Bubble::DisappearBuff() {
    const BubbleBaseType before = bubbleBaseType4;
    const bool answer = BaseBubble::DisappearBuff();
    ShowCoverStep(before);
    return answer;
}

void Bubble::DisappearBuffAndShowAni() {
    const BubbleBaseType before = bubbleBaseType4;
    BaseBubble::DisappearBuffAndShowAni();
    ShowCoverStep(before);
}

// Shows the step away from the cover `before`. A double lock keeps its effect and turns it into a
// single lock, a lock plays its opening, and mucus or water simply loses its picture. Ice gets the
// ice picture set again instead of being cleared.
void Bubble::ShowCoverStep(BubbleBaseType before) {
    switch (before) {
        case BubbleBaseType::Lock:
            if (lockEffect != nullptr) lockEffect->LockToNull();
            SetPicture(img_BubbleSprite4, SpriteOf(BubbleBaseType::None));
            break;
        case BubbleBaseType::DoubleLock:
            if (lockEffect != nullptr) lockEffect->DoubleLockToLock();
            break;
        case BubbleBaseType::Mucus:
        case BubbleBaseType::Water:
            SetPicture(img_BubbleSprite4, SpriteOf(BubbleBaseType::None));
            break;
        case BubbleBaseType::Ice:
            SetPicture(img_BubbleSprite4, SpriteOf(BubbleBaseType::Ice));
            break;
        default:
            break;
    }
}

// The body must be dynamic before the force is added, since a kinematic body ignores forces. The
// collider is off so a falling piece does not touch the board.
void Bubble::StartFall(float gravity, Vector2 force) {
    SetColliderEnable(false);
    if (body == nullptr) return;
    body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    body->SetGravityScale(gravity);
    body->AddForce(force);
}

// Random gravity, sideways push and upward kick make a group of pieces scatter instead of dropping
// as one block. The piece returns to the pool after kFallSeconds.
void Bubble::FallBall() {
    const float gravity = engine::Random::Range(1.2f, 1.8f);
    const int fx = engine::Random::Range(-50, 50);
    const int fy = engine::Random::Range(141, 201);  // (140, 200]
    StartFall(gravity, {static_cast<float>(fx), static_cast<float>(fy)});
    engine::StartRoutine(this, FallThenReturn());
}

engine::Routine Bubble::FallThenReturn() {
    // Waits here rather than in the pool, so the piece keeps falling where it is until it goes.
    co_await engine::WaitSeconds(kFallSeconds);
    if (!isInPool) InPool(0.f);
}

// Kicks the piece up harder than FallBall and pops it in the air: 0.8 s of flight, 0.1 s of
// swelling to 1.2, then the effect of its own kind at 0.9 s.
void Bubble::EndGameFallBall() {
    const int fx = engine::Random::Range(-80, 80);
    const int fy = engine::Random::Range(551, 651);  // (550, 650]
    StartFall(1.8f, {static_cast<float>(fx), static_cast<float>(fy)});
    boomSeq.Kill();
    boomSeq = engine::DOSequence();
    boomSeq.AppendInterval(0.8f)
        .Append(engine::DOScale(transform(), 1.2f, 0.1f))
        .AppendCallback([this] {
            if (BubbleGameFactory* f = Factory())
                if (auto* boom = f->GetBubbleBoom(bubbleBaseType1)) boom->ShowBoom(transform().position());
            if (!isInPool) InPool(0.f);
        })
        .SetLink(gameObject());
}

// Any sideways part combined with a vertical one gives a diagonal, however small: (0.1, 0.9) is
// "ShakeBubble_RT". A zero vector counts as a push to the right.
const char* Bubble::ShakeTrigger(Vector2 dir) {
    if (dir.y == 0.f) return dir.x >= 0.f ? "ShakeBubble_R" : "ShakeBubble_L";
    if (dir.x == 0.f) return nullptr;
    if (dir.y > 0.f) return dir.x > 0.f ? "ShakeBubble_RT" : "ShakeBubble_LT";
    return dir.x > 0.f ? "ShakeBubble_RB" : "ShakeBubble_LB";
}

// After a shake at 5.0 s, one at 5.6 s is dropped and one at 6.0 s plays. The starting value of -1
// lets a shake at time 0 through. The time is stored even when the direction has no trigger.
void Bubble::ShakeBubble(Vector2 offsetDir, float /*strength*/) {
    const double now = engine::Time::time();
    if (now - lastShakeTime < shakeLimit) return;
    lastShakeTime = now;
    const char* trigger = ShakeTrigger(offsetDir);
    if (trigger != nullptr && animator != nullptr) animator->SetTrigger(trigger);
}

// The resets take effect immediately even when delayTime is above zero, because only the base call
// waits. Callers that want the piece to stay visible in place must do their waiting before this
// call.
void Bubble::InPool(float delayTime) {
    if (isInPool) {
        PoolElement::InPool(delayTime);  // reports the second return
        return;
    }
    // Falls, holes and snipes switch the collider off, so it is turned on again for the next use.
    SetColliderEnable(true);
    // Anchors are restored before the position, since an anchored position is measured from them.
    rect->anchorMin = {0.f, 1.f};
    rect->anchorMax = {0.f, 1.f};
    rect->SetAnchoredPosition({0.f, 0.f});
    if (rect_Contain != nullptr) rect_Contain->SetAnchoredPosition({0.f, 0.f});
    rect->SetLocalScale(Vector3::One());
    gameObject()->SetLayer("Bubble");
    ReturnLock();
    HideBubbleTrail();
    // A tween left running would keep moving the piece after it has been handed out again, and its
    // completion could report a shot that is over.
    tween.Kill();
    rotateTween.Kill();
    isShoot = false;
    if (body != nullptr) {
        body->SetGravityScale(0.f);
        // Clears the speed gained in a fall, so it does not carry over into the next use.
        body->SetVelocity({0.f, 0.f});
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    }
    transform().SetLocalRotationZ(0.f);
    PoolElement::InPool(delayTime);
}

}  // namespace ZemraGame::Games
