/*
 * Plays out a won level on one timed sequence and turns it into saved progress. OpenWindow checks
 * its parameters, resets the view, grants any gift and hands the score to StartResult. The
 * callbacks scheduled there set the star count, record the win, show the stars and unlock the
 * buttons through ResultDone. nowRealLevel and getStarCount carry the result on to the save, the
 * analytics and the next-level button. The click handlers each report, close this window and then
 * pass control to the map, the game screen or the next level.
 */
#include "src/screens/BubbleWinGameWindow.h"

#include <any>
#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "src/app/GameManager.h"
#include "src/board/BubbleUtils.h"
#include "src/config/SmallGameCFGDataAsset.h"
#include "src/config/TextId.h"
#include "src/save/BubbleLevelDataAsset.h"
#include "src/save/LevelNumbers.h"
#include "src/screens/ButtonActions.h"
#include "src/screens/GameScreen.h"
#include "src/screens/ScreenText.h"
#include "src/ui/ExtensionTool.h"
#include "src/ui/UIManager.h"

namespace ZemraGame {

namespace {

using VexoTool::Utils::ExtensionTool;

constexpr int32_t kLevelText = TextId(3);
constexpr int32_t kScoreText = TextId(10);
constexpr int32_t kNextText = TextId(11);
constexpr float kLeaveFlashStay = 0.f;
constexpr float kLeaveFlashFade = 0.25f;

void SetShown(engine::GameObject* obj, bool shown) {
    if (shown)
        ExtensionTool::Show(obj);
    else
        ExtensionTool::Hide(obj);
}

engine::GameObject* ObjectOf(engine::Component* c) {
    return c != nullptr ? c->gameObject() : nullptr;
}

// Null while there is no GameManager; callers test the result before asking for save assets.
DataManager* Data() {
    GameManager* gm = GameManager::Instance();
    return gm != nullptr ? gm->GetDataManager() : nullptr;
}

}  // namespace

// The keys must match the template entry letter for letter, including "btn_Clsoe" for btn_Close.
void BubbleWinGameWindow::Awake() {
    WindowBase::Awake();
    clickGroup = paths.Get<engine::CanvasGroup>(*this, "clickGroup");
    txt_Level = paths.Get<engine::Text>(*this, "txt_Level");
    txt_Score = paths.Get<engine::Text>(*this, "txt_Score");
    txt_Gold = paths.Get<engine::Text>(*this, "txt_Gold");
    txt_Next_Normal = paths.Get<engine::Text>(*this, "txt_Next_Normal");
    txt_Next_Hard = paths.Get<engine::Text>(*this, "txt_Next_Hard");
    if (engine::GameObject* di = paths.Object(*this, "rect_Di")) rect_Di = &di->transform();
    btn_Close = paths.Get<engine::Button>(*this, "btn_Clsoe");
    btn_Restart = paths.Get<engine::Button>(*this, "btn_Restart");
    btn_Next_Normal = paths.Get<engine::Button>(*this, "btn_Next_Normal");
    btn_Next_Hard = paths.Get<engine::Button>(*this, "btn_Next_Hard");
    normalObj = paths.Object(*this, "normalObj");
    hardObj = paths.Object(*this, "hardObj");
    for (size_t i = 0; i < graphy.size(); ++i)
        graphy[i] = paths.Get<engine::SkeletonGraphic>(*this, "graphy[" + std::to_string(i) + "]");
}

// Killed without completing, so no pending callback runs on a window that is being destroyed.
void BubbleWinGameWindow::OnDestroy() {
    resultSeq_.Kill();
    scale_.Kill();
}

void BubbleWinGameWindow::AwakeWindow() {
    SetClickAction(btn_Close, [this] { OnClickClose(); });
    SetClickAction(btn_Restart, [this] { OnClickRestart(); });
    SetClickAction(btn_Next_Normal, [this] { OnClickNextLevel(); });
    SetClickAction(btn_Next_Hard, [this] { OnClickNextLevel(); });
    if (txt_Gold != nullptr) txt_Gold->SetText(std::to_string(kWinGold));
}

// Counts each of the first three targets by itself, so their order does not matter. With targets
// 100, 200, 300 a score of 200 gives 2 stars, and an empty list gives 0. The limit of three
// matches the three slots of graphy.
int32_t BubbleWinGameWindow::CountStars(const std::vector<int32_t>& targets, int32_t score) {
    int32_t stars = 0;
    for (size_t i = 0; i < targets.size() && i < 3; ++i)
        if (score >= targets[i]) ++stars;
    return stars;
}

// Leaves gift untouched when it returns false, so the result has to be tested before gift is read.
bool BubbleWinGameWindow::FirstWinGift(int32_t level, ToolType& gift) {
    switch (level) {
        case 2:
            gift = ToolType::Bomb;
            return true;
        case 5:
            gift = ToolType::Rocket;
            return true;
        case 8:
            gift = ToolType::Thunder;
            return true;
        case 12:
            gift = ToolType::RainBow;
            return true;
        default:
            return false;
    }
}

void BubbleWinGameWindow::OpenWindow(ValueList par) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The match is
    // exact: a score passed as another integer type than int32_t counts as missing. The return
    // below comes before the base open, so a bad call leaves the window's state as it was.
    const auto* cfg = par.size() > 0 ? std::any_cast<Games::BubbleLevelCFG>(&par[0]) : nullptr;
    const auto* score = par.size() > 1 ? std::any_cast<int32_t>(&par[1]) : nullptr;
    const auto* level = par.size() > 2 ? std::any_cast<int32_t>(&par[2]) : nullptr;
    if (cfg == nullptr || score == nullptr || level == nullptr) {
        ExtensionTool::ELog("win window opened without a result");
        return;
    }
    // A result still running is finished first, so a won level is never left unrecorded.
    resultSeq_.Kill(true);
    // Assigned only after the kill above, because the callbacks it finishes still read the
    // previous level's nowRealLevel.
    nowCFG = *cfg;
    nowRealLevel = *level;
    getStarCount = 0;

