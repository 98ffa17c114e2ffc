/*
 * Offers extra shots for a rewarded advert and otherwise leads to the fail window. OpenWindow
 * stores the level's configuration, number and grant function; OnClickGet starts the advert, whose
 * result reaches OnGetBall, and OnClickClose passes the stored level on to the fail window. Both
 * endings depend on IsOpen, so whichever closes the window first shuts out the other.
 */
#include "src/screens/NoStepRequireWindow.h"

#include <any>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/app/GameManager.h"
#include "src/config/TextId.h"
#include "src/screens/ButtonActions.h"
#include "src/screens/ScreenText.h"
#include "src/ui/ExtensionTool.h"
#include "src/ui/UIManager.h"

namespace ZemraGame {

namespace {

using VexoTool::Utils::ExtensionTool;

constexpr int32_t kTitleText = TextId(13);
constexpr int32_t kDesText = TextId(51);
constexpr int32_t kGetText = TextId(45);
constexpr const char* kPlacement = "GetBall";

}  // namespace

void NoStepRequireWindow::Awake() {
    WindowBase::Awake();
    btn_Close = paths.Get<engine::Button>(*this, "btn_Clsoe");
    btn_Get = paths.Get<engine::Button>(*this, "btn_Get");
    txt_Title = paths.Get<engine::Text>(*this, "txt_Title");
    txt_Des = paths.Get<engine::Text>(*this, "txt_Des");
    txt_Get = paths.Get<engine::Text>(*this, "txt_Get");
}

// Dropping alive_ expires the weak copies held by pending adverts, which keeps their results from
// calling into a destroyed window.
void NoStepRequireWindow::OnDestroy() {
    scale_.Kill();
    alive_.reset();
}

void NoStepRequireWindow::AwakeWindow() {
    SetClickAction(btn_Close, [this] { OnClickClose(); });
    SetClickAction(btn_Get, [this] { OnClickGet(); });
}

void NoStepRequireWindow::OpenWindow(ValueList par) {
    const auto* cfg = par.size() > 0 ? std::any_cast<Games::BubbleLevelCFG>(&par[0]) : nullptr;
    const auto* grant =
        par.size() > 1 ? std::any_cast<std::function<void(int32_t, int32_t)>>(&par[1]) : nullptr;
    const auto* level = par.size() > 2 ? std::any_cast<int32_t>(&par[2]) : nullptr;
    // All three values must be present with exactly these types, since any_cast returns null
    // otherwise; a level passed as a 64-bit integer also ends here. No field has been written yet,
    // so the earlier state stays.
    if (cfg == nullptr || grant == nullptr || level == nullptr) {
        ExtensionTool::ELog("out-of-shots window opened without a level");
        return;
    }
    nowCFG = *cfg;
    onAddBubbleCount = *grant;
    nowRealGameID = *level;

    if (_mainObj != nullptr) {
        scale_.Kill();
        _mainObj->transform().SetLocalScale({0.f, 0.f, 0.f});
        scale_ = engine::DOScale(_mainObj->transform(), 1.f, kOpenTime).SetLink(_mainObj);
    }
    ScreenText::Set(txt_Title, kTitleText);
    // Fills {0} with 5 and {1} with 1; the strings are temporaries that last until this call
    // returns.
    ScreenText::Set(txt_Des, kDesText,
                    {std::to_string(ONCEADDBUBBLECOUNT), std::to_string(ONCEADDROCKETCOUNT)});
    ScreenText::Set(txt_Get, kGetText);
    if (GameManager* gm = GameManager::Instance())
        if (SDKManager* sdk = gm->GetSDKManager())
            sdk->LogShowEventWithPage("extra", "window", "show", {{"level", std::to_string(nowRealGameID)}});
    WindowBase::OpenWindow(par);
}

void NoStepRequireWindow::Report(const char* action) const {
    if (GameManager* gm = GameManager::Instance())
        if (SDKManager* sdk = gm->GetSDKManager())
            sdk->LogClickEventWithPage("extra", "content", action,
                                       {{"level", std::to_string(nowRealGameID)}});
}

void NoStepRequireWindow::OnClickGet() {
    if (!IsOpen()) return;
    Report("get");
    GameManager* gm = GameManager::Instance();
    if (gm == nullptr) return;
    // The lambda holds a raw this, so it needs the weak pointer to learn whether the window still
    // exists. A strong copy would keep alive_ from expiring while the advert is pending.
    std::weak_ptr<char> alive = alive_;
    gm->PlayRewardAd(
        [this, alive](bool isReward) {
            if (!alive.expired()) OnGetBall(isReward);
        },
        kPlacement);
}

void NoStepRequireWindow::OnGetBall(bool isReward) {
    // A late or repeated result after the offer has closed grants nothing more.
    if (!isReward || !IsOpen()) return;
    // The grant comes before closing; a result without a reward has already returned above,
    // leaving the offer up for another try.
    if (onAddBubbleCount) onAddBubbleCount(ONCEADDBUBBLECOUNT, ONCEADDROCKETCOUNT);
    CloseWindow();
}

void NoStepRequireWindow::OnClickClose() {
    if (!IsOpen()) return;
    Report("close");
    CloseWindow();
    UIManager* ui = UIManager::Instance();
    if (WindowBase* fail = ui != nullptr ? ui->GetBubbleFailGameWindow() : nullptr)
        fail->OpenWindow({nowCFG, nowRealGameID});
}

}  // namespace ZemraGame
