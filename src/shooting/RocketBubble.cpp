/*
 * Flies straight to the aimed point and pops pieces through trigger contacts on the way, without
 * stopping at them. Shoot fixes the row limit and the end of the flight, OnTriggerEnter2D decides
 * for each contact whether the piece may go, and the tween's completion reports the end and
 * returns the rocket to its pool. isShoot gates the contacts.
 */
#include "src/shooting/RocketBubble.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "src/board/BoardGeometry.h"
#include "src/board/BubbleLevelInfo.h"
#include "src/board/BubbleUtils.h"
#include "src/shooting/IGameHud.h"
#include "src/shooting/IShotTurn.h"

namespace ZemraGame::Games {

void RocketBubble::Shoot(const ShootInfo& info) {
    if (obj_Ani != nullptr) obj_Ani->SetActive(false);
    ShowToolTrail();
    SetColliderEnable(true);
    isShoot = true;
    shootInfo = info;
    // Fixed at launch, so rows emptied during the flight do not move the limit.
    lastLineCount = (controller != nullptr ? controller->GetNowRows() : 0) - BoardGeometry::kRowsInView;

    engine::Vector3 u{};
    // With fewer than two path points u stays zero and the flight ends at the target itself.
    if (info.psoInfo.size() >= 2) u = (ToBoard(info.psoInfo[1]) - ToBoard(info.psoInfo[0])).Normalized();
    shootEndPos = ToBoard(info.targetPosWorld + u);
    tween.Kill();
    tween = FlyPath({shootEndPos}).OnComplete([this] {
        isShoot = false;
        FinishShot(true);
        if (!isInPool) InPool(0.f);
    });
}

bool RocketBubble::InCorridor(const BaseBubble* bubble) const {
    if (controller == nullptr || controller->GetShooter() == nullptr) return false;
    const auto& lit = controller->GetShooter()->GetRocketLightBubble();
    return std::find(lit.begin(), lit.end(), bubble) != lit.end();
}

void RocketBubble::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!isShoot || other == nullptr || other->gameObject() == nullptr || controller == nullptr) return;
    engine::GameObject* obj = other->gameObject();
    if (obj->layer() != "Bubble") return;
    auto* bubble = obj->GetComponent<Bubble>();
    if (bubble == nullptr) return;
    BubbleLevelInfo* level = controller->GetLevel();
    // Only a bubble that still holds its cell: a piece already popping is not hit twice.
    if (level == nullptr || level->GetTileBubble(bubble->row, bubble->column) != bubble) return;
    if (bubble->row > lastLineCount && !InCorridor(bubble)) return;
    if (!bubble->DisappearBuff()) return;
    // The cell is emptied before the pop, so a further contact with the same piece fails the cell
    // test above and cannot score twice.
    level->SetBubble(bubble->row, bubble->column, nullptr);
    bubble->BoomBubble(bubble->bubbleBaseType1, true);
    if (BubbleUtils::IsCanReduceCountBubble(bubble) && controller->GetUIGroup() != nullptr)
        controller->GetUIGroup()->AddBallCount(-1);
    if (controller->GetShooter() != nullptr)
        controller->GetShooter()->AddDisappearScoreCount(1, ShootType::Rocket);
}

void RocketBubble::InPool(float delayTime) {
    if (!isInPool) lastLineCount = -1;
    ShootToolBubble::InPool(delayTime);
}

}  // namespace ZemraGame::Games