    WindowBase::OpenWindow(par);
    if (_mainObj != nullptr) {
        // A pop-in left from an earlier opening must stop first, or it would keep writing the
        // scale that is set to zero here.
        scale_.Kill();
        _mainObj->transform().SetLocalScale({0.f, 0.f, 0.f});
        scale_ = engine::DOScale(_mainObj->transform(), 1.f, kOpenTime).SetLink(_mainObj);
    }
    // Taps stay blocked until ResultDone, so the player cannot leave through the buttons before
    // the win is recorded.
    SetButtonsOn(false);
    for (engine::SkeletonGraphic* star : graphy)
        ExtensionTool::Hide(ObjectOf(star));

    ScreenText::Set(txt_Level, kLevelText, {std::to_string(nowRealLevel)});

    DataManager* data = Data();
    PlayerDataAsset* player = data != nullptr ? data->GetSaveDataAsset<PlayerDataAsset>() : nullptr;
    ToolType gift{};
    // The gift goes out only when the won level is the player's current one, so replaying level 5
    // later gives no second rocket. This test has to stay ahead of StartResult, which leads to
    // FinishLevel receiving the same player data.
    if (player != nullptr && player->nowPlayLevel == nowRealLevel && FirstWinGift(nowRealLevel, gift))
        player->UseTool(gift, 1);

    const GameManager* gm = GameManager::Instance();
    const auto* levels = gm != nullptr ? gm->GetCFG<SmallGameCFGDataAsset>() : nullptr;
    // Uses the same Next() as OnClickNextLevel, so the normal or hard look belongs to the level
    // the button opens. Without a level config the normal look is used.
    const bool nextHard = levels != nullptr && levels->GetLevelIsHard(LevelNumbers::Next(nowRealLevel));
    SetShown(normalObj, !nextHard);
    SetShown(ObjectOf(btn_Next_Normal), !nextHard);
    SetShown(hardObj, nextHard);
    SetShown(ObjectOf(btn_Next_Hard), nextHard);
    ScreenText::Set(txt_Next_Normal, kNextText);
    ScreenText::Set(txt_Next_Hard, kNextText);

    StartResult(*score);
}

// Timeline in seconds: the score counts from 0 to 0.3, the panel slides from 0.3 to 0.8, and the
// stars follow at 0.8, 1.1 and 1.4. The first star's callback runs even for zero stars, since it
// also records the win.
void BubbleWinGameWindow::StartResult(int32_t score) {
    if (rect_Di != nullptr) rect_Di->SetLocalPosition({0.f, kPanelStartY, 0.f});
    ShowScore(0);
    const int32_t stars = CountStars(nowCFG.targetScore, score);
    constexpr float kStarsAt = kSlideDelay + kStarsDelay;

    resultSeq_ = engine::DOSequence();
    resultSeq_.Insert(0.f, engine::DOCounter(0, score, kCountTime, [this](int v) { ShowScore(v); }));
    if (rect_Di != nullptr)
        resultSeq_.Insert(kSlideDelay, engine::DOLocalMoveY(*rect_Di, kPanelEndY, kSlideTime));
    // Recording, the gold, the stars one by one and the buttons; each star's callback also ends
    // the result when it is the last one, so nothing depends on the order of equal times.
    resultSeq_.InsertCallback(kStarsAt, [this, score, stars] {
        // Has to be set before RecordResult, which passes getStarCount to FinishLevel.
        getStarCount = stars;
        RecordResult(score);
        if (stars > 0) ShowStar(0);
        // With no star or one star the loop below adds no callbacks, so the result must end here.
        if (stars <= 1) ResultDone();
    });
    // The first star is already handled above. With 3 stars, j = 1 fires at 1.1 s and j = 2 at 1.4
    // s, and the latter unlocks the buttons.
    for (int32_t j = 1; j < stars; ++j)
        resultSeq_.InsertCallback(kStarsAt + kStarInterval * static_cast<float>(j), [this, j, stars] {
            ShowStar(j);
            if (j == stars - 1) ResultDone();
        });
    resultSeq_.SetLink(gameObject());
}

