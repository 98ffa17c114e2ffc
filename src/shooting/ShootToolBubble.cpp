/*
 * Swaps a tool's idle look for its flying look, sends it along the aimed path and swaps back on
 * the return to the pool. Shoot starts the flight, whose completion starts FinishAfterDelay, which
 * reports the end of the shot. The collider is off while the tool waits and on from Shoot until
 * the return.
 */
#include "src/shooting/ShootToolBubble.h"

#include "engine/core/GameObject.h"
#include "src/shooting/BubbleTrail.h"

namespace ZemraGame::Games {

void ShootToolBubble::Awake() {
    Bubble::Awake();
    obj_Ani = paths.Object(*this, "obj_Ani");
}

void ShootToolBubble::ShowToolTrail() {
    if (bubbleTrail == nullptr) return;
    bubbleTrail->gameObject()->SetActive(true);
    // The cast relies on ShootType and ToolType giving each tool the same number.
    bubbleTrail->Show(img_BubbleSprite1 != nullptr ? img_BubbleSprite1->sprite : nullptr,
                      static_cast<ToolType>(static_cast<int32_t>(toolType)));
}

void ShootToolBubble::Shoot(const ShootInfo& info) {
    if (obj_Ani != nullptr) obj_Ani->SetActive(false);
    if (img_BubbleSprite1 != nullptr) img_BubbleSprite1->gameObject()->SetActive(true);
    SetColliderEnable(true);
    ShowToolTrail();
    isShoot = true;
    shootInfo = info;
    std::vector<engine::Vector3> points;
    // The last path point is dropped and the target's centre takes its place. Writing i + 1 on the
    // left keeps an empty path from wrapping the unsigned size.
    for (size_t i = 0; i + 1 < info.psoInfo.size(); ++i)
        points.push_back(ToBoard(info.psoInfo[i]));
    shootEndPos = ToBoard(info.targetPosWorld);
    points.push_back(shootEndPos);
    tween.Kill();
    tween = FlyPath(std::move(points)).OnComplete([this] { engine::StartRoutine(this, FinishAfterDelay()); });
}

engine::Routine ShootToolBubble::FinishAfterDelay() {
    co_await engine::DelayMs(kFinishDelayMs);
    isShoot = false;
    FinishShot(true);
}

void ShootToolBubble::InitTool() {
    rect->anchorMin = {0.5f, 0.5f};
    rect->anchorMax = {0.5f, 0.5f};
    rect->SetAnchoredPosition({0.f, 0.f});
    if (rect_Contain != nullptr) {
        rect_Contain->SetAnchoredPosition({0.f, 0.f});
        rect_Contain->SetLocalRotationZ(0.f);
    }
    SetColliderEnable(false);
}

void ShootToolBubble::InPool(float delayTime) {
    // A second return must not touch the looks, collider or layer again.
    if (isInPool) {
        Bubble::InPool(delayTime);  // reports the second return
        return;
    }
    if (obj_Ani != nullptr) obj_Ani->SetActive(true);
    if (img_BubbleSprite1 != nullptr) img_BubbleSprite1->gameObject()->SetActive(false);
    Bubble::InPool(delayTime);
    SetColliderEnable(false);
    gameObject()->SetLayer("ShootBubbleTool");
}

}  // namespace ZemraGame::Games
