// The satisfaction survey in the running game (headless), tapped as a player would: stars, the
// two follow-up pages, the store page request and every analytics report.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "devtools/ReportLog.h"
#include "engine/native/DesktopDeviceTool.h"
#include "engine/native/NativeBridge.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "gameplay/GameplayFixture.h"
#include "src/save/UserFileData.h"
#include "src/screens/EvaluateGameWindow.h"

namespace {

using nlohmann::json;
using ZemraGame::EvaluateGameWindow;

// Drives one survey window through simulated taps and checks three results: which page is shown,
// what the device was asked to open, and which reports were sent. Tests call OpenSurvey first,
// except those that check the opening itself.
class EvaluateGameWindowTest : public gameplaytest::GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        ZemraGame::UserFileData::ResetInstance();  // the store of this test's data folder
        StartLevel(1);
        // A failed ASSERT inside StartLevel returns only from StartLevel, so the failure has to be
        // tested here before the window manager is used.
        if (HasFatalFailure()) return;
        auto* ui = ZemraGame::UIManager::Instance();
        ASSERT_NE(ui, nullptr);
        window_ = dynamic_cast<EvaluateGameWindow*>(ui->GetEvaluateGameWindow());
        ASSERT_NE(window_, nullptr);
        ASSERT_EQ(window_->stars.size(), 5u);
        auto cls = engine::NativeBridge::Instance().Bind(engine::DesktopDeviceTool::kClassName);
        // CallStatic returns a variant, and std::get throws if it holds something other than an
        // object. The shared pointer keeps the device object alive for the length of the test.
        device_ = std::get<std::shared_ptr<engine::NativeObject>>(cls.CallStatic("getInstance"));
    }

    void OpenSurvey() {
        // The count must be an int32_t, as the window checks the type it is given. The -1 comes
        // back as level_account in the advice page's show report.
        window_->OpenWindow({int32_t{-1}});
        Frames(30);  // the opening sound and any pop-in
        // Cleared after opening, so the opening's own show report is dropped and Sent returns only
        // what the test's taps cause.
        reports_.Clear();
    }
    // Taps the centre of a button as a player would (script coordinates: from the top-left, y down).
    void Tap(const engine::Button* button) {
        ASSERT_NE(button, nullptr);
        // Design coordinates have y pointing up on a canvas 1920 high, while the script counts
        // down from the top: a button at design y 500 is tapped at 1420. The two frames let the
        // game handle the tap before the test goes on.
        const engine::Vector2 d = engine::DesignSpace::WorldToDesign(button->transform().position().xy());
        std::ostringstream s;
        s << "tap " << std::lround(d.x) << ' ' << std::lround(1920.f - d.y) << "\nframes 2\n";
        Play(s.str(), 0);
    }
    // The index starts at 0, so TapStar(2) lights three stars and stands for grade 3.
    void TapStar(int index) { Tap(window_->stars[index]->btn_Star); }
    std::vector<bool> Lit() const {
        std::vector<bool> lit;
        for (auto* star : window_->stars)
            lit.push_back(star->IsLit());
        return lit;
    }
    // Takes the parents into account: a page whose own flag is on still counts as hidden once the
    // window around it is inactive.
    static bool Shown(const engine::GameObject* page) { return page != nullptr && page->activeInHierarchy(); }
    // The reports sent since the survey opened, as "kind path args".
    std::vector<std::string> Sent() const {
        // Comparing rfind(prefix, 0) with 0 tests whether the path starts with the prefix. Reports
        // outside these three groups, such as those of the running level, are left out so that
        // tests can compare the full list in order.
        std::vector<std::string> out;
        for (const auto& r : reports_.Reports())
            if (r.path.rfind("judge/", 0) == 0 || r.path.rfind("message_box/", 0) == 0 ||
                r.path.rfind("thanks/", 0) == 0)
                out.push_back(r.kind + " " + r.path + " " + (r.args.is_null() ? "null" : r.args.dump()));
        return out;
    }
    const engine::DesktopDeviceTool& Device() const {
        // The cast is unchecked and relies on SetUp having fetched the object from
        // DesktopDeviceTool's own class.
        return static_cast<engine::DesktopDeviceTool&>(*device_);
    }

    EvaluateGameWindow* window_ = nullptr;
    std::shared_ptr<engine::NativeObject> device_;
    devtoolstest::ReportLog reports_;
};

