/*
 * Runs the pause panel over a level and its three ways out. AwakeWindow wires the buttons and
 * fetches the settings record; OpenWindow takes the level number, restarts the pop-in and
 * refreshes texts and switches. Each exit logs its action with that level number, plays the click
 * sound and closes the panel. They differ in what follows: continue clears the game's isOpenUI,
 * restart hands over to the game screen, and quit closes that screen and opens the level map.
 */
#include "src/screens/BubbleSettingWindow.h"

#include <any>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/app/GameManager.h"
#include "src/screens/BubbleSettingIcon.h"
#include "src/screens/BubbleSettingToggles.h"
#include "src/screens/GameScreen.h"
#include "src/ui/UIManager.h"

namespace ZemraGame {

namespace {

constexpr int32_t kTitleText = 47;
constexpr int32_t kRestartText = 14;
constexpr int32_t kQuitText = 6;
constexpr float kQuitFlashStay = 0.f;
constexpr float kQuitFlashFade = 0.25f;

void Click() {
    if (GameManager* gm = GameManager::Instance()) gm->CommonClickAudio();
}

}  // namespace

void BubbleSettingWindow::Awake() {
    WindowBase::Awake();
    btn_Close = paths.Get<engine::Button>(*this, "btn_Close");
    // The path keys are spelled "ReStart", unlike the fields, and must match the keys stored in
    // `paths`.
    btn_Restart = paths.Get<engine::Button>(*this, "btn_ReStart");
    btn_Quit = paths.Get<engine::Button>(*this, "btn_Quit");
    txt_Title = paths.Get<engine::Text>(*this, "txt_Title");
    txt_Restart = paths.Get<engine::Text>(*this, "txt_ReStart");
    txt_Quit = paths.Get<engine::Text>(*this, "txt_Quit");
    for (size_t i = 0; i < icons.size(); ++i)
        icons[i] = paths.Get<BubbleSettingIcon>(*this, "icons[" + std::to_string(i) + "]");
}

void BubbleSettingWindow::AwakeWindow() {
    // Replaces whatever listeners a button had, so a second wake does not make one tap act twice.
    auto bind = [](engine::Button* button, auto action) {
        if (button == nullptr) return;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(action);
    };
    bind(btn_Close, [this] { OnContinue(); });
    bind(btn_Restart, [this] { OnRestart(); });
    bind(btn_Quit, [this] { OnQuit(); });
    settingData = BubbleSettingToggles::SettingData();
}

void BubbleSettingWindow::OpenWindow(ValueList par) {
    WindowBase::OpenWindow(par);
    // The cast succeeds for an exact int32_t and no other integer type. An empty list or another
    // type leaves the previous number in place, which is -1 before the first level.
    if (const auto* level = par.empty() ? nullptr : std::any_cast<int32_t>(&par[0])) nowRealId = *level;
    if (_mainObj != nullptr) {
        engine::RectTransform& body = _mainObj->transform();
        // An unfinished earlier pop-in would otherwise keep changing the scale that is reset here.
        scale_.Kill();
        body.SetLocalScale({0.f, 0.f, 0.f});
        scale_ = engine::DOScale(body, 1.f, kOpenTime).SetEase(engine::Ease::OutBack);
    }
    BubbleSettingToggles::SetLocalized(txt_Title, kTitleText);
    BubbleSettingToggles::SetLocalized(txt_Restart, kRestartText);
    BubbleSettingToggles::SetLocalized(txt_Quit, kQuitText);
    BubbleSettingToggles::Init(icons, settingData, kFrom);
}

GameScreen* BubbleSettingWindow::FindGameScreen() {
    return GameScreen::Current();
}

// Skipped without a game manager or SDK manager; the exits carry on either way.
void BubbleSettingWindow::Report(const char* action) const {
    GameManager* gm = GameManager::Instance();
    if (SDKManager* sdk = gm != nullptr ? gm->GetSDKManager() : nullptr)
        sdk->LogClickEventWithPage("setting", "content", action, {{"level", nowRealId}});
}

// Closing the panel does not resume play by itself: isOpenUI is cleared separately, provided a
// game screen and its game exist.
void BubbleSettingWindow::OnContinue() {
    Report("play");
    CloseWindow();
    Click();
    if (GameScreen* screen = FindGameScreen())
        if (Games::BubbleGame* game = screen->BubbleGame()) game->isOpenUI = false;
}

void BubbleSettingWindow::OnRestart() {
    Report("restart");
    CloseWindow();
    Click();
    // A new level start lifts the pause itself.
    if (GameScreen* screen = FindGameScreen()) screen->RestartWindow();
}

// The game screen and this panel are closed before the map opens, so both are gone even if there
// is no window manager and the method returns early. The map opens without parameters because it
// finds its place from the player's record.
void BubbleSettingWindow::OnQuit() {
    Report("quit");
    Click();
    if (GameScreen* screen = FindGameScreen()) screen->CloseWindow();
    CloseWindow();
    UIManager* ui = UIManager::Instance();
    if (ui == nullptr) return;
    if (WindowBase* map = ui->GetBubbleSelectLevelWindow()) map->OpenWindow({});
    ui->ShakeEffect(kQuitFlashStay, kQuitFlashFade);
}

}  // namespace ZemraGame
