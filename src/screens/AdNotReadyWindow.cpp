/*
 * Runs the wait for a rewarded video. OpenWindow stores the requester's callback and placement
 * text; a tap on try again either goes straight to PlayNow or sets isRequireAd, which turns on the
 * polling in Update. Update counts requireTime down and ends in PlayNow when a video turns up, or
 * puts the try-again button back when the time runs out. PlayNow and OnClickCancel both clear the
 * stored callback, so one opening hands it on at most once. Awake has to resolve the object
 * pointers before AwakeWindow uses them.
 */
#include "src/screens/AdNotReadyWindow.h"

#include <any>
#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/app/GameManager.h"
#include "src/screens/ButtonActions.h"
#include "src/screens/ScreenText.h"
#include "src/ui/ExtensionTool.h"

namespace ZemraGame {

namespace {

using VexoTool::Utils::ExtensionTool;

constexpr int32_t kTitleText = 67;
constexpr int32_t kCancelText = 68;
constexpr int32_t kTryAgainText = 69;
constexpr int32_t kCountdownText = 70;
constexpr int kSpinTrack = 1;

}  // namespace

SDKManager* AdNotReadyWindow::Sdk() {
    GameManager* gm = GameManager::Instance();
    return gm != nullptr ? gm->GetSDKManager() : nullptr;
}

void AdNotReadyWindow::Awake() {
    WindowBase::Awake();
    // The lookup keys follow the template's spelling, such as obj_Cancle and obj_Dianshi, not the
    // field names; a key changed here alone no longer matches the template entry.
    txt_Title = paths.Get<engine::Text>(*this, "txt_Title");
    obj_Rotate = paths.Object(*this, "obj_Rotate");
    obj_Television = paths.Object(*this, "obj_Dianshi");
    obj_TryAgain = paths.Object(*this, "obj_TryAgain");
    txt_TryAgain = paths.Get<engine::Text>(*this, "txt_TryAgain");
    obj_TryAgainGrey = paths.Object(*this, "obj_TryAgain_Hui");
    txt_TryAgainGrey = paths.Get<engine::Text>(*this, "txt_TryAgain_Hui");
    obj_Cancel = paths.Object(*this, "obj_Cancle");
    txt_Cancel = paths.Get<engine::Text>(*this, "txt_Cancle");
}

void AdNotReadyWindow::AwakeWindow() {
    ScreenText::Set(txt_Title, kTitleText);
    ScreenText::Set(txt_TryAgain, kTryAgainText);
    ScreenText::Set(txt_TryAgainGrey, kTryAgainText);
    ScreenText::Set(txt_Cancel, kCancelText);
    GameManager* gm = GameManager::Instance();
    const ConfigManager* cfg = gm != nullptr ? gm->GetCFGManager() : nullptr;
    // Without a configured text, info keeps its built-in caption, so the countdown still has a
    // slot for the number.
    if (auto text = cfg != nullptr ? cfg->GetLocalizationText(kCountdownText) : std::nullopt)
        info = text->first;
    SetClickAction(obj_TryAgain != nullptr ? obj_TryAgain->GetComponent<engine::Button>() : nullptr,
                   [this] { OnClickTryAgain(); });
    SetClickAction(obj_Cancel != nullptr ? obj_Cancel->GetComponent<engine::Button>() : nullptr,
                   [this] { OnClickCancel(); });
}

void AdNotReadyWindow::OpenWindow(ValueList par) {
    WindowBase::OpenWindow(par);
    // Cleared first, because the cast yields null for a missing or differently typed argument and
    // the previous opening's callback would otherwise stay.
    adIsReward = nullptr;
    if (const auto* callback = !par.empty() ? std::any_cast<SDKManager::AdCallback>(&par[0]) : nullptr)
        adIsReward = *callback;
    adDes.clear();
    if (const auto* from = par.size() > 1 ? std::any_cast<std::string>(&par[1]) : nullptr) adDes = *from;
    if (SDKManager* sdk = Sdk()) sdk->LogShowEventWithPage("no_ads", "window", "show", {{"from", adDes}});
    ExtensionTool::Show(obj_TryAgain);
    ExtensionTool::Hide(obj_TryAgainGrey);
    ExtensionTool::Show(obj_Cancel);
    ExtensionTool::Show(obj_Rotate);
    Spin("1");
    // A wait left over from an earlier opening must not go on polling in the new one.
    isRequireAd = false;
}

void AdNotReadyWindow::OnClickTryAgain() {
    SDKManager* sdk = Sdk();
    if (sdk != nullptr && sdk->GetRewardAdIsAvailable()) {
        PlayNow();
        return;
    }
    isRequireAd = true;
    Spin("animation");
    ExtensionTool::Hide(obj_TryAgain);
    ExtensionTool::Show(obj_TryAgainGrey);
    ShowCountdown(kFirstShown);
    requireTime = kWaitSeconds;
    lastRequireTime = kFirstShown;
}

void AdNotReadyWindow::Update() {
    if (!isRequireAd) return;
    // Closed some other way (the back key): the request is dropped with it.
    if (!IsOpen()) {
        isRequireAd = false;
        return;
    }
    requireTime -= engine::Time::deltaTime();
    // Truncation makes the number change about once a second: 7.01 gives 7 and 6.98 gives 6, and
    // it is this change that redraws the caption and looks for a video.
    nowRequireTime = static_cast<int>(requireTime);
    if (nowRequireTime != lastRequireTime) {
        lastRequireTime = nowRequireTime;
        ShowCountdown(nowRequireTime);
        // Looked for about once a second rather than every frame.
        SDKManager* sdk = Sdk();
        if (sdk != nullptr && sdk->GetRewardAdIsAvailable()) {
            PlayNow();
            return;
        }
    }
    if (requireTime <= 0.f) {
        isRequireAd = false;
        requireTime = 0.f;
        // A long frame can carry the time well below zero, for example from 0.4 to -1.6, which
        // shows -1 above; the caption is set back to 0 here.
        ShowCountdown(0);
        ExtensionTool::Hide(obj_TryAgainGrey);
        ExtensionTool::Show(obj_TryAgain);
        Spin("1");
    }
}

void AdNotReadyWindow::PlayNow() {
    isRequireAd = false;
    // Closing comes before the request, so a window opened again from inside PlayRewardAd is not
    // closed by this call afterwards.
    CloseWindow();
    if (SDKManager* sdk = Sdk()) sdk->LogClickEventWithPage("no_ads", "content", "action", {{"from", adDes}});
    // Handed on whole: the window may be opened again from inside the call.
    SDKManager::AdCallback callback = std::move(adIsReward);
    adIsReward = nullptr;
    // A copy, since reopening the window rewrites adDes while the call may still be using the
    // text.
    const std::string from = adDes;
    if (GameManager* gm = GameManager::Instance()) gm->PlayRewardAd(std::move(callback), from);
}

void AdNotReadyWindow::OnClickCancel() {
    isRequireAd = false;
    if (SDKManager* sdk = Sdk()) sdk->LogClickEventWithPage("no_ads", "content", "cancel", {{"from", adDes}});
    adIsReward = nullptr;
    CloseWindow();
}

void AdNotReadyWindow::ShowCountdown(int seconds) {
    if (txt_TryAgainGrey != nullptr)
        txt_TryAgainGrey->SetText(ScreenText::Format(info, {std::to_string(seconds)}));
}

void AdNotReadyWindow::Spin(const char* animation) {
    auto* spinner = obj_Rotate != nullptr ? obj_Rotate->GetComponent<engine::SkeletonGraphic>() : nullptr;
    if (spinner != nullptr) spinner->AnimationState().SetAnimation(kSpinTrack, animation, false);
}

}  // namespace ZemraGame
