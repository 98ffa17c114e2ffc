#include "src/app/BackKeyHandler.h"

#include <array>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroupRules.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"
#include "src/ads/SDKManager.h"
#include "src/app/GameManager.h"
#include "src/screens/BubbleSelectLevelWindow.h"
#include "src/screens/GameScreen.h"
#include "src/ui/ActiveButtons.h"
#include "src/ui/UIManager.h"
#include "src/ui/WindowBase.h"

namespace ZemraGame {

namespace {

// Names the windows give the button that leaves them (the level info window's spelling, the
// not-ready window's cancel and the survey's three pages included), first match wins.
constexpr std::array<std::string_view, 7> kCloseNames = {"btn_Close",    "btn_CloseWindow", "btn_Clsoe",
                                                         "obj_Cancle",   "btn_NotNow",      "btn_MessageBack",
                                                         "btn_ThankBack"};

bool AdvertOnScreen() {
    GameManager* gm = GameManager::Instance();
    const SDKManager* sdk = gm != nullptr ? gm->GetSDKManager() : nullptr;
    return sdk != nullptr && sdk->IsAdvertOnScreen();
}

}  // namespace

BackKeyHandler::BackKeyHandler() {
    listener_ = engine::EventSystem::Instance().AddBackListener([] { return OnBack(); });
}

BackKeyHandler::~BackKeyHandler() {
    engine::EventSystem::Instance().RemoveBackListener(listener_);
}

bool BackKeyHandler::OnBack() {
    // An advert in front owns the key; the windows behind it are out of the player's sight.
    if (AdvertOnScreen()) return true;
    UIManager* ui = UIManager::Instance();
    WindowBase* top = ui != nullptr ? ui->TopOpenWindow() : nullptr;
    if (top == nullptr) return false;
    // The map is the root screen: nothing lies behind it, and leaving the game is the window's
    // own close (on a device the system's back).
    if (dynamic_cast<BubbleSelectLevelWindow*>(top) != nullptr) return false;
    if (auto* screen = dynamic_cast<GameScreen*>(top)) {
        screen->OnClickSetting();
        return true;
    }
    PressClose(*top);
    return true;
}

void BackKeyHandler::PressClose(WindowBase& window) {
    engine::GameObject* root = window._mainObj != nullptr ? window._mainObj : window.gameObject();
    engine::GameObject* close = nullptr;
    // The first name that matches a shown object wins, so btn_Close is preferred to
    // btn_CloseWindow.
    for (std::string_view name : kCloseNames)
        if ((close = FindShownByName(root, name)) != nullptr) break;
    if (close == nullptr) {
        window.CloseWindow();
        return;
    }
    // A button the player cannot press now (a window still animating in) ignores the key too.
    if (!engine::GroupsAllowInteraction(*close) || !engine::GroupsBlockRaycasts(*close)) return;
    // Filled in like a finished single tap on the button, since the handlers are called directly
    // and no pointer produced this data.
    engine::PointerEventData click;
    click.pointerPress = close;
    click.rawPointerPress = close;
    click.pointerEnter = close;
    click.eligibleForClick = true;
    click.clickCount = 1;
    for (engine::IPointerClickHandler* handler : close->GetComponents<engine::IPointerClickHandler>())
        handler->OnPointerClick(click);
}

}  // namespace ZemraGame
