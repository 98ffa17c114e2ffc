/*
 * Passes game state on to the widgets of the level's display and runs the short animations there.
 * Awake resolves the widgets by path, Init sets the one-time handlers, and NewGame loads a level's
 * targets and label. Score calls go straight through to the score bar, while the bubble count is
 * kept here. The fade, the banner and the tips each have their own tween handle, which is killed
 * before a new animation starts, so two tweens do not drive the same widget. A widget that was not
 * found makes its calls do nothing.
 */
#include "src/screens/GameHud.h"

#include <algorithm>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/render/DesignCanvas.h"
#include "engine/tween/TweenFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "src/app/GameManager.h"
#include "src/screens/ScoreAndProgressUI.h"
#include "src/screens/ScreenText.h"
#include "src/shooting/ShooterController.h"
#include "src/ui/ExtensionTool.h"

namespace ZemraGame {

namespace {

using VexoTool::Utils::ExtensionTool;

constexpr int kHardLevelText = 71;
constexpr float kHardStartY = -148.f;
constexpr float kHardEndY = -940.f;
constexpr float kHardFadeTime = 0.1f;
constexpr float kHardMoveTime = 2.f;
constexpr float kHardFadeOutAt = 1.8f;

}  // namespace

// Widget pointers, tweens and the list of shown tips start empty in a copy; Awake finds the copy's
// own widgets through the copied paths.
GameHud::GameHud(const GameHud& other)
    : Cloneable(other), effectAniName(other.effectAniName), paths(other.paths) {}

void GameHud::Awake() {
    shooterUI = paths.Get<Games::ShooterController>(*this, "shooterUI");
    btn_Setting = paths.Get<engine::Button>(*this, "btn_Setting");
    txt_BubbleCount = paths.Get<engine::Text>(*this, "txt_BubbleCount");
    txt_LevelID = paths.Get<engine::Text>(*this, "txt_LevelID");
    scoreAndProgressUI = paths.Get<ScoreAndProgressUI>(*this, "scoreAndProgressUI");
    if (engine::GameObject* top = paths.Object(*this, "rect_Top")) rect_Top = &top->transform();
    skeletonGraphic = paths.Get<engine::SkeletonGraphic>(*this, "skeletonGraphic");
    groupCanvas = paths.Get<engine::Canvas>(*this, "groupCanvans");
    group_TopFade = paths.Get<engine::CanvasGroup>(*this, "group_TopFade");
    hardLevel = paths.Get<engine::CanvasGroup>(*this, "hardLevel");
    txt_HardLevel = paths.Get<engine::Text>(*this, "txt_HardLevel");
    obj_Level = paths.Object(*this, "obj_Level");
    txt_Info = paths.Get<engine::Text>(*this, "txt_Info");
}

void GameHud::Init(std::function<void()> onSettingClick) {
    // Sizes are canvas units: half the canvas, which is as high as the screen's shape makes it.
    if (rect_Top != nullptr) rect_Top->sizeDelta.y = engine::CanvasHeight() / 2.f;
    // The handler ignores which track entry started, so every animation started on this skeleton
    // plays the sound; AddGetToolEffect relies on this and plays none itself.
    if (skeletonGraphic != nullptr)
        skeletonGraphic->AnimationState().onStart = [](engine::TrackEntry&) {
            if (GameManager* gm = GameManager::Instance()) gm->PlayAudio(kToolEffectSound);
        };
    if (btn_Setting != nullptr) {
        btn_Setting->onClick.RemoveAllListeners();
        btn_Setting->onClick.AddListener([onSettingClick = std::move(onSettingClick)] {
            if (onSettingClick) onSettingClick();
        });
    }
}

void GameHud::NewGame(const Games::BubbleLevelCFG& nowCFG, int32_t levelID) {
    targetScore = nowCFG.targetScore;
    if (txt_LevelID != nullptr)
        txt_LevelID->SetText("LevelID:" + std::to_string(nowCFG.levelID) +
                             "    RealID:" + std::to_string(levelID));
    if (scoreAndProgressUI != nullptr) scoreAndProgressUI->NewGameInit(targetScore);
}

void GameHud::AddScore(int32_t score) {
    if (scoreAndProgressUI != nullptr) scoreAndProgressUI->AddScore(score);
}

// Without a score bar the score reads 0, which is also what the win screen then receives.
int32_t GameHud::GetNowScore() const {
    return scoreAndProgressUI != nullptr ? scoreAndProgressUI->GetNowScore() : 0;
}

// Takes the new total, not a difference: AddBallCount(-3) with 12 stored arrives here as 9. The
// number is stored even when there is no label to show it.
void GameHud::FlashBubbleReduce(int32_t count) {
    nowReduceBallCount = count;
    if (txt_BubbleCount != nullptr) txt_BubbleCount->SetText(std::to_string(count));
}

void GameHud::AddGetToolEffect(bool isBomb) {
    if (skeletonGraphic == nullptr) return;
    effectAniName = isBomb ? "bomb" : "fireball";
    ExtensionTool::Show(skeletonGraphic->gameObject());
    // The rig holds one picture per animation, named after it.
    if (engine::GameObject* rig = skeletonGraphic->gameObject()->Find("Skeleton"))
        for (const auto& picture : rig->children())
            if (picture->name() == "bomb" || picture->name() == "fireball")
                picture->SetActive(picture->name() == effectAniName);
    skeletonGraphic->AnimationState().AddAnimation(kToolEffectTrack, effectAniName, false, 0.f);
}

void GameHud::SetDrawOrder(int order) {
    if (groupCanvas == nullptr) return;
    groupCanvas->overrideSorting = true;
    groupCanvas->sortingLayerName = "UI";
    groupCanvas->sortingOrder = order;
}

void GameHud::SetShootCanvas() {
    SetDrawOrder(kShootOrder);
}

void GameHud::SetUnShootCanvas() {
    SetDrawOrder(kUnShootOrder);
}

// The alpha is set after the old fade has been ended, so it overrides whatever value that fade
// leaves behind. A strip that is already opaque is left alone.
void GameHud::ShowTopFade() {
    if (group_TopFade == nullptr || group_TopFade->alpha >= 1.f) return;
    seq.Kill(true);
    isFadeAni = false;
    group_TopFade->alpha = 1.f;
}

// The flag keeps repeated calls from restarting a fade that is under way; completion or
// ShowTopFade clears it. The strip stops at 0.15, so it stays faintly visible.
void GameHud::HideTopFade() {
    if (isFadeAni || group_TopFade == nullptr) return;
    isFadeAni = true;
    seq.Kill();
    seq =
        engine::DOFade(*group_TopFade, kTopFadeAlpha, kTopFadeTime).OnComplete([this] { isFadeAni = false; });
}

// The banner fades in over 0.1 s while sliding from -148 to -940 in 2 s, which is 396 units per
// second. It starts to fade out at 1.8 s, near y -861, is transparent at 1.9 s and is hidden when
// the slide ends. Position and alpha are reset before it is shown, so no frame displays it where
// the last run ended.
void GameHud::ShowHardLevel() {
    if (hardLevel == nullptr) return;
    ScreenText::Set(txt_HardLevel, kHardLevelText);
    engine::RectTransform& t = hardLevel->transform();
    t.SetLocalPosition({0.f, kHardStartY, 0.f});
    hardLevel->alpha = 0.f;
    ExtensionTool::Show(hardLevel->gameObject());
    hardLevelSeq.Kill();
    hardLevelSeq = engine::DOSequence();
    hardLevelSeq.Insert(0.f, engine::DOFade(*hardLevel, 1.f, kHardFadeTime))
        .Insert(0.f, engine::DOLocalMoveY(t, kHardEndY, kHardMoveTime).SetEase(engine::Ease::Linear))
        .Insert(kHardFadeOutAt, engine::DOFade(*hardLevel, 0.f, kHardFadeTime))
        .OnComplete([this] { ExtensionTool::Hide(hardLevel->gameObject()); })
        .SetLink(gameObject());
}

// Each id is shown once at most for the life of this display, and it is recorded before the panel
// is checked. A newer tip takes over the panel, and killing the old sequence also drops its
// pending hide, which would otherwise close the new tip early.
void GameHud::ShowInfoTips(int32_t id, bool isAutoDisappear, bool /*isSureShow*/) {
    if (std::find(showTips.begin(), showTips.end(), id) != showTips.end()) return;
    showTips.push_back(id);
    if (obj_Level == nullptr) return;
    infoTipsSeq.Kill();
    obj_Level->transform().SetLocalScale({0.f, 0.f, 0.f});
    ExtensionTool::Show(obj_Level);
    ScreenText::Set(txt_Info, id);
    infoTipsSeq = engine::DOSequence();
    infoTipsSeq.Append(
        engine::DOScale(obj_Level->transform(), 1.f, kTipShowTime).SetEase(engine::Ease::OutBack));
    // The stay time counts from the start of the sequence, so the 0.25 s of growing leaves 4.75 s
    // at full size.
    if (isAutoDisappear) infoTipsSeq.InsertCallback(kTipStayTime, [this] { ExtensionTool::Hide(obj_Level); });
    infoTipsSeq.SetLink(gameObject());
}

void GameHud::HideInfoTips() {
    if (obj_Level == nullptr || !obj_Level->activeSelf()) return;
    infoTipsSeq.Kill();
    ExtensionTool::Hide(obj_Level);
}

}  // namespace ZemraGame
