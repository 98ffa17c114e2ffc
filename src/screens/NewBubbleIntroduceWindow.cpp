/*
 * Decides by level number whether a new-bubble panel appears, and passes control back through a
 * callback either way. OpenWindow looks the level up with Find; on a miss it runs the callback at
 * once, on a hit it fills the panel and keeps the callback until OnClickClose runs it.
 * isOpenWindow marks the time between showing and closing, and guards the callback against a
 * second run.
 */
#include "src/screens/NewBubbleIntroduceWindow.h"

#include <any>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/app/GameManager.h"
#include "src/screens/ScreenText.h"
#include "src/ui/ExtensionTool.h"

namespace ZemraGame {

namespace {

using VexoTool::Utils::ExtensionTool;

constexpr int32_t kTitleText = 52;
constexpr int32_t kOkText = 53;

// Columns are level, icon, name text and description text; the icon indexes obj_ShowICon, so it
// must stay below kIconCount. Level 30 gives icon 2 with texts 17 and 27, while level 31 gives
// nothing, as Find wants an exact match.
constexpr std::array<NewBubbleIntroduceWindow::Introduction, 10> kIntroductions = {{
    {18, 0, 15, 25},
    {20, 1, 16, 26},
    {30, 2, 17, 27},
    {40, 3, 18, 28},
    {50, 4, 19, 29},
    {70, 5, 20, 30},
    {90, 6, 21, 31},
    {120, 7, 22, 32},
    {150, 8, 23, 33},
    {200, 9, 24, 34},
}};

SDKManager* Sdk() {
    GameManager* gm = GameManager::Instance();
    return gm != nullptr ? gm->GetSDKManager() : nullptr;
}

}  // namespace

std::optional<NewBubbleIntroduceWindow::Introduction> NewBubbleIntroduceWindow::Find(int32_t level) {
    for (const Introduction& intro : kIntroductions)
        if (intro.level == level) return intro;
    return std::nullopt;
}

void NewBubbleIntroduceWindow::Awake() {
    WindowBase::Awake();
    txt_Title = paths.Get<engine::Text>(*this, "txt_Title");
    txt_ToolName = paths.Get<engine::Text>(*this, "txt_ToolName");
    txt_ToolDes = paths.Get<engine::Text>(*this, "txt_ToolDes");
    txt_OK = paths.Get<engine::Text>(*this, "txt_OK");
    btn_Close = paths.Get<engine::Button>(*this, "btn_Close");
    btn_OK = paths.Get<engine::Button>(*this, "btn_OK");
    for (size_t i = 0; i < obj_ShowICon.size(); ++i)
        obj_ShowICon[i] = paths.Object(*this, "obj_ShowICon[" + std::to_string(i) + "]");
}

void NewBubbleIntroduceWindow::AwakeWindow() {
    for (engine::Button* button : {btn_Close, btn_OK}) {
        if (button == nullptr) continue;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { OnClickClose(); });
    }
    ScreenText::Set(txt_Title, kTitleText);
    ScreenText::Set(txt_OK, kOkText);
}

void NewBubbleIntroduceWindow::OpenWindow(ValueList par) {
    ExtensionTool::Hide(_mainObj);
    ExtensionTool::Hide(_maskObj);
    isOpenWindow = false;
    onCloseWindow = nullptr;
    // The pointer form of any_cast yields null on a type mismatch, so the caller must wrap the
    // callback in a std::function of this exact type; a bare lambda would be dropped without being
    // called.
    if (const auto* callback = par.size() > 1 ? std::any_cast<std::function<void()>>(&par[1]) : nullptr)
        onCloseWindow = *callback;
    const int32_t* level = !par.empty() ? std::any_cast<int32_t>(&par[0]) : nullptr;
    const std::optional<Introduction> intro = level != nullptr ? Find(*level) : std::nullopt;
    if (!intro) {
        // Moved out before the call, so a callback that opens this window again can store a new
        // one without destroying the one running.
        auto callback = std::move(onCloseWindow);
        onCloseWindow = nullptr;
        if (callback) callback();
        return;
    }
    // Reported only when the window really shows, so the report counts introductions seen.
    if (SDKManager* sdk = Sdk()) sdk->LogShowEventWithPage("intro", "window", "show");
    showToolIndex = intro->icon;
    toolNameID = intro->nameText;
    toolDesID = intro->desText;
    isOpenWindow = true;
    WindowBase::OpenWindow(par);
    if (_mainObj != nullptr) {
        engine::RectTransform& body = _mainObj->transform();
        // A pop-in still running from an earlier opening would keep writing the scale, so it ends
        // before the panel starts from zero.
        scale_.Kill();
        body.SetLocalScale({0.f, 0.f, 0.f});
        scale_ = engine::DOScale(body, 1.f, kOpenTime);
    }
    for (size_t i = 0; i < obj_ShowICon.size(); ++i)
        if (static_cast<int32_t>(i) == showToolIndex)
            ExtensionTool::Show(obj_ShowICon[i]);
        else
            ExtensionTool::Hide(obj_ShowICon[i]);
    ScreenText::Set(txt_ToolName, toolNameID);
    ScreenText::Set(txt_ToolDes, toolDesID);
}

void NewBubbleIntroduceWindow::CloseWindow() {
    isOpenWindow = false;
    WindowBase::CloseWindow();
}

void NewBubbleIntroduceWindow::OnClickClose() {
    // Both buttons sit on one panel; a second press in the same frame must not start the level twice.
    if (!isOpenWindow) return;
    if (SDKManager* sdk = Sdk()) sdk->LogClickEventWithPage("intro", "content", "close");
    // Closing first clears isOpenWindow, so by the time the callback runs, another press returns
    // at the check above.
    CloseWindow();
    auto callback = std::move(onCloseWindow);
    onCloseWindow = nullptr;
    if (callback) callback();
}

}  // namespace ZemraGame