TEST_F(EvaluateGameWindowTest, OpensOnTheStarsWithNothingChosenAndReportsTheShow) {
    // OpenSurvey is not used here, because it would erase the show report that this test looks
    // for.
    reports_.Clear();
    window_->OpenWindow({int32_t{7}});
    EXPECT_TRUE(window_->IsOpen());
    EXPECT_TRUE(Shown(window_->EnjoyPanel));
    EXPECT_FALSE(Shown(window_->MessagePanel));
    EXPECT_FALSE(Shown(window_->ThankPanel));
    EXPECT_EQ(window_->nowPlayCount, 7);
    // -1 stands for no star chosen; a chosen star is stored by its index, from 0 to 4.
    EXPECT_EQ(window_->playScore, -1);
    EXPECT_EQ(Lit(), std::vector<bool>(5, false));
    EXPECT_EQ(Sent(), (std::vector<std::string>{R"(show judge/window/show {"level_account":7})"}));
    // English texts by id.
    EXPECT_EQ(window_->txt_EnjoyTitle->text, "Are you enjoying the game?");
    EXPECT_EQ(window_->txt_Submit->text, "Submit");
    EXPECT_EQ(window_->txt_MessageSubmit->text, "Submit");
    EXPECT_EQ(window_->txt_NotNow->text, "Not now");
    EXPECT_EQ(window_->txt_ThankBack->text, "Back");
    EXPECT_EQ(window_->txt_MessageBack->text, "Back");

    // Submit cannot be pressed before a star is chosen.
    Frames(30);
    // A real tap rather than a direct call of the handler, so the button's disabled state takes
    // part in the result.
    Tap(window_->btn_EnjoySubmit);
    EXPECT_TRUE(Shown(window_->EnjoyPanel));
    EXPECT_FALSE(Shown(window_->MessagePanel));
    EXPECT_FALSE(Shown(window_->ThankPanel));
}

TEST_F(EvaluateGameWindowTest, FewerStarsLeadToTheAdvicePage) {
    OpenSurvey();
    TapStar(2);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, true, false, false}));
    // A lower star takes light away again: the row goes from three lit to one, and only this last
    // choice counts.
    TapStar(0);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, false, false, false, false}));
    // The stored score is the star's index, and the report below sends it plus one: 0 becomes
    // grade 1.
    EXPECT_EQ(window_->playScore, 0);
    EXPECT_TRUE(window_->btn_EnjoySubmit->interactable);

    Tap(window_->btn_EnjoySubmit);
    EXPECT_FALSE(Shown(window_->EnjoyPanel));
    EXPECT_TRUE(Shown(window_->MessagePanel));
    EXPECT_FALSE(Shown(window_->ThankPanel));
    EXPECT_TRUE(Device().openRequests().empty());
    EXPECT_EQ(Sent(), (std::vector<std::string>{R"(show message_box/window/show {"level_account":-1})",
                                                R"(click judge/content/grade {"grade":1})"}));

    // What is typed is what is sent.
    reports_.Clear();
    // No frame runs before the next check, so the advice has to be copied in the field's change
    // handler and not in a later update.
    window_->input->SetText("More levels, please");
    EXPECT_EQ(window_->playerAdvice, "More levels, please");
    Tap(window_->btn_MessageSubMit);
    EXPECT_FALSE(Shown(window_->MessagePanel));
    EXPECT_TRUE(Shown(window_->ThankPanel));
    Tap(window_->btn_ThankBack);
    EXPECT_FALSE(window_->IsOpen());
    // level_account is 1 when the thanks page follows the advice page and 0 when it follows five
    // stars, so the same report tells the two routes apart.
    EXPECT_EQ(Sent(), (std::vector<std::string>{
                          R"(click message_box/content/message {"message":"More levels, please"})",
                          R"(show thanks/window/show {"level_account":1})"}));
}

