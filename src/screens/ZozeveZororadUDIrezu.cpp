/*
 * Drives the heads-up part of the shooting screen: captions, score, bubble count, tool effects, a
 * fading top group and two pop-up notices. Awake looks the parts up, Init wires the setting button
 * and the effect sound, and NewGame hands the level's target to the score display. The running
 * score is held by scoreAndProgressUI, so AddScore and GetNowScore just forward to it. The fade,
 * the hard-level banner and the info tip have separate sequence handles, and a new animation first
 * kills the one still held for the same part.
 */
#include "src/screens/ZozeveZororadUDIrezu.h"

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
#include "src/shooting/ZozeroDederizOzavizizazAV.h"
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

// Only the animation name and the lookup paths are taken from the source. Part pointers, sequences
// and the list of shown tips are left out, so a copy does not share them; Awake looks the parts up
// again for the copy.
ZozeveZororadUDIrezu::ZozeveZororadUDIrezu(const ZozeveZororadUDIrezu& other)
    : Cloneable(other), effectAniName(other.effectAniName), paths(other.paths) {}

void ZozeveZororadUDIrezu::Awake() {
    shooterUI = paths.Get<Games::ZozeroDederizOzavizizazAV>(*this, "shooterUI");
    btn_Setting = paths.Get<engine::Button>(*this, "btn_Setting");
    txt_BubbleCount = paths.Get<engine::Text>(*this, "txt_BubbleCount");
    txt_LevelID = paths.Get<engine::Text>(*this, "txt_LevelID");
    scoreAndProgressUI = paths.Get<ScoreAndProgressUI>(*this, "scoreAndProgressUI");
    // The transform is taken by reference from the object, so the object has to be found first.
    if (engine::GameObject* top = paths.Object(*this, "rect_Top")) rect_Top = &top->transform();
    skeletonGraphic = paths.Get<engine::SkeletonGraphic>(*this, "skeletonGraphic");
    groupCanvans = paths.Get<engine::Canvas>(*this, "groupCanvans");
    group_TopFade = paths.Get<engine::CanvasGroup>(*this, "group_TopFade");
    hardLevel = paths.Get<engine::CanvasGroup>(*this, "hardLevel");
    txt_HardLevel = paths.Get<engine::Text>(*this, "txt_HardLevel");
    obj_Level = paths.Object(*this, "obj_Level");
    txt_Info = paths.Get<engine::Text>(*this, "txt_Info");
}

void ZozeveZororadUDIrezu::Init(std::function<void()> onSettingClick) {
    // Sizes are canvas units: half the canvas, which is as high as the screen's shape makes it.
    if (rect_Top != nullptr) rect_Top->sizeDelta.y = engine::CanvasHeight() / 2.f;
    // onStart fires when an entry begins to play, so an effect queued behind another gets its
    // sound when it starts, not when it is added.
    if (skeletonGraphic != nullptr)
        skeletonGraphic->AnimationState().onStart = [](engine::TrackEntry&) {
            if (GameManager* gm = GameManager::Instance()) gm->PlayAudio(kToolEffectSound);
        };
    if (btn_Setting != nullptr) {
        // Dropping the earlier listener keeps a second Init from making one click run two
        // handlers.
        btn_Setting->onClick.RemoveAllListeners();
        btn_Setting->onClick.AddListener([onSettingClick = std::move(onSettingClick)] {
            if (onSettingClick) onSettingClick();
        });
    }
}

// The caption keeps the two ids apart: a config with levelID 12 started as level 40 reads
// "LevelID:12    RealID:40".
void ZozeveZororadUDIrezu::NewGame(const Games::BubbleLevelCFG& nowCFG, int32_t levelID) {
    targetScore = nowCFG.targetScore;
    if (txt_LevelID != nullptr)
        txt_LevelID->SetText("LevelID:" + std::to_string(nowCFG.levelID) +
                             "    RealID:" + std::to_string(levelID));
    if (scoreAndProgressUI != nullptr) scoreAndProgressUI->NewGameInit(targetScore);
}

void ZozeveZororadUDIrezu::AddScore(int32_t score) {
    if (scoreAndProgressUI != nullptr) scoreAndProgressUI->AddScore(score);
}

int32_t ZozeveZororadUDIrezu::GetNowScore() const {
    return scoreAndProgressUI != nullptr ? scoreAndProgressUI->GetNowScore() : 0;
}

void ZozeveZororadUDIrezu::FlashBubbleReduce(int32_t count) {
    nowReduceBallCount = count;
    if (txt_BubbleCount != nullptr) txt_BubbleCount->SetText(std::to_string(count));
}

