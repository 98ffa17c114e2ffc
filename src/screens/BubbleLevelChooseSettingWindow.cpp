/*
 * Fills and opens the settings panel of the level map. Awake resolves the child objects, then
 * AwakeWindow fetches the settings record, wires the close button and writes the version text.
 * OpenWindow logs the showing, restarts the pop-in and looks up the title and switch labels again
 * at each opening. Awake has to come first, since the other two use the pointers it finds and skip
 * those that are null.
 */
#include "src/screens/BubbleLevelChooseSettingWindow.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/app/GameManager.h"
#include "src/screens/BubbleSettingIcon.h"
#include "src/screens/BubbleSettingToggles.h"

namespace ZemraGame {

namespace {

constexpr int32_t kTitleText = 54;
constexpr int32_t kVersionText = 55;

}  // namespace

void BubbleLevelChooseSettingWindow::Awake() {
    WindowBase::Awake();
    btn_Close = paths.Get<engine::Button>(*this, "btn_Close");
    txt_Title = paths.Get<engine::Text>(*this, "txt_Title");
    txt_Version = paths.Get<engine::Text>(*this, "txt_Version");
    for (size_t i = 0; i < icons.size(); ++i)
        icons[i] = paths.Get<BubbleSettingIcon>(*this, "icons[" + std::to_string(i) + "]");
}

std::string BubbleLevelChooseSettingWindow::VersionText(const std::string& format,
                                                        const std::string& version) {
    std::string out = format;
    static constexpr std::string_view kSlot = "{0}";
    // The search resumes behind the inserted text, so a version that itself holds "{0}" cannot
    // loop forever. With "v{0}" and "1.2" the slot is at 1, the text becomes "v1.2" and the next
    // search starts at 4, its end.
    for (size_t at = out.find(kSlot); at != std::string::npos; at = out.find(kSlot, at + version.size()))
        out.replace(at, kSlot.size(), version);
    return out;
}

void BubbleLevelChooseSettingWindow::AwakeWindow() {
    // Kept for later openings. If it is null, the switches show as off and their taps store
    // nothing.
    settingData = BubbleSettingToggles::SettingData();
    if (btn_Close != nullptr) {
        btn_Close->onClick.RemoveAllListeners();
        btn_Close->onClick.AddListener([this] { CloseWindow(); });
    }
    if (txt_Version == nullptr) return;
    if (GameManager* gm = GameManager::Instance()) {
        auto [format, font] = gm->GetLocalizationText(kVersionText);
        txt_Version->SetText(VersionText(format, gm->version));
        txt_Version->fontIndex = font;
    }
}

void BubbleLevelChooseSettingWindow::OpenWindow(ValueList par) {
    WindowBase::OpenWindow(par);
    GameManager* gm = GameManager::Instance();
    if (SDKManager* sdk = gm != nullptr ? gm->GetSDKManager() : nullptr)
        sdk->LogShowEventWithPage("setting", "window", "show", {{"from", kFrom}});
    if (_mainObj != nullptr) {
        engine::RectTransform& body = _mainObj->transform();
        // Stops a pop-in still running from a quick reopening, so two tweens never drive the same
        // scale.
        scale_.Kill();
        body.SetLocalScale({0.f, 0.f, 0.f});
        scale_ = engine::DOScale(body, 1.f, kOpenTime).SetEase(engine::Ease::OutBack);
    }
    BubbleSettingToggles::SetLocalized(txt_Title, kTitleText);
    BubbleSettingToggles::Init(icons, settingData, kFrom);
}

}  // namespace ZemraGame
