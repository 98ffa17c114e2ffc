/*
 * Shows a level's details and starts it on request. OpenWindow unpacks the arguments, with
 * defaults for what is absent, and sets stars, hard or normal decorations and texts anew each
 * time, because the same objects serve one level after another. realGameIndex is the state that
 * lasts: the click handlers use it for their reports, and OnClickStart passes it to the game
 * manager. Awake must run first, since it collects the objects that OpenWindow shows and hides.
 */
#include "src/screens/BubbleLevelChooseInfoWindow.h"

#include <algorithm>
#include <any>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/ads/SDKManager.h"
#include "src/app/GameManager.h"
#include "src/screens/LevelMapData.h"
#include "src/screens/ScreenText.h"
#include "src/ui/ExtensionTool.h"
#include "src/ui/UIManager.h"

namespace ZemraGame {

namespace {

using VexoTool::Utils::ExtensionTool;

// Reads one argument, or the fallback when the list is too short or the stored type is not exactly
// T. A level passed as size_t, for example, is not converted and gives the fallback.
template <class T>
T Param(const ValueList& par, size_t index, T fallback) {
    const T* value = index < par.size() ? std::any_cast<T>(&par[index]) : nullptr;
    return value != nullptr ? *value : fallback;
}

void ShowAll(const std::vector<engine::GameObject*>& objects, bool show) {
    for (engine::GameObject* o : objects)
        show ? ExtensionTool::Show(o) : ExtensionTool::Hide(o);
}

}  // namespace

std::vector<engine::GameObject*> BubbleLevelChooseInfoWindow::ObjectList(const char* field) const {
    std::vector<engine::GameObject*> out;
    // Probes field[0], field[1] and so on until a path finds nothing, so the list's length comes
    // from the template. Indices must run without a gap: with 0, 1 and 3 present, only the first
    // two are collected.
    for (int i = 0;; ++i) {
        engine::GameObject* o = paths.Object(*this, std::string(field) + "[" + std::to_string(i) + "]");
        if (o == nullptr) break;
        out.push_back(o);
    }
    return out;
}

void BubbleLevelChooseInfoWindow::Awake() {
    WindowBase::Awake();
    for (size_t i = 0; i < starts.size(); ++i)
        starts[i] = paths.Object(*this, "starts[" + std::to_string(i) + "]");
    obj_Hards = ObjectList("obj_Hards");
    obj_Normals = ObjectList("obj_Normals");
    txt_Des = paths.Get<engine::Text>(*this, "txt_Des");
    txt_Title = paths.Get<engine::Text>(*this, "txt_Title");
    txt_Start = paths.Get<engine::Text>(*this, "txt_Start");
    txt_Score = paths.Get<engine::Text>(*this, "txt_Score");
    btn_Close = paths.Get<engine::Button>(*this, "btn_Clsoe");
    btn_Start = paths.Get<engine::Button>(*this, "btn_Start");
}

void BubbleLevelChooseInfoWindow::AwakeWindow() {
    if (btn_Close != nullptr) {
        btn_Close->onClick.RemoveAllListeners();
        btn_Close->onClick.AddListener([this] { OnClickClose(); });
    }
    if (btn_Start != nullptr) {
        btn_Start->onClick.RemoveAllListeners();
        btn_Start->onClick.AddListener([this] { OnClickStart(); });
    }
}

void BubbleLevelChooseInfoWindow::OpenWindow(ValueList par) {
    WindowBase::OpenWindow(par);
    if (_mainObj != nullptr) {
        engine::RectTransform& body = _mainObj->transform();
        // Stops a pop-in left from an earlier opening, which would otherwise compete with the new
        // one for the body's scale.
        scale_.Kill();
        body.SetLocalScale({0.f, 0.f, 0.f});
        scale_ = engine::DOScale(body, 1.f, kOpenTime).SetLink(gameObject());
    }
    // An empty list therefore opens level 1 as a normal level with 0 shots and 0 stars.
    realGameIndex = Param<int32_t>(par, 0, 1);
    const bool isHard = Param<bool>(par, 1, false);
    const int32_t shots = Param<int32_t>(par, 2, 0);
    const int32_t stars = Param<int32_t>(par, 3, 0);
    if (SDKManager* sdk = LevelMapData::SDK())
        sdk->LogShowEventWithPage("start", "window", "show", {{"level", realGameIndex}});

    // All stars are hidden first, or a level with one star would keep the three of the level shown
    // before it.
    for (engine::GameObject* star : starts)
        ExtensionTool::Hide(star);
    // Keeps the index inside the array: 5 stars become 3, and -1 becomes 0.
    const int32_t shown = std::clamp<int32_t>(stars, 0, static_cast<int32_t>(starts.size()));
    for (int32_t i = 0; i < shown; ++i)
        ExtensionTool::Show(starts[static_cast<size_t>(i)]);
    ShowAll(obj_Hards, isHard);
    ShowAll(obj_Normals, !isHard);

    ScreenText::Set(txt_Des, kDesText, {std::to_string(shots)});
    ScreenText::Set(txt_Start, kStartText);
    ScreenText::Set(txt_Title, kTitleText, {std::to_string(realGameIndex)});
    const int32_t best = LevelMapData::BestScore(realGameIndex);
    if (txt_Score != nullptr) {
        // A best score of 0 counts as no result, so the line is hidden rather than showing a zero;
        // the other branch has to show it again for the next level that has one.
        if (best > 0) {
            ScreenText::Set(txt_Score, kScoreText, {std::to_string(best)});
            ExtensionTool::Show(txt_Score->gameObject());
        } else {
            ExtensionTool::Hide(txt_Score->gameObject());
        }
    }
}

void BubbleLevelChooseInfoWindow::OnClickStart() {
    if (SDKManager* sdk = LevelMapData::SDK())
        sdk->LogClickEventWithPage("start", "content", "start", {{"level", realGameIndex}});
    // Both windows are closed before OpenGame runs, and the level number is still at hand because
    // it is a field of this window. A map that was not created is skipped.
    CloseWindow();
    if (UIManager* ui = UIManager::Instance())
        if (WindowBase* map = ui->Created("BubbleSelectLevelWindow")) map->CloseWindow();
    if (GameManager* gm = GameManager::Instance()) gm->OpenGame(realGameIndex);
}

void BubbleLevelChooseInfoWindow::OnClickClose() {
    if (SDKManager* sdk = LevelMapData::SDK())
        sdk->LogClickEventWithPage("start", "content", "close", {{"level", realGameIndex}});
    CloseWindow();
}

}  // namespace ZemraGame