void ZozeveZororadUDIrezu::AddGetToolEffect(bool isBomb) {
    if (skeletonGraphic == nullptr) return;
    effectAniName = isBomb ? "bomb" : "fireball";
    ExtensionTool::Show(skeletonGraphic->gameObject());
    // The rig holds one picture per animation, named after it.
    if (engine::GameObject* rig = skeletonGraphic->gameObject()->Find("Skeleton"))
        for (const auto& picture : rig->children())
            if (picture->name() == "bomb" || picture->name() == "fireball")
                picture->SetActive(picture->name() == effectAniName);
    // Added to the track's queue rather than set, so an effect already playing there finishes
    // first. The false argument means it plays once.
    skeletonGraphic->AnimationState().AddAnimation(kToolEffectTrack, effectAniName, false, 0.f);
}

void ZozeveZororadUDIrezu::SetDrawOrder(int order) {
    if (groupCanvans == nullptr) return;
    // Without this flag a nested canvas sorts with its parent, and the layer and order below would
    // have no effect.
    groupCanvans->overrideSorting = true;
    groupCanvans->sortingLayerName = "UI";
    groupCanvans->sortingOrder = order;
}

void ZozeveZororadUDIrezu::SetShootCanvans() {
    SetDrawOrder(kShootOrder);
}

void ZozeveZororadUDIrezu::SetUnShootCanvans() {
    SetDrawOrder(kUnShootOrder);
}

// Returns to full opacity at once. Kill(true) jumps the running fade to its end value, so alpha
// must be written after it. The flag is cleared here too, which lets HideTopFade start a new fade.
void ZozeveZororadUDIrezu::ShowTopFade() {
    if (group_TopFade == nullptr || group_TopFade->alpha >= 1.f) return;
    seq.Kill(true);
    isFadeAni = false;
    group_TopFade->alpha = 1.f;
}

// Calls made while a fade is running are ignored, so the fade is not restarted over and over. It
// starts from the current alpha and ends at kTopFadeAlpha.
void ZozeveZororadUDIrezu::HideTopFade() {
    if (isFadeAni || group_TopFade == nullptr) return;
    isFadeAni = true;
    seq.Kill();
    seq =
        engine::DOFade(*group_TopFade, kTopFadeAlpha, kTopFadeTime).OnComplete([this] { isFadeAni = false; });
}

// Fades in during the first 0.1 s while sliding down from -148 to -940 at a steady 396 units per
// second. The fade-out starts at 1.8 s, at about y = -861, and ends at 1.9 s; the object is hidden
// when the slide ends at 2 s.
void ZozeveZororadUDIrezu::ShowHardLevel() {
    if (hardLevel == nullptr) return;
    ScreenText::Set(txt_HardLevel, kHardLevelText);
    engine::RectTransform& t = hardLevel->transform();
    t.SetLocalPosition({0.f, kHardStartY, 0.f});
    hardLevel->alpha = 0.f;
    ExtensionTool::Show(hardLevel->gameObject());
    // A banner still running would otherwise reach its completion and hide the object in the
    // middle of this run.
    hardLevelSeq.Kill();
    hardLevelSeq = engine::DOSequence();
    hardLevelSeq.Insert(0.f, engine::DOFade(*hardLevel, 1.f, kHardFadeTime))
        .Insert(0.f, engine::DOLocalMoveY(t, kHardEndY, kHardMoveTime).SetEase(engine::Ease::Linear))
        .Insert(kHardFadeOutAt, engine::DOFade(*hardLevel, 0.f, kHardFadeTime))
        .OnComplete([this] { ExtensionTool::Hide(hardLevel->gameObject()); })
        .SetLink(gameObject());
}

// Each id is shown once per instance of this screen. The id is recorded before the obj_Level
// check, so it counts as shown even when there is nothing to display it on.
void ZozeveZororadUDIrezu::ShowInfoTips(int32_t id, bool isAutoDisAppear, bool /*isSureShow*/) {
    if (std::find(showTips.begin(), showTips.end(), id) != showTips.end()) return;
    showTips.push_back(id);
    if (obj_Level == nullptr) return;
    // Also cancels the previous tip's pending hide, which would otherwise cut the new tip short.
    infoTipsSeq.Kill();
    obj_Level->transform().SetLocalScale({0.f, 0.f, 0.f});
    ExtensionTool::Show(obj_Level);
    ScreenText::Set(txt_Info, id);
    infoTipsSeq = engine::DOSequence();
    infoTipsSeq.Append(
        engine::DOScale(obj_Level->transform(), 1.f, kTipShowTime).SetEase(engine::Ease::OutBack));
    // The time is measured from the start of the sequence, so the scale-in is part of the stay.
    // Without auto-disappear the tip remains until HideInfoTips or the next tip.
    if (isAutoDisAppear) infoTipsSeq.InsertCallback(kTipStayTime, [this] { ExtensionTool::Hide(obj_Level); });
    infoTipsSeq.SetLink(gameObject());
}

void ZozeveZororadUDIrezu::HideInfoTips() {
    if (obj_Level == nullptr || !obj_Level->activeSelf()) return;
    infoTipsSeq.Kill();
    ExtensionTool::Hide(obj_Level);
}

}  // namespace ZemraGame
