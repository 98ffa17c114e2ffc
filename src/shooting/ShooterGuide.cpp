/*
 * Runs the scripted guides of levels 1, 3 and 4, from showing their props to ending them on the
 * right press. ShowNewGuide picks one by the player's level and raises its flag; UpdateGuides then
 * reads the flags and tells its caller whether the frame is left for ordinary aiming. Levels 1 and
 * 4 each have a target moved by the shared guideSeq, with the aim path redrawn towards it, while
 * level 3 waits for a press that swaps the bubbles. The End methods lower the flag and remove the
 * tip.
 */
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/DesignCanvas.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenFactory.h"
#include "engine/ui/EventSystem.h"
#include "src/board/BaseBubble.h"
#include "src/board/BubbleUtils.h"
#include "src/shooting/Bubble.h"
#include "src/shooting/BubbleGame.h"
#include "src/shooting/IGameHud.h"
#include "src/shooting/ShooterController.h"
#include "src/ui/ExtensionTool.h"

namespace ZemraGame::Games {

using VexoTool::Utils::ExtensionTool;

namespace {

constexpr int32_t kL1GuideText = 56;
constexpr int32_t kL3GuideText = 57;
constexpr int32_t kL4GuideText = 58;
constexpr float kGuideLegSeconds = 2.f;
// The two board cells the level-1 layout fills for the moving target.
constexpr int32_t kL1GuideRow = 8;
// The warning text in ShowNewGuide spells out row 8 and columns 0 and 10, so it has to change
// together with these.
constexpr int32_t kL1GuideLeftColumn = 0;
constexpr int32_t kL1GuideRightColumn = 10;

}  // namespace

// A level-1 or level-4 flag that is up while shooting is not allowed is passed over, and the
// result is true. The level-3 guide has no such condition and answers false until its flag falls.
bool ShooterController::UpdateGuides() {
    const bool canShoot = bubbleGame != nullptr && bubbleGame->IsCanShoot();
    if (isL1NewGuide && canShoot)
        return UpdateMovingGuide(levelVTransTarget, &ShooterController::EndL1FirstStage);
    if (isL3NewGuide) {
        const engine::PointerInput& pointer = engine::EventSystem::Instance().pointer();
        // Tools are refused while the guide runs: a press on one neither swaps nor ends it.
        if (pointer.pressedThisFrame() && !IsOnToolsBar(pointer.position())) {
            // The false returned below also covers the press that ends the guide, so the press
            // that swaps is not used for aiming as well.
            if (onClickChangeBall) onClickChangeBall();
            EndL3Guide();
        }
        return false;
    }
    if (isL4NewGuide && canShoot) {
        engine::RectTransform* hand = obj_Hand != nullptr ? &obj_Hand->transform() : nullptr;
        return UpdateMovingGuide(hand, &ShooterController::EndL4Guide);
    }
    return true;
}

bool ShooterController::IsOnToolsBar(engine::Vector2 design) const {
    if (obj_UITools == nullptr) return false;
    // The object hit may be a child of the bar, so the parents are climbed until the bar or the
    // root is reached. A point over nothing gives false.
    for (const engine::GameObject* o = engine::EventSystem::Instance().Raycast(design); o != nullptr;
         o = o->parent())
        if (o == obj_UITools) return true;
    return false;
}

// `end` must lower the flag of its own guide: the result is read from the flags after it ran, so
// the ending press already yields true in its own frame. Without a target only the aim line is
// left out; a press can still end the guide.
bool ShooterController::UpdateMovingGuide(engine::RectTransform* target, void (ShooterController::*end)()) {
    const engine::Vector3 start = AnchorWorld(0);
    if (target != nullptr) {
        engine::Vector3 toTarget = target->position() - start;
        toTarget.z = 0.f;
        // The guide aims wherever the target is, so neither the angle limits nor the highlight apply.
        direction = toTarget.Normalized();
        ColliderCheck(start, direction);
        DrawDotsLine();
    }
    const engine::PointerInput& pointer = engine::EventSystem::Instance().pointer();
    const float launcherY = engine::DesignSpace::WorldToDesign(start.xy()).y;
    // With the launcher at design y 200, a press at 284 is ignored and one at 285 ends the guide.
    if (pointer.pressedThisFrame() && pointer.position().y > launcherY + kPressThreshold) {
        (this->*end)();
        HideDotsAndLight();
    }
    return !isL1NewGuide && !isL4NewGuide;
}

void ShooterController::StartGuideLoop(engine::RectTransform& target, engine::Vector3 a, engine::Vector3 b) {
    guideSeq.Kill();
    target.SetPosition(a);
    guideSeq = engine::DOSequence();
    // One cycle lasts 4 seconds: a to b from 0 to 2, back to a from 2 to 4. Ending where it began
    // lets the endless repeat start without a jump.
    guideSeq.Insert(0.f, engine::DOMove(target, b, kGuideLegSeconds).SetEase(engine::Ease::Linear))
        .Insert(kGuideLegSeconds, engine::DOMove(target, a, kGuideLegSeconds).SetEase(engine::Ease::Linear))
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1)
        .SetLink(target.gameObject());
}

