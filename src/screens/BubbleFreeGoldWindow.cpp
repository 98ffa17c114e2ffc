/*
 * Offers gold in return for a rewarded advert. OpenWindow keeps the opener's callback and level
 * number and fills in the texts; OnClickGet asks the game manager for the advert, and its outcome
 * comes back through OnAdResult, which pays out, tells the opener and closes. The close button
 * reaches CloseWindow without paying. nowRealID has to be set before the first report, because the
 * show event and the click reports all carry it.
 */
#include "src/screens/BubbleFreeGoldWindow.h"

#include <any>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/app/GameManager.h"
#include "src/screens/GameScreen.h"
#include "src/screens/LevelMapData.h"
#include "src/screens/ScreenText.h"
#include "src/ui/ExtensionTool.h"
#include "src/ui/UIManager.h"

namespace ZemraGame {

namespace {

using VexoTool::Utils::ExtensionTool;

constexpr int32_t kTitleText = 43;
constexpr int32_t kDesText = 44;
constexpr int32_t kGetText = 45;

}  // namespace

PlayerDataAsset* BubbleFreeGoldWindow::Player() {
    return LevelMapData::Player();
}

void BubbleFreeGoldWindow::Awake() {
    WindowBase::Awake();
    obj_GoldCount = paths.Object(*this, "obj_GoldCount");
    txt_Gold = paths.Get<engine::Text>(*this, "txt_Gold");
    txt_Title = paths.Get<engine::Text>(*this, "txt_Title");
    txt_Des = paths.Get<engine::Text>(*this, "txt_Des");
    txt_Get = paths.Get<engine::Text>(*this, "txt_Get");
    btn_Get = paths.Get<engine::Button>(*this, "btn_Get");
    btn_CloseWindow = paths.Get<engine::Button>(*this, "btn_CloseWindow");
}

void BubbleFreeGoldWindow::AwakeWindow() {
    if (btn_Get != nullptr) {
        // Emptied first so that a repeated AwakeWindow does not stack handlers; with two on this
        // button, one tap would ask for two adverts.
        btn_Get->onClick.RemoveAllListeners();
        btn_Get->onClick.AddListener([this] { OnClickGet(); });
    }
    if (btn_CloseWindow != nullptr) {
        btn_CloseWindow->onClick.RemoveAllListeners();
        btn_CloseWindow->onClick.AddListener([this] { OnClickClose(); });
    }
}

void BubbleFreeGoldWindow::OpenWindow(ValueList par) {
    // Reset before the arguments are read, so an opening without a callback does not notify the
    // previous opener.
    onGetGold = nullptr;
    if (const auto* callback = !par.empty() ? std::any_cast<std::function<void(int32_t)>>(&par[0]) : nullptr)
        onGetGold = *callback;
    ExtensionTool::Show(obj_GoldCount);
    WindowBase::OpenWindow(par);
    if (_mainObj != nullptr) {
        engine::RectTransform& body = _mainObj->transform();
        // An earlier pop-in still running would go on writing the scale against the new one.
        // OutBack overshoots 1 slightly before settling there.
        scale_.Kill();
        body.SetLocalScale({0.f, 0.f, 0.f});
        scale_ = engine::DOScale(body, 1.f, kOpenTime).SetEase(engine::Ease::OutBack);
    }
    nowRealID = -1;
    if (const auto* level = par.size() > 1 ? std::any_cast<int32_t>(&par[1]) : nullptr) nowRealID = *level;
    GameManager* gm = GameManager::Instance();
    if (SDKManager* sdk = gm != nullptr ? gm->GetSDKManager() : nullptr)
        sdk->LogShowEventWithPage("coin", "window", "show", {{"level", std::to_string(nowRealID)}});

    ScreenText::Set(txt_Title, kTitleText);
    const std::string reward = std::to_string(kRewardGold);
    ScreenText::Set(txt_Des, kDesText, {reward});
    ScreenText::Set(txt_Get, kGetText);
    const PlayerDataAsset* player = Player();
    // Read once on opening, and shown as 0 when there is no player record yet.
    if (txt_Gold != nullptr) txt_Gold->SetText(std::to_string(player != nullptr ? player->goldCount : 0));
}

// Hiding the badge in the override covers both the payout and the close button, since each ends in
// this method.
void BubbleFreeGoldWindow::CloseWindow() {
    WindowBase::CloseWindow();
    ExtensionTool::Hide(obj_GoldCount);
}

void BubbleFreeGoldWindow::OnClickGet() {
    GameManager* gm = GameManager::Instance();
    if (gm == nullptr) return;
    // The callback holds a plain this, so the window object must still exist when the advert
    // reports back.
    gm->PlayRewardAd([this](bool isReward) { OnAdResult(isReward); }, kPlacement);
}

void BubbleFreeGoldWindow::OnAdResult(bool isReward) {
    if (!isReward) return;
    Report("get");
    // The gold is added before the opener is told, so a listener that looks at the player's
    // balance finds the reward already in it.
    if (PlayerDataAsset* player = Player()) player->AddGold(kRewardGold);
    if (onGetGold) onGetGold(kRewardGold);
    CloseWindow();
}

void BubbleFreeGoldWindow::OnClickClose() {
    Report("close");
    CloseWindow();
}

void BubbleFreeGoldWindow::Report(const char* action) const {
    GameManager* gm = GameManager::Instance();
    if (SDKManager* sdk = gm != nullptr ? gm->GetSDKManager() : nullptr)
        sdk->LogClickEventWithPage("coin", "content", action, {{"level", std::to_string(nowRealID)}});
}

}  // namespace ZemraGame