TEST_F(EvaluateGameWindowTest, FiveStarsAskForTheStorePageAndThankThePlayer) {
    OpenSurvey();
    TapStar(4);
    EXPECT_EQ(Lit(), std::vector<bool>(5, true));
    Tap(window_->btn_EnjoySubmit);
    EXPECT_TRUE(Shown(window_->ThankPanel));
    EXPECT_FALSE(Shown(window_->MessagePanel));
    // Asked of the device, and not opened by a headless run.
    EXPECT_EQ(Device().openRequests(),
              (std::vector<std::string>{"market://details?id=com.ZemraGame.ZududaRirazev"}));
    EXPECT_EQ(Device().openedCount(), 0);
    // The thanks report waits until the page is left.
    EXPECT_EQ(Sent(), (std::vector<std::string>{R"(click judge/content/grade {"grade":5})"}));
    // Leaving the page sends its report, so the check below looks only at the last entry; the
    // grade was checked before.
    Tap(window_->btn_ThankBack);
    EXPECT_FALSE(window_->IsOpen());
    EXPECT_EQ(Sent().back(), R"(show thanks/window/show {"level_account":0})");
}

TEST_F(EvaluateGameWindowTest, LeavingWithoutAStarReportsGradeZeroThenAnEmptyGrade) {
    OpenSurvey();
    Tap(window_->btn_NotNow);
    // With no star chosen the score is still -1, and adding one gives the grade 0 of the first
    // report. The second carries an empty object, not null.
    EXPECT_FALSE(window_->IsOpen());
    EXPECT_EQ(Sent(), (std::vector<std::string>{R"(click judge/content/grade {"grade":0})",
                                                R"(click judge/content/grade {})"}));
}

TEST_F(EvaluateGameWindowTest, BackFromTheAdvicePageClosesAndEachOpeningStartsAfresh) {
    OpenSurvey();
    TapStar(1);
    Tap(window_->btn_EnjoySubmit);
    // Leaves a chosen star and typed text behind, so that the second opening has something to
    // reset.
    window_->input->SetText("too hard");
    reports_.Clear();
    Tap(window_->btn_MessageBack);
    EXPECT_FALSE(window_->IsOpen());
    EXPECT_FALSE(Shown(window_->MessagePanel));
    // Going back still sends the typed text, but under content/back instead of content/message,
    // and no thanks page follows.
    EXPECT_EQ(Sent(), (std::vector<std::string>{R"(click message_box/content/back {"message":"too hard"})"}));

    OpenSurvey();
    EXPECT_TRUE(Shown(window_->EnjoyPanel));
    EXPECT_FALSE(Shown(window_->MessagePanel));
    EXPECT_EQ(window_->playScore, -1);
    EXPECT_EQ(Lit(), std::vector<bool>(5, false));
    EXPECT_FALSE(window_->btn_EnjoySubmit->interactable);
    EXPECT_EQ(window_->input->text(), "");
    EXPECT_EQ(window_->playerAdvice, "");
    // The buttons were wired again, not twice: one tap, one report pair.
    Tap(window_->btn_NotNow);
    EXPECT_EQ(Sent().size(), 2u);
}

TEST_F(EvaluateGameWindowTest, APlayCountOfTheWrongTypeIsLoggedAndNotReported) {
    // Must exist before the window opens, or the error would be logged unheard.
    engine::LogCapture log;
    reports_.Clear();
    window_->OpenWindow({std::string("seven")});
    EXPECT_TRUE(window_->IsOpen());
    EXPECT_TRUE(Shown(window_->EnjoyPanel));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "EvaluateGameWIndow"), 1);
    EXPECT_TRUE(Sent().empty());
}

}  // namespace
