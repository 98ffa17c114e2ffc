/*
 * Catches a flying shot that touches the hole and hands it to Bubble::HoleShootEnd(), which plays
 * the swallowing and ends the shot.
 */
#include "src/shooting/BlackHole.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "src/shooting/BlackHoleBoom.h"
#include "src/shooting/BubbleGameFactory.h"

namespace ZemraGame::Games {

void BlackHole::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other == nullptr || other->gameObject() == nullptr) return;
    engine::GameObject* obj = other->gameObject();
    if (obj->layer() != "ShootBubble") return;
    auto* shot = obj->GetComponent<Bubble>();
    if (shot == nullptr) return;
    const engine::Vector3 hole = transform().localPosition();
    const engine::Vector3 from = shot->transform().localPosition();
    // The direction runs from shot to hole, measured against the x axis. A shot at (-50, -50) from
    // the hole gives 45 degrees, one at (50, -50) gives 135, and HoleShootEnd() picks its side
    // from that.
    const engine::Vector2 v = (hole - from).xy().Normalized();
    const float angle = engine::Vector2::Angle(v, {1.f, 0.f});
    shot->HoleShootEnd(hole, angle);
}

void BlackHole::BoomBubble(BubbleBaseType /*shootID*/, bool isShowEffect) {
    if (isShowEffect && Factory() != nullptr)
        if (auto* boom = Factory()->GetBlackHoleBoom()) boom->ShowBoom(transform().position());
    InPool(0.f);
}

}  // namespace ZemraGame::Games