void BubbleWinGameWindow::ShowScore(int32_t value) {
    ScreenText::Set(txt_Score, kScoreText, {std::to_string(value)});
}

void BubbleWinGameWindow::RecordResult(int32_t score) {
    DataManager* data = Data();
    PlayerDataAsset* player = data != nullptr ? data->GetSaveDataAsset<PlayerDataAsset>() : nullptr;
    BubbleLevelDataAsset* levels = data != nullptr ? data->GetSaveDataAsset<BubbleLevelDataAsset>() : nullptr;
    // Both assets are required before anything changes, so the gold is not paid for a win that
    // could not be recorded.
    if (player == nullptr || levels == nullptr) {
        ExtensionTool::ELog("win of level " + std::to_string(nowRealLevel) + " not recorded: no save data");
        return;
    }
    Games::BubbleUtils::FinishLevel(nowRealLevel, score, getStarCount, *player, *levels);
    player->AddGold(kWinGold);
    // Saved last, so that one save takes in both the level result and the gold.
    data->SaveLevelEnd();
}

// An index outside graphy or an unresolved star shows nothing, but the sound still plays.
void BubbleWinGameWindow::ShowStar(int32_t index) {
    engine::SkeletonGraphic* star = index >= 0 && index < static_cast<int32_t>(graphy.size())
                                        ? graphy[static_cast<size_t>(index)]
                                        : nullptr;
    if (star != nullptr) {
        ExtensionTool::Show(star->gameObject());
        star->AnimationState().SetAnimation(kStarTrack, "idle", false);
    }
    if (GameManager* gm = GameManager::Instance()) gm->PlayAudio(kStarSound);
}

// Runs once per result: from the first star's callback for up to one star, otherwise from the last
// star's. The reported star count is the one set when the stars began.
void BubbleWinGameWindow::ResultDone() {
    SetButtonsOn(true);
    if (GameManager* gm = GameManager::Instance())
        if (SDKManager* sdk = gm->GetSDKManager())
            sdk->LogShowEventWithPage("end_game", "window", "show",
                                      {{"level", nowRealLevel}, {"star", getStarCount}});
}

void BubbleWinGameWindow::SetButtonsOn(bool on) {
    if (clickGroup != nullptr) clickGroup->interactable = on;
}

void BubbleWinGameWindow::Report(const char* action) const {
    if (GameManager* gm = GameManager::Instance())
        if (SDKManager* sdk = gm->GetSDKManager())
            sdk->LogClickEventWithPage("end_game", "content", action, {{"level", nowRealLevel}});
}

// Completing the sequence runs the callbacks still due. If other code closes the window at 0.5 s,
// the recording planned for 0.8 s happens now, before the base close.
void BubbleWinGameWindow::CloseWindow() {
    resultSeq_.Kill(true);
    WindowBase::CloseWindow();
}

void BubbleWinGameWindow::OnClickClose() {
    // A second tap in the same frame finds the window closed already.
    if (!IsOpen()) return;
    Report("quit");
    CloseWindow();
    UIManager* ui = UIManager::Instance();
    if (ui == nullptr) return;
    // The game screen is closed before the map opens; a screen that was not created is skipped.
    if (WindowBase* screen = ui->Created("GameScreen")) screen->CloseWindow();
    ui->ShakeEffect(kLeaveFlashStay, kLeaveFlashFade);
    if (WindowBase* map = ui->GetBubbleSelectLevelWindow()) map->OpenWindow({});
}

void BubbleWinGameWindow::OnClickRestart() {
    if (!IsOpen()) return;
    Report("restart");
    CloseWindow();
    UIManager* ui = UIManager::Instance();
    // dynamic_cast of a null pointer is null, so one test covers a missing UIManager, a screen not
    // yet created and a window of another type.
    if (auto* screen = ui != nullptr ? dynamic_cast<GameScreen*>(ui->Created("GameScreen")) : nullptr)
        screen->RestartWindow();
}

void BubbleWinGameWindow::OnClickNextLevel() {
    if (!IsOpen()) return;
    Report("next");
    CloseWindow();
    // nowRealLevel is still valid after CloseWindow, which does not reset it. Next() decides the
    // following number, so do not replace it with a plain + 1 here.
    if (GameManager* gm = GameManager::Instance()) gm->OpenGame(LevelNumbers::Next(nowRealLevel));
}

}  // namespace ZemraGame
