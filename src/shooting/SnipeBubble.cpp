/*
 * A board piece that hunts one colour. InitSnipe sets the colour and fetches a glow,
 * OnTriggerEnter2D catches a matching shot in flight, and ShootDown ends that shot in two delayed
 * steps. The glow is on loan: FallBall and InPool both hand it back, and BoomBubble does so
 * through InPool.
 */
#include "src/shooting/SnipeBubble.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "src/shooting/BubbleBoom.h"
#include "src/shooting/BubbleGameFactory.h"
#include "src/shooting/SnipeBoom.h"
#include "src/shooting/SnipeSpreadEffect.h"

namespace ZemraGame::Games {

void SnipeBubble::InitSnipe(BubbleBaseType type) {
    bubbleBaseType2 = type;
    SetPicture(img_BubbleSprite2, SpriteOf(type));
    const auto code = static_cast<int32_t>(type);
    // A pooled snipe may still hold the colour of its last board.
    targetType = BubbleBaseType::None;
    // Subtracting 106 turns a target code into the plain colour it stands for, so 107 would become
    // 1 and 112 would become 6. A code outside the range leaves None.
    if (code >= static_cast<int32_t>(BubbleBaseType::S_Red) &&
        code <= static_cast<int32_t>(BubbleBaseType::S_Cyan))
        targetType = static_cast<BubbleBaseType>(code - 106);
    // A glow still held is kept and only tinted anew.
    if (effect == nullptr && Factory() != nullptr) effect = Factory()->GetSnipeSpreadEffect();
    if (effect != nullptr) effect->ShowEffect(targetType, this);
}

float SnipeBubble::LaserAngle(float dx, float dy) {
    // The angle from the vertical, 0 to 90, is laid to either side of 180: (0, -10) gives 180,
    // (10, -10) gives 225 and (-10, -10) gives 135.
    const float a = std::atan2(std::fabs(dx), std::fabs(dy)) * engine::mathf::kRad2Deg;
    return dx > 0.f ? 180.f + a : 180.f - a;
}

void SnipeBubble::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other == nullptr || other->gameObject() == nullptr) return;
    engine::GameObject* obj = other->gameObject();
    // TurnFlow puts a normal shot on this layer for its flight and takes it off on landing, so
    // settled neighbours do not set off the snipe.
    if (obj->layer() != "ShootBubble") return;
    auto* shot = obj->GetComponent<Bubble>();
    if (shot == nullptr || shot->bubbleBaseType1 != targetType) return;
    // Local positions give the offset between the two only while both have the same parent.
    const engine::Vector3 d = shot->transform().localPosition() - transform().localPosition();
    const float rotZ = LaserAngle(d.x, d.y);
    shot->SnipeBubbleShoot();
    BubbleGameFactory* factory = Factory();
    if (factory != nullptr)
        if (auto* laser = factory->GetSnipeLaserEffect()) laser->ShowBoom(transform().position(), rotZ);
    // Not owned by the snipe: the shot must end even if the snipe falls meanwhile.
    engine::StartAsync(ShootDown(factory, shot->weak_from_this()));
}

engine::Routine SnipeBubble::ShootDown(BubbleGameFactory* factory, std::weak_ptr<engine::Component> shotRef) {
    co_await engine::DelayMs(kShotDelayMs);
    auto shot = std::static_pointer_cast<Bubble>(shotRef.lock());
    // Checked after each wait, because the shot may have ended in another way during it.
    if (!shot || !shot->IsAlive()) co_return;
    if (factory != nullptr)
        if (auto* hit = factory->GetSnipeTargetBoom()) hit->ShowBoom(shot->transform().position());
    co_await engine::DelayMs(kShotDelayMs);
    shot = std::static_pointer_cast<Bubble>(shotRef.lock());
    if (!shot || !shot->IsAlive()) co_return;
    shot->SnipBubbleShootEnd();
}

void SnipeBubble::BoomBubble(BubbleBaseType /*shootID*/, bool isShowEffect) {
    if (isShowEffect && Factory() != nullptr)
        if (auto* boom = Factory()->GetSnipeBoom()) boom->ShowBoom(transform().position());
    InPool(0.f);
}

void SnipeBubble::ReturnEffect() {
    if (effect == nullptr) return;
    if (!effect->isInPool) effect->InPool(0.f);
    // Forgetting the pointer makes the next InitSnipe fetch a fresh glow.
    effect = nullptr;
}

void SnipeBubble::FallBall() {
    // Handed back first, so the glow does not follow the falling piece.
    ReturnEffect();
    Bubble::FallBall();
}

void SnipeBubble::InPool(float delayTime) {
    if (!isInPool) ReturnEffect();
    Bubble::InPool(delayTime);
}

}  // namespace ZemraGame::Games
