/*
 * Runs a survey whose pages are panels of one window, swapped by showing one and hiding another.
 * Each opening goes through ResetPages, which returns to the star page, wires the buttons and
 * forgets the last answer. A star tap stores a zero-based playScore, and submitting it leads to
 * the thanks page or the advice page. The text field keeps playerAdvice up to date, and the advice
 * page's buttons send it to analytics.
 */
#include "src/screens/EvaluateGameWindow.h"

#include <any>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "src/app/GameManager.h"
#include "src/screens/ScreenText.h"
#include "src/ui/ExtensionTool.h"

namespace ZemraGame {

namespace {

using VexoTool::Utils::ExtensionTool;

constexpr int32_t kEnjoyTitleText = 1046;
constexpr int32_t kSubmitText = 1047;
constexpr int32_t kNotNowText = 1048;
constexpr int32_t kMessageTitleText = 1049;
constexpr int32_t kMessageBodyText = 1050;
constexpr int32_t kBackText = 1016;
constexpr int32_t kThankTitleText = 1051;
// playScore counts from zero, so the fifth star is 4.
constexpr int32_t kFiveStars = 4;

// Null when the manager or its SDK is missing; Show and Click then drop the event quietly.
SDKManager* Sdk() {
    GameManager* gm = GameManager::Instance();
    return gm != nullptr ? gm->GetSDKManager() : nullptr;
}

void Show(const char* page, const char* container, const char* action, const AnalyticsArgs& args) {
    if (SDKManager* sdk = Sdk()) sdk->LogShowEventWithPage(page, container, action, args);
}

void Click(const char* page, const char* container, const char* action, const AnalyticsArgs& args) {
    if (SDKManager* sdk = Sdk()) sdk->LogClickEventWithPage(page, container, action, args);
}

// Old listeners go first because ResetPages wires the buttons at every opening. Otherwise, after
// three openings one tap would run its action three times.
void Wire(engine::Button* button, std::function<void()> action) {
    if (button == nullptr) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

}  // namespace

void EvaluateGameWindow::Awake() {
    WindowBase::Awake();
    EnjoyPanel = paths.Object(*this, "EnjoyPanel");
    // The key is spelled as in the template entry, unlike the field's name.
    txt_EnjoyTitle = paths.Get<engine::Text>(*this, "txt_EnjouTitle");
    // Only stars that are found are added, and their place in this list becomes their index. The
    // last star therefore has index 4, the value of kFiveStars, only when all five paths resolve.
    stars.clear();
    for (int i = 0; i < kStarCount; ++i)
        if (auto* star = paths.Get<EvaluateStar>(*this, "stars[" + std::to_string(i) + "]"))
            stars.push_back(star);
    btn_EnjoySubmit = paths.Get<engine::Button>(*this, "btn_EnjoySubmit");
    txt_Submit = paths.Get<engine::Text>(*this, "txt_Submit");
    btn_NotNow = paths.Get<engine::Button>(*this, "btn_NotNow");
    txt_NotNow = paths.Get<engine::Text>(*this, "txt_NotNow");
    MessagePanel = paths.Object(*this, "MessagePanel");
    txt_messageTitle = paths.Get<engine::Text>(*this, "txt_messageTitle");
    txt_MessageTitle = paths.Get<engine::Text>(*this, "txt_MessageTitle");
    input = paths.Get<engine::InputField>(*this, "input");
    btn_MessageSubMit = paths.Get<engine::Button>(*this, "btn_MessageSubMit");
    txt_MessageSubmit = paths.Get<engine::Text>(*this, "txt_MessageSubmit");
    btn_MessageBack = paths.Get<engine::Button>(*this, "btn_MessageBack");
    txt_MessageBack = paths.Get<engine::Text>(*this, "txt_MessageBack");
    ThankPanel = paths.Object(*this, "ThankPanel");
    txt_ThankTitle = paths.Get<engine::Text>(*this, "txt_ThankTitle");
    img_ThankIcon = paths.Get<engine::Image>(*this, "img_ThankIcon");
    btn_ThankBack = paths.Get<engine::Button>(*this, "btn_ThankBack");
    txt_ThankBack = paths.Get<engine::Text>(*this, "txt_ThankBack");
}

void EvaluateGameWindow::AwakeWindow() {
    ScreenText::Set(txt_EnjoyTitle, kEnjoyTitleText);
    ScreenText::Set(txt_Submit, kSubmitText);
    ScreenText::Set(txt_MessageSubmit, kSubmitText);
    ScreenText::Set(txt_NotNow, kNotNowText);
    // txt_messageTitle and txt_MessageTitle are two separate fields that differ only in the case
    // of one letter; this one gets the title, the next one the body.
    ScreenText::Set(txt_messageTitle, kMessageTitleText);
    ScreenText::Set(txt_MessageTitle, kMessageBodyText);
    ScreenText::Set(txt_MessageBack, kBackText);
    ScreenText::Set(txt_ThankBack, kBackText);
    ScreenText::Set(txt_ThankTitle, kThankTitleText);
}

void EvaluateGameWindow::OpenWindow(ValueList par) {
    WindowBase::OpenWindow(par);
    ResetPages();
    const auto* count = !par.empty() ? std::any_cast<int32_t>(&par[0]) : nullptr;
    // The window is already open and reset at this point. Without a valid count only the
    // assignment and the show event are skipped, and nowPlayCount keeps its earlier value, -1 at
    // first.
    if (count == nullptr) {
        ExtensionTool::ELog("EvaluateGameWIndow: the first parameter must be the play count as int32");
        return;
    }
    nowPlayCount = *count;
    Show("judge", "window", "show", {{"level_account", nowPlayCount}});
}

void EvaluateGameWindow::ResetPages() {
    ExtensionTool::Show(EnjoyPanel);
    ExtensionTool::Hide(MessagePanel);
    ExtensionTool::Hide(ThankPanel);
    // Each star gets its list position as the index it reports back to OnClickStar.
    for (size_t i = 0; i < stars.size(); ++i)
        stars[i]->Init([this](int32_t index) { OnClickStar(index); }, static_cast<int32_t>(i));
    // Submit stays locked until a star is tapped, so a tap on it cannot arrive with playScore
    // still at -1.
    if (btn_EnjoySubmit != nullptr) btn_EnjoySubmit->interactable = false;
    playScore = -1;
    Wire(btn_EnjoySubmit, [this] { OnClickSubmit(); });
    Wire(btn_NotNow, [this] { OnClickNotNow(); });
    Wire(btn_MessageSubMit, [this] { OnClickMessageSubmit(); });
    Wire(btn_MessageBack, [this] { OnClickMessageBack(); });
    Wire(btn_ThankBack, [this] { OnClickThankBack(); });
    if (input != nullptr) {
        input->onValueChanged.RemoveAllListeners();
        input->onValueChanged.AddListener([this](const std::string& text) { playerAdvice = text; });
        input->SetText("");
    }
    // Cleared directly as well, so the advice is empty even without an input field or a change
    // event from SetText.
    playerAdvice.clear();
}

// All stars are switched off before the chosen ones light up, so a lower choice after a higher one
// shows correctly. Tapping index 2 lights stars 0, 1 and 2 and sets playScore to 2, which is
// reported as grade 3.
void EvaluateGameWindow::OnClickStar(int32_t index) {
    for (EvaluateStar* star : stars)
        star->SetStarState(false);
    for (size_t i = 0; i < stars.size() && static_cast<int32_t>(i) <= index; ++i)
        stars[i]->SetStarState(true);
    playScore = index;
    if (btn_EnjoySubmit != nullptr) btn_EnjoySubmit->interactable = true;
    PlayClick();
}

void EvaluateGameWindow::OnClickSubmit() {
    ExtensionTool::Hide(EnjoyPanel);
    // Only index 4 opens the store and the thanks page; 0 to 3 lead to the advice page. Without a
    // toolMgr the thanks page still appears.
    if (playScore == kFiveStars) {
        ExtensionTool::Show(ThankPanel);
        GameManager* gm = GameManager::Instance();
        if (gm != nullptr && gm->toolMgr) gm->toolMgr->GoToGoogleStore();
    } else {
        ExtensionTool::Show(MessagePanel);
        Show("message_box", "window", "show", {{"level_account", nowPlayCount}});
    }
    Click("judge", "content", "grade", {{"grade", playScore + 1}});
    PlayClick();
}

void EvaluateGameWindow::OnClickNotNow() {
    CloseWindow();
    // With no star tapped, playScore is -1 and the grade sent is 0. A star that was lit but not
    // submitted is reported too.
    Click("judge", "content", "grade", {{"grade", playScore + 1}});
    Click("judge", "content", "grade", AnalyticsArgs::object());
    PlayClick();
}

// The message is whatever the input listener stored last, so an untouched field sends an empty
// string.
void EvaluateGameWindow::OnClickMessageSubmit() {
    ExtensionTool::Hide(MessagePanel);
    ExtensionTool::Show(ThankPanel);
    Click("message_box", "content", "message", {{"message", playerAdvice}});
    PlayClick();
}

void EvaluateGameWindow::OnClickMessageBack() {
    ExtensionTool::Hide(MessagePanel);
    CloseWindow();
    // Text typed before going back is still reported; playerAdvice keeps it until the next
    // ResetPages.
    Click("message_box", "content", "back", {{"message", playerAdvice}});
    PlayClick();
}

// Ends both routes, the five-star one and the one through the advice page; playScore still tells
// them apart here.
void EvaluateGameWindow::OnClickThankBack() {
    ExtensionTool::Hide(ThankPanel);
    Show("thanks", "window", "show", {{"level_account", playScore != kFiveStars ? 1 : 0}});
    CloseWindow();
    PlayClick();
}

void EvaluateGameWindow::PlayClick() {
    if (GameManager* gm = GameManager::Instance()) gm->PlayAudio(kClickSound);
}

}  // namespace ZemraGame
