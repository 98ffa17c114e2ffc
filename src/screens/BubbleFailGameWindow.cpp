/*
 * Presents a lost level and leads on to a replay or back to the map. OpenWindow takes the level
 * from its arguments, builds one tween sequence that pops the body in, slides the panel and
 * enables the buttons during the slide, then reports the loss and saves. Both click handlers close
 * the window and log the choice; one restarts the current game screen, the other closes it and
 * opens the level map. nowRealID, set on opening, feeds the title and the reports.
 */
#include "src/screens/BubbleFailGameWindow.h"

#include <any>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/time/Trace.h"
#include "engine/tween/TweenFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "src/app/GameManager.h"
#include "src/config/TextId.h"
#include "src/screens/ButtonActions.h"
#include "src/screens/GameScreen.h"
#include "src/screens/ScreenText.h"
#include "src/ui/ExtensionTool.h"
#include "src/ui/UIManager.h"

namespace ZemraGame {

namespace {

using VexoTool::Utils::ExtensionTool;

constexpr int32_t kTitleText = TextId(3);
constexpr int32_t kLoseText = TextId(12);
constexpr int32_t kNoStepsText = TextId(13);
constexpr float kLeaveFlashStay = 0.f;
constexpr float kLeaveFlashFade = 0.25f;

}  // namespace

void BubbleFailGameWindow::Awake() {
    WindowBase::Awake();
    clickGroup = paths.Get<engine::CanvasGroup>(*this, "clickGroup");
    btn_Close = paths.Get<engine::Button>(*this, "btn_Clsoe");
    btn_Restart = paths.Get<engine::Button>(*this, "btn_Restart");
    if (engine::GameObject* di = paths.Object(*this, "rect_Di")) rect_Di = &di->transform();
    txt_Title = paths.Get<engine::Text>(*this, "txt_Title");
    txt_Lose = paths.Get<engine::Text>(*this, "txt_Lose");
    txt_NoSteps = paths.Get<engine::Text>(*this, "txt_NoSteps");
}

// The sequence's callback captures this, so the sequence has to stop before the window is gone.
void BubbleFailGameWindow::OnDestroy() {
    openSeq_.Kill();
}

void BubbleFailGameWindow::AwakeWindow() {
    SetClickAction(btn_Close, [this] { OnClickClose(); });
    SetClickAction(btn_Restart, [this] { OnClickRestart(); });
}

void BubbleFailGameWindow::OpenWindow(ValueList par) {
    const auto* cfg = par.size() > 0 ? std::any_cast<Games::BubbleLevelCFG>(&par[0]) : nullptr;
    const auto* level = par.size() > 1 ? std::any_cast<int32_t>(&par[1]) : nullptr;
    // Returning before WindowBase::OpenWindow means that a call with missing or mistyped arguments
    // does not open the window. The casts need the exact types, so the level must be passed as
    // int32_t.
    if (cfg == nullptr || level == nullptr) {
        ExtensionTool::ELog("fail window opened without a level");
        return;
    }
    nowCFG = *cfg;
    nowRealID = *level;

    // A sequence still running from an earlier opening could enable the buttons too early in this
    // one.
    openSeq_.Kill();
    SetButtonsOn(false);
    if (rect_Di != nullptr) rect_Di->SetLocalPosition({0.f, kPanelStartY, 0.f});
    openSeq_ = engine::DOSequence();
    if (_mainObj != nullptr) {
        _mainObj->transform().SetLocalScale({0.f, 0.f, 0.f});
        openSeq_.Append(engine::DOScale(_mainObj->transform(), 1.f, kOpenTime));
    }
    if (rect_Di != nullptr) openSeq_.Append(engine::DOLocalMoveY(*rect_Di, kPanelEndY, kSlideTime));
    // With a body present this is 0.2 + 0.3 = 0.5 s, while the slide lasts until 0.7 s, so taps
    // are accepted before the panel comes to rest. Without a body the slide starts at 0 and the
    // buttons come on at 0.3 s.
    openSeq_.InsertCallback((_mainObj != nullptr ? kOpenTime : 0.f) + kButtonsDelay,
                            [this] { SetButtonsOn(true); });
    openSeq_.SetLink(gameObject());

    ScreenText::Set(txt_Title, kTitleText, {std::to_string(nowRealID)});
    ScreenText::Set(txt_Lose, kLoseText);
    ScreenText::Set(txt_NoSteps, kNoStepsText);

    GameManager* gm = GameManager::Instance();
    if (gm != nullptr) gm->PlayAudio(kFailSound);
    // The fail sound stands in for the usual opening sound; the closing one stays.
    const bool withSound = isShowAudio;
    isShowAudio = false;
    WindowBase::OpenWindow(par);
    // Put back from the saved value rather than set to true, so a window set up without sounds
    // stays that way.
    isShowAudio = withSound;
    if (gm != nullptr)
        if (SDKManager* sdk = gm->GetSDKManager())
            sdk->LogShowEventWithPage("fail", "window", "show", {{"level", nowRealID}});
    engine::Trace::Event("level_failed", {{"level", nowRealID}});
    // Tools bought or spent in the level are on the disk before the player decides.
    if (gm != nullptr)
        if (DataManager* data = gm->GetDataManager()) data->SaveLevelEnd();
}

void BubbleFailGameWindow::SetButtonsOn(bool on) {
    if (clickGroup != nullptr) clickGroup->interactable = on;
}

void BubbleFailGameWindow::Report(const char* action) const {
    if (GameManager* gm = GameManager::Instance())
        if (SDKManager* sdk = gm->GetSDKManager())
            sdk->LogClickEventWithPage("fail", "content", action, {{"level", nowRealID}});
}

void BubbleFailGameWindow::OnClickRestart() {
    // Drops a tap that arrives when the window is no longer open; OnClickClose has the same guard.
    if (!IsOpen()) return;
    Report("restart");
    if (GameScreen* screen = GameScreen::Current()) screen->RestartWindow();
    CloseWindow();
}

void BubbleFailGameWindow::OnClickClose() {
    if (!IsOpen()) return;
    CloseWindow();
    Report("close");
    UIManager* ui = UIManager::Instance();
    // Without a UI manager the window is still closed and the choice reported, but the game screen
    // and the map stay as they are.
    if (ui == nullptr) return;
    if (WindowBase* screen = ui->Created("GameScreen")) screen->CloseWindow();
    ui->ShakeEffect(kLeaveFlashStay, kLeaveFlashFade);
    if (WindowBase* map = ui->GetBubbleSelectLevelWindow()) map->OpenWindow({});
}

}  // namespace ZemraGame