void ShooterController::ShowNewGuide() {
    // A player found here also proves bubbleGame is set, which the level-1 case relies on.
    PlayerDataAsset* player = bubbleGame != nullptr ? bubbleGame->Player() : nullptr;
    if (player == nullptr) return;
    switch (player->nowPlayLevel) {
        case 1: {
            const BaseBubble* left = bubbleGame->level.GetTileBubble(kL1GuideRow, kL1GuideLeftColumn);
            const BaseBubble* right = bubbleGame->level.GetTileBubble(kL1GuideRow, kL1GuideRightColumn);
            // The target runs between two board bubbles; a board without them has no guide to show.
            if (left == nullptr || right == nullptr || levelVTransTarget == nullptr) {
                engine::Log::Warning("level-1 guide needs bubbles at row 8, columns 0 and 10");
                return;
            }
            // Raised only after the checks, so a board lacking the two bubbles plays without a
            // guide. The positions are read once, so the target does not follow bubbles that move
            // later.
            isL1NewGuide = true;
            if (uiGroup != nullptr) uiGroup->ShowInfoTips(kL1GuideText, false, true);
            level1GuideL = left->transform().position().xy();
            level1GuideR = right->transform().position().xy();
            StartGuideLoop(*levelVTransTarget, {level1GuideL.x, level1GuideL.y, 0.f},
                           {level1GuideR.x, level1GuideR.y, 0.f});
            break;
        }
        case 3:
            isL3NewGuide = true;
            ExtensionTool::Show(obj_Arrow);
            if (uiGroup != nullptr) uiGroup->ShowInfoTips(kL3GuideText, false, true);
            break;
        case 4:
            isL4NewGuide = true;
            guideSeq.Kill();
            ExtensionTool::Show(obj_Hand);
            if (uiGroup != nullptr) uiGroup->ShowInfoTips(kL4GuideText, false, true);
            // If an anchor is missing the hand stays where it is, and the aim still points at it.
            if (obj_Hand != nullptr && trans_Guide4APos != nullptr && trans_Guide4BPos != nullptr)
                StartGuideLoop(obj_Hand->transform(), trans_Guide4APos->position(),
                               trans_Guide4BPos->position());
            break;
        default:
            break;
    }
}

void ShooterController::EndL1FirstStage() {
    guideSeq.Kill();
    isL1NewGuide = false;
    isL1NewGuide2 = true;
    if (bubbleGame != nullptr)
        for (BaseBubble* b : BubbleUtils::GetBottomBubble(bubbleGame->level))
            if (b->bubbleBaseType1 == BubbleBaseType::Red)
                if (auto* piece = dynamic_cast<Bubble*>(b)) piece->NewGuideShowEffect();
    if (uiGroup != nullptr) uiGroup->HideInfoTips();
}

void ShooterController::EndL3Guide() {
    isL3NewGuide = false;
    ExtensionTool::Hide(obj_Arrow);
    if (uiGroup != nullptr) uiGroup->HideInfoTips();
}

void ShooterController::EndL4Guide() {
    ExtensionTool::Hide(obj_Hand);
    isL4NewGuide = false;
    guideSeq.Kill();
    if (uiGroup != nullptr) uiGroup->HideInfoTips();
}

}  // namespace ZemraGame::Games
