/*
 * Drives a level from the opened window to the win window, mostly through callbacks. AwakeWindow
 * runs Init, which builds the controller and gives it the containers and this screen's functions;
 * OpenWindow needs that controller. Opening a level starts it and slides the board in, the end of
 * the slide opens the introduction, and closing that unlocks shooting. When the controller reports
 * the end, GameEnd plays the bonus sequence, whose last step opens the win window. The tweens call
 * back into this screen and its controller, so they are stopped before a new level or destruction.
 */
#include "src/screens/GameScreen.h"

#include <any>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/DesignCanvas.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/time/Trace.h"
#include "engine/tween/TweenFactory.h"
#include "src/app/GameManager.h"
#include "src/board/BaseBubble.h"
#include "src/board/BubbleRule.h"
#include "src/board/BubbleUtils.h"
#include "src/save/PlayerDataAsset.h"
#include "src/screens/GameHud.h"
#include "src/screens/TurnFeedback.h"
#include "src/shooting/FireWorkBoom.h"
#include "src/shooting/ShooterController.h"
#include "src/ui/ExtensionTool.h"
#include "src/ui/UIManager.h"

namespace ZemraGame {

namespace {

using VexoTool::Utils::ExtensionTool;

// Every bubble picture the board can ask for, by kind code.
constexpr int kBubbleCodes[] = {0,   1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  101, 102, 103,
                                104, 105, 106, 107, 108, 109, 110, 111, 112, 301, 302, 303, 304, 305};

// The entrance starts one and a half canvas widths below the board's place.
constexpr float kEntryDrop = 1.5f * static_cast<float>(engine::kDesignWidth);

// Gives null when the path leads to no object; Awake uses that both for optional containers and to
// find the end of a numbered list.
engine::RectTransform* RectAt(const Games::TemplatePaths& paths, const engine::Component& owner,
                              std::string_view field) {
    engine::GameObject* obj = paths.Object(owner, field);
    return obj != nullptr ? &obj->transform() : nullptr;
}

const PlayerDataAsset* SavedPlayer() {
    GameManager* gm = GameManager::Instance();
    DataManager* data = gm != nullptr ? gm->GetDataManager() : nullptr;
    return data != nullptr ? data->GetSaveDataAsset<PlayerDataAsset>() : nullptr;
}

}  // namespace

// A copy carries the level data and paths but no controller: bubbleGame stays null until Init
// builds one for it, and Awake finds the copy's own containers.
GameScreen::GameScreen(const GameScreen& other)
    : Cloneable(other),
      nowRealID(other.nowRealID),
      nowCFG(other.nowCFG),
      bubbleRow(other.bubbleRow),
      bubbleColumn(other.bubbleColumn),
      bannerSpace(other.bannerSpace),
      paths(other.paths) {}

void GameScreen::Awake() {
    WindowBase::Awake();
    bubbleParents = RectAt(paths, *this, "bubbleParents");
    effectParents = RectAt(paths, *this, "effectParents");
    fallingParents = RectAt(paths, *this, "fallingParents");
    endFireWorkParents = RectAt(paths, *this, "endFireWorkParents");
    rect_BubbleContainer = RectAt(paths, *this, "rect_BubbleContainer");
    worldLocatedTransform[0] = RectAt(paths, *this, "worldLocatedTrasn[0]");
    worldLocatedTransform[1] = RectAt(paths, *this, "worldLocatedTrasn[1]");
    uiGroup = paths.Get<GameHud>(*this, "uiGroup");
    bannerRaised.clear();
    // The list ends at the first index that does not resolve, so entries must be numbered without
    // gaps: with 0, 1 and 3 present, only 0 and 1 are lifted.
    for (size_t i = 0;; ++i) {
        engine::RectTransform* r = RectAt(paths, *this, "bannerRaised[" + std::to_string(i) + "]");
        if (r == nullptr) break;
        bannerRaised.push_back(r);
    }
    // Comes last because it reads the parent of rect_BubbleContainer, which has to be resolved by
    // then.
    AttachFeedback();
}

void GameScreen::Update() {
    KeepBannerSpace();
}

// Runs every frame but moves the groups only when the wanted room changes. With the default 150,
// the banner's arrival adds 150 to each y, and its departure or the closing of the window
// subtracts 150 again. Only the difference is applied, so a group keeps any offset it got from
// elsewhere.
void GameScreen::KeepBannerSpace() {
    GameManager* gm = GameManager::Instance();
    const SDKManager* sdk = gm != nullptr ? gm->GetSDKManager() : nullptr;
    const float wanted = IsOpen() && sdk != nullptr && sdk->IsBannerOnScreen() ? bannerSpace : 0.f;
    if (wanted == keptBannerSpace_) return;
    // Each group moves whole, so what it holds (the launcher's bubbles included) keeps its place
    // in it; the board hangs from the top and stays where it is.
    const float lift = wanted - keptBannerSpace_;
    keptBannerSpace_ = wanted;
    for (engine::RectTransform* r : bannerRaised) {
        const engine::Vector2 at = r->anchoredPosition();
        r->SetAnchoredPosition({at.x, at.y + lift});
    }
}

void GameScreen::AttachFeedback() {
    // Numbers and praise float above the board and the heads-up display; a large drop shakes the
    // board's view, which holds the bubbles and their effects.
    engine::GameObject* main = _mainObj != nullptr ? _mainObj : gameObject();
    // An existing layer or TurnFeedback component is reused, so attaching again does not stack a
    // second one.
    engine::GameObject* layer = main->Find("feedbackLayer");
    if (layer == nullptr) layer = engine::GameObject::Create("feedbackLayer", main);
    engine::RectTransform& rect = layer->transform();
    // Anchors at opposite corners with zero offsets make the layer cover its parent at any size.
    rect.anchorMin = {0.f, 0.f};
    rect.anchorMax = {1.f, 1.f};
    rect.pivot = {0.5f, 0.5f};
    rect.SetOffsetMin({0.f, 0.f});
    rect.SetOffsetMax({0.f, 0.f});
    engine::RectTransform* board = rect_BubbleContainer != nullptr ? rect_BubbleContainer->parent() : nullptr;
    TurnFeedback* feedback = gameObject()->GetComponent<TurnFeedback>();
    if (feedback == nullptr) feedback = gameObject()->AddComponent<TurnFeedback>();
    feedback->Attach(&rect, board, nullptr);
}

void GameScreen::OnDestroy() {
    // The pieces and the turn flow hold the board's callbacks; they go before the screen does.
    fireworkSeq_.Kill();
    bonusSeq_.Kill();
    // The bonus steps hold a raw pointer to this controller's shooter, so their sequence has to be
    // stopped before the controller is freed.
    bubbleGame.reset();
}

void GameScreen::AwakeWindow() {
    // The panel starts hidden, so nothing below it has woken yet; wake it before wiring it up.
    const bool wasShown = _mainObj != nullptr && _mainObj->activeSelf();
    ExtensionTool::Show(_mainObj);
    Init();
    if (!wasShown) ExtensionTool::Hide(_mainObj);
}

// Builds the controller that serves all levels of this screen. The sprite list is filled before
// the factory's own Init is called. The lambdas capture this screen, so the controller must not
// outlive it.
void GameScreen::Init() {
    bubbleGame = std::make_unique<Games::BubbleGame>();
    auto& library = engine::SpriteLibrary::Instance();
    spriteFactory.bubbleSprites.clear();
    for (int code : kBubbleCodes)
        spriteFactory.bubbleSprites.push_back(
            library.Get(Games::BubbleSpriteFactory::bubbleEx + std::to_string(code)));
    spriteFactory.Init();
    if (uiGroup != nullptr) uiGroup->Init([this] { OnClickSetting(); });
    Games::ShooterController* shooterUI = uiGroup != nullptr ? uiGroup->shooterUI : nullptr;
    if (shooterUI == nullptr) ExtensionTool::ELog("game screen without an aiming controller");
    bubbleGame->Init(
        bubbleParents, effectParents, fallingParents, endFireWorkParents, uiGroup, shooterUI,
        [this] { FlashContent(); }, [this](engine::Vector2 p) { return WorldPosToBubblePos(p); },
        [this](Games::BubbleBaseType t) { return OnGetBubbleSprite(t); }, [this] { OnGameOver(); });
}

void GameScreen::OpenWindow(ValueList par) {
    WindowBase::OpenWindow(par);
    // The pointer form of any_cast yields null for a wrong type instead of throwing, so a missing
    // and a mistyped argument both end in the logged return below, before any level starts.
    const auto* cfg = par.size() > 0 ? std::any_cast<Games::BubbleLevelCFG>(&par[0]) : nullptr;
    const auto* level = par.size() > 1 ? std::any_cast<int32_t>(&par[1]) : nullptr;
    if (cfg == nullptr || level == nullptr || bubbleGame == nullptr) {
        ExtensionTool::ELog("game screen opened without a level");
        return;
    }
    GameManager* gm = GameManager::Instance();
    SDKManager* sdk = gm != nullptr ? gm->GetSDKManager() : nullptr;
    if (sdk != nullptr) sdk->ShowBanner();
    nowCFG = *cfg;
    nowRealID = *level;
    // A level can be reopened while the last one's fireworks still run; without these kills the
    // old sequence would go on to open the win window over the new level.
    fireworkSeq_.Kill();
    bonusSeq_.Kill();
    // The first level of a run opens without an advert in front of it.
    if (gm != nullptr) {
        // Both conditions must hold. If the first level opened is 12, no advert is requested, but
        // the flag is then cleared, so restarting 12 requests one. Level 3 gets none either way.
        if (nowRealID >= kFirstLevelWithAdvert && !gm->isFirstGame)
            gm->PlayInterstitialAd([](bool) {}, "LevelStart");
        gm->isFirstGame = false;
    }

    if (sdk != nullptr) sdk->LogShowEventWithPage("game", "window", "show", {{"level", nowRealID}});
    bubbleGame->LevelStart(nowCFG, nowRealID);
    if (nowCFG.isHard && uiGroup != nullptr) uiGroup->ShowHardLevel();

    // Tile positions are read from the level, so this follows LevelStart. The two markers go to
    // tiles (0, 0) and (0, 1).
    for (int i = 0; i < 2; ++i)
        if (worldLocatedTransform[static_cast<size_t>(i)] != nullptr)
            worldLocatedTransform[static_cast<size_t>(i)]->SetAnchoredPosition(
                bubbleGame->level.GetTileAnchorPos(0, i).xy());
    Games::BubbleUtils::SetLocation(
        worldLocatedTransform[0] != nullptr ? worldLocatedTransform[0]->gameObject() : nullptr);
    if (uiGroup != nullptr) uiGroup->NewGame(nowCFG, nowRealID);
    ShowBubbles();
}

// The arguments are copies of the current level, so OpenWindow can assign them back to the same
// fields.
void GameScreen::RestartWindow() {
    OpenWindow({nowCFG, nowRealID});
}

void GameScreen::CloseWindow() {
    if (GameManager* gm = GameManager::Instance(); gm != nullptr && gm->GetSDKManager() != nullptr)
        gm->GetSDKManager()->HideBanner();
    WindowBase::CloseWindow();
}

// Up to BUBBLESHOWLINE rows the board rests at 0; three rows more give 3 * kRowHeight. The formula
// also yields 0 at exactly BUBBLESHOWLINE, so there is no jump between the two cases.
float GameScreen::BoardScrollTarget(int32_t rows) {
    return rows < Games::BubbleRule::BUBBLESHOWLINE + 1
               ? 0.f
               : static_cast<float>(rows - Games::BubbleRule::BUBBLESHOWLINE) * kRowHeight;
}

float GameScreen::ScrollTarget() {
    return BoardScrollTarget(bubbleGame != nullptr ? bubbleGame->GetNowRows() : 0);
}

void GameScreen::FlashContent() {
    if (rect_BubbleContainer == nullptr) return;
    scroll_.Kill();
    scroll_ =
        engine::DOLocalMoveY(*rect_BubbleContainer, ScrollTarget(), kFlashTime).SetEase(engine::Ease::InQuad);
}

// The board starts below its place and rises by target + kEntryDrop at a fixed speed, so a target
// of 500 adds 0.2 s to the entrance. The counter gets that same distance divided by the same speed
// as its duration, so it reaches the full count as the board arrives.
void GameScreen::ShowBubbles() {
    const float target = ScrollTarget();
    scroll_.Kill();
    counter_.Kill();
    if (rect_BubbleContainer != nullptr) {
        rect_BubbleContainer->SetAnchoredPosition({0.f, -kEntryDrop});
        scroll_ = engine::DOLocalMoveY(*rect_BubbleContainer, target, kEntrySpeed)
                      .SetSpeedBased()
                      .SetEase(engine::Ease::Linear)
                      .OnComplete([this] { OpenNewBubbleIntroduce([this] { OnIntroduceClosed(); }); });
    }
    const int count = bubbleGame->GetBubbleReduceCount(true);
    counter_ = engine::DOCounter(
        0, count, (target + kEntryDrop) / kEntrySpeed,
        [this](int v) {
            if (uiGroup != nullptr) uiGroup->FlashBubbleReduce(v);
        },
        gameObject());
    // With no container there is no slide whose end could open the introduction, so it opens here;
    // otherwise shooting would stay locked.
    if (rect_BubbleContainer == nullptr) OpenNewBubbleIntroduce([this] { OnIntroduceClosed(); });
}

void GameScreen::OpenNewBubbleIntroduce(std::function<void()> onClose) {
    UIManager* ui = UIManager::Instance();
    WindowBase* window = ui != nullptr ? ui->GetNewBubbleIntroduceWindow() : nullptr;
    // A window without behaviour of its own would never call back: the level starts at once.
    if (window == nullptr || dynamic_cast<GenericWindow*>(window) != nullptr) {
        onClose();
        return;
    }
    // The window gets the level number first and the callback second. Shots and tools are unlocked
    // only when it calls that callback.
    window->OpenWindow({nowRealID, std::move(onClose)});
}

// The controller may be gone by the time the window calls back, hence the first check. Input is
// unlocked before the player data is looked up, so missing data costs only the tip.
void GameScreen::OnIntroduceClosed() {
    if (bubbleGame == nullptr) return;
    if (uiGroup != nullptr && uiGroup->shooterUI != nullptr) uiGroup->shooterUI->ShowNewGuide();
    bubbleGame->isCanShoot = true;
    bubbleGame->isCanClickTool = true;
    const PlayerDataAsset* player =
        bubbleGame->playerData != nullptr ? bubbleGame->playerData : SavedPlayer();
    if (player == nullptr || uiGroup == nullptr) return;
    using Games::BubbleRule;
    // The first tool that qualifies wins, so at most one tip appears per level start. The display
    // remembers the ids it has shown, so a restart does not repeat a tip.
    if (BubbleRule::IsShowToolTips(ToolType::Rocket, nowRealID, *player))
        uiGroup->ShowInfoTips(61, true, false);
    else if (BubbleRule::IsShowToolTips(ToolType::Thunder, nowRealID, *player))
        uiGroup->ShowInfoTips(63, true, false);
    else if (BubbleRule::IsShowToolTips(ToolType::RainBow, nowRealID, *player))
        uiGroup->ShowInfoTips(65, true, false);
}

// Converts by moving the first marker to the world point and reading its position relative to its
// parent. The marker stays where it was put, so its place from OpenWindow lasts only until the
// first call. Without a marker the point comes back unchanged.
engine::Vector2 GameScreen::WorldPosToBubblePos(engine::Vector2 worldPos) {
    engine::RectTransform* marker = worldLocatedTransform[0];
    if (marker == nullptr) return worldPos;
    marker->SetPosition({worldPos.x, worldPos.y, 0.f});
    return marker->localPosition().xy();
}

std::shared_ptr<const engine::Sprite> GameScreen::OnGetBubbleSprite(Games::BubbleBaseType spriteType) {
    return spriteFactory.GetSprite(spriteType);
}

void GameScreen::OnClickSetting() {
    if (bubbleGame == nullptr || !bubbleGame->IsCanClickTool()) return;
    GameManager* gm = GameManager::Instance();
    if (gm != nullptr) gm->CommonClickAudio();
    bubbleGame->isOpenUI = true;
    UIManager* ui = UIManager::Instance();
    if (WindowBase* settings = ui != nullptr ? ui->GetBubbleSettingWindow() : nullptr)
        settings->OpenWindow({nowRealID});
}

// Logs the bubble at the row and column set in the fields, or "Null" when that tile is empty or no
// controller exists.
void GameScreen::FindBubble() {
    const Games::BaseBubble* b =
        bubbleGame != nullptr ? bubbleGame->level.GetTileBubble(bubbleRow, bubbleColumn) : nullptr;
    if (b == nullptr) {
        ExtensionTool::DLog("Null");
        return;
    }
    ExtensionTool::DLog("bubble at " + std::to_string(bubbleRow) + "," + std::to_string(bubbleColumn) + ": " +
                        std::to_string(static_cast<int>(b->bubbleBaseType1)));
}

void GameScreen::FireWork(int count) {
    Games::BubbleGameFactory* factory = bubbleGame != nullptr ? bubbleGame->factory.get() : nullptr;
    if (factory == nullptr) return;
    for (int i = 0; i < count; ++i)
        if (Games::FireWorkBoom* f = factory->GetFireWork()) f->FireBoom();
}

// The board is cleared first, then the shots left over are turned into a bonus. With none left the
// win window opens at once.
void GameScreen::GameEnd() {
    if (GameManager* gm = GameManager::Instance()) gm->PlayAudio(kEndSound);
    bubbleGame->GameEndClearBubble();
    Games::TurnFlow* shooter = bubbleGame->shooter.get();
    const int32_t left = shooter != nullptr ? shooter->maxShotIndex - shooter->nowShootIndex : 0;
    fireworkSeq_.Kill();
    bonusSeq_.Kill();
    if (left <= 0) {
        OpenWinWindow();
        return;
    }

    constexpr float kStep = 0.1f;
    fireworkSeq_ = engine::DOSequence();
    // At least five rockets go up, 0.1 s apart: 3 shots left give 5 rockets from 0 to 0.4 s, and 8
    // left give 8 from 0 to 0.7 s. This sequence runs beside the bonus one and decides nothing.
    const int fireworks = left >= 6 ? left : 5;
    for (int i = 0; i < fireworks; ++i)
        fireworkSeq_.InsertCallback(kStep * static_cast<float>(i), [this] { FireWork(1); });
    fireworkSeq_.SetLink(gameObject());

    bonusSeq_ = engine::DOSequence();
    bonusSeq_.AppendInterval(kStep);
    // One step for each shot left, with k rising while i falls. For 3 left, (k, i) is (1, 2), (2,
    // 1) and (3, 0) at 0.1, 0.2 and 0.3 s, so the last step handles index 0 with the largest k.
    for (int32_t k = 1; k <= left; ++k) {
        bonusSeq_.AppendCallback([this, shooter, k, i = left - k] {
            shooter->EndGameTopAni(i);
            shooter->AddReduceBubbleAddScore(k);
            if (GameManager* gm = GameManager::Instance()) gm->Vibrate(kBonusVibrationMs);
            FireWork(1);
        });
        bonusSeq_.AppendInterval(kStep);
    }
    // The closing volley: how many rockets, then the pause after them.
    constexpr std::pair<int, float> kVolley[] = {{1, 0.25f}, {2, 0.1f}, {2, 0.2f}, {2, 0.45f}};
    // The four volleys fire 7 rockets and their pauses add up to 1 s. With 3 shots left they begin
    // at 0.4 s and the win window opens at 1.4 s.
    for (auto [count, pause] : kVolley) {
        bonusSeq_.AppendCallback([this, n = count] { FireWork(n); });
        bonusSeq_.AppendInterval(pause);
    }
    // Opening the window is the last step of the bonus sequence, so the score it reads already
    // includes every bonus.
    bonusSeq_.AppendCallback([this] { OpenWinWindow(); }).SetLink(gameObject());
}

// A star is counted for each target the score reaches, equality included: targets 100, 200 and 300
// with a score of 200 give 2. The star count goes only into the trace event; the win window
// receives the level data and the score.
void GameScreen::OpenWinWindow() {
    const int32_t score = uiGroup != nullptr ? uiGroup->GetNowScore() : 0;
    int stars = 0;
    for (int32_t target : nowCFG.targetScore)
        if (target <= score) ++stars;
    UIManager* ui = UIManager::Instance();
    WindowBase* win = ui != nullptr ? ui->GetBubbleWinGameWindow() : nullptr;
    if (win == nullptr) {
        ExtensionTool::ELog("no win window for level " + std::to_string(nowRealID));
        return;
    }
    win->OpenWindow({nowCFG, score, nowRealID});
    engine::Trace::Event("level_won", {{"level", nowRealID}, {"score", score}, {"stars", stars}});
}

// The cast also gives null when the window created under that name is of another type.
GameScreen* GameScreen::Current() {
    UIManager* ui = UIManager::Instance();
    return ui != nullptr ? dynamic_cast<GameScreen*>(ui->Created("GameScreen")) : nullptr;
}

}  // namespace ZemraGame
