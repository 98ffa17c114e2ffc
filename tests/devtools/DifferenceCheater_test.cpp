// The developer panel in the running game (headless): it exists only once asked for, its rows
// change the save data, the log switches and the advert facade, and its window keeps its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "devtools/ReportLog.h"
#include "devtools/ScriptedCheaterGui.h"
#include "engine/native/DesktopDeviceTool.h"
#include "engine/native/NativeBridge.h"
#include "engine/platform/Log.h"
#include "engine/render/ImGuiLayer.h"
#include "engine/time/FrameLoop.h"
#include "gameplay/GameplayFixture.h"
#include "src/devtools/CheaterActions.h"
#include "src/devtools/DifferenceCheater.h"
#include "src/save/PlayerDataAsset.h"
#include "src/save/UserFileData.h"
#include "src/screens/LevelMapData.h"

namespace {

using devtoolstest::ScriptedCheaterGui;
using ZemraGame::DifferenceCheater;
using ZemraGame::GameManager;

// Drives the panel of a real game at level 1 through a scripted interface, which presses, types
// and drags on request and records what was drawn. No window or ImGui context is involved.
class DifferenceCheaterTest : public gameplaytest::GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        ZemraGame::UserFileData::ResetInstance();  // the store of this test's data folder
        StartLevel(1);
        // A fatal assertion inside StartLevel leaves only that function, so the failure has to be
        // looked up here before the game is used.
        if (HasFatalFailure()) return;
        gm_ = GameManager::Instance();
        ASSERT_NE(gm_, nullptr);
    }
    void TearDown() override {
        // The log switch is global and one test turns it off. Restoring it here covers a test that
        // stops halfway too, so later tests still get their log lines.
        engine::Log::SetEnabled(true);
        GameplayFixture::TearDown();
    }

    // Goes the game's own way: the first call creates the panel, later calls return the same one
    // with its rows rebuilt. The panel is a component of the manager's object, so the pointer is
    // not the caller's to delete.
    DifferenceCheater* Panel() {
        gm_->ShowCheatPanel();
        return gm_->cheater;
    }
    // One interface pass; every scope it opened is closed again.
    void Pass(DifferenceCheater& panel) {
        gui_.StartPass();
        panel.Draw(gui_);
        EXPECT_EQ(gui_.openScopes, 0) << "a window or scroll view left open";
        EXPECT_EQ(gui_.openGroups, 0) << "a row group left open";
    }
    // Presses a button of the current page as a player would; fails when it is not drawn.
    void Press(DifferenceCheater& panel, const std::string& label) {
        // The scripted interface clears `press` once it draws a button with this label. A value
        // still there after the pass means the button was not on the page.
        gui_.press = label;
        Pass(panel);
        ASSERT_FALSE(gui_.press.has_value()) << "no button \"" << label << "\" on the page";
    }
    // Opens the panel on the page `page`.
    void Open(DifferenceCheater& panel, int page) {
        // A panel that is already open stays open, so this works from either state.
        if (!panel.isOpen) Press(panel, DifferenceCheater::kOpenButton);
        gui_.choosePage = page;
        // The first pass takes up the toolbar choice and the second draws the chosen page. With
        // one pass, the drawing record would still show the page before.
        Pass(panel);
        Pass(panel);
    }
    // Fetched anew on each call, so a check sees the record in use now and not one replaced since.
    static ZemraGame::PlayerDataAsset* Player() { return ZemraGame::LevelMapData::Player(); }

    // The bridge hands the device out as a shared pointer inside a variant. Keeping it in device_
    // makes the returned reference valid for the rest of the test. The cast is unchecked and
    // relies on kClassName naming this very class.
    engine::DesktopDeviceTool& Device() {
        auto cls = engine::NativeBridge::Instance().Bind(engine::DesktopDeviceTool::kClassName);
        device_ = std::get<std::shared_ptr<engine::NativeObject>>(cls.CallStatic("getInstance"));
        return static_cast<engine::DesktopDeviceTool&>(*device_);
    }

    GameManager* gm_ = nullptr;
    ScriptedCheaterGui gui_;
    std::shared_ptr<engine::NativeObject> device_;
};

TEST_F(DifferenceCheaterTest, ExistsOnlyOnceAskedForAndDrawsNothingHeadless) {
    auto& layer = engine::ImGuiLayer::Instance();
    // Other panels may be registered already, so the checks compare against this number and not
    // against zero.
    const size_t panelsBefore = layer.panelCount();
    EXPECT_EQ(gm_->gameObject()->GetComponent<DifferenceCheater>(), nullptr);
    EXPECT_EQ(gm_->cheater, nullptr);

    DifferenceCheater* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(gm_->gameObject()->GetComponent<DifferenceCheater>(), panel);
    EXPECT_EQ(layer.panelCount(), panelsBefore + 1);
    EXPECT_FALSE(panel->isOpen);
    EXPECT_EQ(panel->titleRect.height, 40.f);
    EXPECT_EQ(panel->drawEntity.size(), 3u);  // title, page toolbar, space
    EXPECT_EQ(panel->entityDic[DifferenceCheater::WindowType::Game].size(), 1u);
    // Rows and the spaces between them are separate entries: 12 rows and 12 spaces make 24.
    EXPECT_EQ(panel->entityDic[DifferenceCheater::WindowType::Tools].size(), 24u);  // 12 rows, each spaced

    // Asking again reuses the panel and rebuilds its rows instead of adding more.
    EXPECT_EQ(Panel(), panel);
    EXPECT_EQ(layer.panelCount(), panelsBefore + 1);
    // Still 24: rows appended to the old ones would make 48.
    EXPECT_EQ(panel->entityDic[DifferenceCheater::WindowType::Tools].size(), 24u);

    // Frames run with the panel registered, since a registered panel is what could tempt the layer
    // into creating a context.
    Frames(5);
    EXPECT_FALSE(layer.active()) << "a headless run must not create an ImGui context";

    // The layer must drop its entry along with the component. The frame in between gives the
    // removal time to take effect.
    gm_->gameObject()->RemoveComponent(panel);
    Frames(1);
    EXPECT_EQ(layer.panelCount(), panelsBefore);
}

TEST_F(DifferenceCheaterTest, OpensClosesAndKeepsWhereItWasDragged) {
    DifferenceCheater& panel = *Panel();
    Pass(panel);
    EXPECT_TRUE(gui_.Drew("window:"));
    EXPECT_TRUE(gui_.Drew("button:<b>Cheat</b>"));
    // Closed, the panel draws its small window and the open button but no title.
    EXPECT_FALSE(gui_.Drew("label:游戏作弊辅助工具"));
    EXPECT_EQ(gui_.style().fontSize, 40.f);
    EXPECT_EQ(gui_.style().fixedHeight, 80.f);

    Press(panel, "<b>Cheat</b>");
    EXPECT_TRUE(panel.isOpen);
    Pass(panel);
    EXPECT_TRUE(gui_.Drew("window:<b>Cheat Window</b>"));
    EXPECT_TRUE(gui_.Drew("button:CloseWinodw"));
    EXPECT_TRUE(gui_.Drew("label:游戏作弊辅助工具"));
    EXPECT_TRUE(gui_.Drew("toolbar:0"));
    EXPECT_TRUE(gui_.Drew("field:100"));
    for (const char* b : {"设置关卡进度", "设置金钱0", "设置金钱1000", "设置金钱10000"})
        EXPECT_TRUE(gui_.Drew(std::string("button:") + b)) << b;
    EXPECT_FALSE(gui_.Drew("button:清理数据"));

    // Dragging is reported through the rectangle the interface returns for the window, and the
    // panel has to store it as its own.
    const ZemraGame::CheaterRect dropped{300.f, 420.f, 900.f, 1500.f};
    gui_.dragTo = dropped;
    Pass(panel);
    EXPECT_EQ(panel.windowBound, dropped);
    Press(panel, "CloseWinodw");
    EXPECT_FALSE(panel.isOpen);
    // The small closed window has its own rectangle, which the drag of the large one must leave
    // alone.
    EXPECT_EQ(panel.minBound, (ZemraGame::CheaterRect{5.f, 200.f, 60.f, 30.f}));
    Press(panel, "<b>Cheat</b>");
    EXPECT_EQ(panel.windowBound, dropped);

    // The toolbar shows the other page, whose rows each have their own button.
    gui_.choosePage = 1;
    // This pass changes selectPanel while the old page is being drawn; the toolbar shows 1 from
    // the next pass on.
    Pass(panel);
    EXPECT_EQ(panel.selectPanel, 1);
    Pass(panel);
    EXPECT_TRUE(gui_.Drew("toolbar:1"));
    // The level field belongs to page 0, so its absence shows that the pages replace each other.
    EXPECT_FALSE(gui_.Drew("field:100"));
    for (const char* b : {"OpenCanvans", "CloseCanvans", "Open作弊按钮", "OpenDebug", "清理数据",
                          "Open插屏广告", "Close激励广告", "播放激励!", "播放插屏!", "展示横幅!", "关闭横幅!",
                          "打开满意度调查弹窗", "前往谷歌商店"})
        EXPECT_TRUE(gui_.Drew(std::string("button:") + b)) << b;
    // Only two heights are allowed: 80, the style's fixed height, and 60.
    for (float h : gui_.buttonHeights) {
        if (h != 80.f) {
            EXPECT_EQ(h, 60.f);
        }
    }
}

TEST_F(DifferenceCheaterTest, LevelFieldIsClampedAndGoldButtonsSetTheGold) {
    DifferenceCheater& panel = *Panel();
    Open(panel, 0);
    // Values are held between 0 and 10000000, and spaces around a number are accepted. Text that
    // is no number gives 0. So does 99999999999, which does not fit 32 bits: it counts as
    // unreadable and is not cut down to the upper limit.
    const std::vector<std::pair<std::string, int32_t>> cases = {
        {"-5", 0}, {"20000000", 10000000}, {"250", 250}, {" 42 ", 42}, {"10000000", 10000000}, {"junk", 0},
        {"", 0},   {"99999999999", 0}};
    for (const auto& [text, stored] : cases) {
        // No case expects 7, so a button that does nothing is caught, also in the cases that
        // expect 0.
        Player()->nowPlayLevel = 7;
        gui_.type = text;
        Press(panel, "设置关卡进度");
        EXPECT_EQ(Player()->nowPlayLevel, stored) << '"' << text << '"';
    }
    // The field keeps what was typed.
    Pass(panel);
    EXPECT_TRUE(gui_.Drew("field:99999999999"));

    // Zero comes last, after 10000, so it has to be written and cannot just be left over from the
    // start.
    for (const auto& [label, gold] : std::vector<std::pair<std::string, int32_t>>{
             {"设置金钱1000", 1000}, {"设置金钱10000", 10000}, {"设置金钱0", 0}}) {
        Press(panel, label);
        EXPECT_EQ(Player()->goldCount, gold) << label;
    }
}

TEST_F(DifferenceCheaterTest, ToolSwitchesReachTheLogTheAdvertsAndTheLogPanel) {
    DifferenceCheater& panel = *Panel();
    Open(panel, 1);
    ZemraGame::SDKManager* sdk = gm_->GetSDKManager();
    ASSERT_NE(sdk, nullptr);

    // Label and flag run opposite ways: closing the adverts sets the "pass" flag, opening them
    // clears it.
    Press(panel, "Close插屏广告");
    EXPECT_TRUE(sdk->isPassInterstitialAd);
    Press(panel, "Open插屏广告");
    EXPECT_FALSE(sdk->isPassInterstitialAd);
    Press(panel, "Close激励广告");
    EXPECT_TRUE(sdk->isPassRewardAd);
    Press(panel, "Open激励广告");
    EXPECT_FALSE(sdk->isPassRewardAd);

    Press(panel, "Open作弊按钮");
    EXPECT_TRUE(panel.isShowCheatObj);
    Press(panel, "Close作弊按钮");
    EXPECT_FALSE(panel.isShowCheatObj);

    Press(panel, "OpenCanvans");
    // Fatal because the next line uses the object. Closing only deactivates it, so the pointer can
    // still be read after the second press.
    ASSERT_NE(gm_->obj_DebugLog, nullptr);
    EXPECT_TRUE(gm_->obj_DebugLog->activeSelf());
    Press(panel, "CloseCanvans");
    EXPECT_FALSE(gm_->obj_DebugLog->activeSelf());

    // What the log writes out (its receivers), not what a test tap sees.
    std::vector<std::string> written;
    // The line arrives as a view, so it is copied into a string. The sink refers to the local
    // `written` and must be removed before the test returns.
    const int sink =
        engine::Log::AddSink([&](engine::LogLevel, std::string_view line) { written.emplace_back(line); });
    Press(panel, "CloseDebug");
    EXPECT_FALSE(engine::Log::Enabled());
    // Written between the two presses, so it must reach no sink; the line after OpenDebug shows
    // that the same sink does work.
    engine::Log::Debug("while off");
    Press(panel, "OpenDebug");
    EXPECT_TRUE(engine::Log::Enabled());
    engine::Log::Debug("while on");
    engine::Log::RemoveSink(sink);
    // Entries are compared whole, so this also needs the sinks to receive the bare message.
    EXPECT_EQ(std::count(written.begin(), written.end(), "while off"), 0);
    EXPECT_EQ(std::count(written.begin(), written.end(), "while on"), 1);
}

TEST_F(DifferenceCheaterTest, AdvertButtonsGoThroughTheGameManager) {
    DifferenceCheater& panel = *Panel();
    Open(panel, 1);
    ZemraGame::SDKManager* sdk = gm_->GetSDKManager();
    ASSERT_NE(sdk, nullptr);

    Press(panel, "展示横幅!");
    EXPECT_TRUE(sdk->bannerShown());
    Press(panel, "关闭横幅!");
    EXPECT_FALSE(sdk->bannerShown());

    // With rewarded videos switched off a request is granted at once, as everywhere in the game.
    engine::LogCapture log;
    Press(panel, "Close激励广告");
    // Read before the press, so the branch below judges by the state the request met.
    const bool available = sdk->GetRewardAdIsAvailable();
    Press(panel, "播放激励!");
    // The outcome is looked for only after two frames, so it need not arrive within the press
    // itself.
    Frames(2);
    if (available) {
        EXPECT_EQ(log.Count("developer panel: rewarded video finished"), 1);
    } else {
        // No video loaded: the game's not-ready window takes the request.
        auto* ui = ZemraGame::UIManager::Instance();
        ASSERT_NE(ui, nullptr);
        ASSERT_NE(ui->Created("AdNotReadyWindow"), nullptr);
        EXPECT_TRUE(ui->Created("AdNotReadyWindow")->IsOpen());
        // Closed again so that it is not in the way of the interstitial part below.
        ui->Created("AdNotReadyWindow")->CloseWindowMute();
    }

    // With interstitials switched off the request must still report back exactly once, so callers
    // waiting for it are not left hanging.
    Press(panel, "Close插屏广告");
    Press(panel, "播放插屏!");
    Frames(2);
    EXPECT_EQ(log.Count("developer panel: interstitial"), 1);
}

TEST_F(DifferenceCheaterTest, SpecialScreensOpenTheSurveyAndAskForTheStorePage) {
    DifferenceCheater& panel = *Panel();
    Open(panel, 1);
    // Starts listening before the press, because the report is sent as the survey opens.
    devtoolstest::ReportLog reports;
    Press(panel, "打开满意度调查弹窗");
    auto* ui = ZemraGame::UIManager::Instance();
    ZemraGame::WindowBase* survey = ui->Created("EvaluateGameWindow");
    ASSERT_NE(survey, nullptr);
    EXPECT_TRUE(survey->IsOpen());
    const auto shown = reports.Reports("judge/window/show");
    ASSERT_EQ(shown.size(), 1u);
    // The arguments are compared as a whole object: an additional field would fail the test as
    // much as a wrong value.
    EXPECT_EQ(shown[0].args, (nlohmann::json{{"level_account", -1}}));
    survey->CloseWindowMute();

    engine::DesktopDeviceTool& device = Device();
    // The device object is shared and may hold earlier requests, so the test looks for exactly one
    // more.
    const size_t before = device.openRequests().size();
    Press(panel, "前往谷歌商店");
    ASSERT_EQ(device.openRequests().size(), before + 1);
    EXPECT_EQ(device.openRequests().back(), "market://details?id=com.ZemraGame.ZududaRirazev");
    // The page was asked for but not opened: a test run must not launch anything on the machine it
    // runs on.
    EXPECT_EQ(device.openedCount(), 0);
}

TEST_F(DifferenceCheaterTest, WipingTheSaveDataLeavesFreshProgressAndQuits) {
    DifferenceCheater& panel = *Panel();
    Open(panel, 0);
    gui_.type = "55";
    Press(panel, "设置关卡进度");
    Press(panel, "设置金钱10000");
    // Saved first so that the store, and not just memory, holds the old values when the wipe
    // comes.
    ASSERT_TRUE(gm_->GetDataManager()->Save());
    // Without this proof that 10000 was stored, finding fresh data later would say nothing about
    // the wipe.
    ASSERT_NE(gm_->GetDataManager()->GetAllDataJson().find("10000"), std::string::npos);

    gui_.choosePage = 1;
    Pass(panel);
    // Rules out an earlier request, so the quit seen below comes from the wipe button.
    EXPECT_FALSE(engine::FrameLoop::Instance().quitRequested());
    Press(panel, "清理数据");
    EXPECT_TRUE(engine::FrameLoop::Instance().quitRequested());
    // The quit notice saves again: what it saves is the fresh record.
    engine::SceneManager::Instance().BroadcastApplicationQuit();
    auto* saved = gm_->GetDataManager()->GetSaveDataAsset<ZemraGame::PlayerDataAsset>();
    // A default-made record is the yardstick, so the test follows the defaults if they change.
    const ZemraGame::PlayerDataAsset fresh;
    EXPECT_EQ(saved->nowPlayLevel, fresh.nowPlayLevel);
    EXPECT_EQ(saved->goldCount, fresh.goldCount);
    gm_->GetDataManager()->Init();  // read back from the store
    // Fetched again after Init and not read through `saved`, which may point at the record from
    // before.
    EXPECT_EQ(gm_->GetDataManager()->GetSaveDataAsset<ZemraGame::PlayerDataAsset>()->goldCount,
              fresh.goldCount);
}

// A row that fails ends the pass's rows, is logged, and leaves the window properly closed.
class FailingRow : public ZemraGame::ICheaterEntity {
public:
    // Throws with a horizontal group still open, the worst point for the panel's clean-up.
    void Draw(ZemraGame::CheaterGui& gui) override {
        gui.BeginHorizontal();
        gui.Button("before failure", 60.f);
        throw std::runtime_error("row broke");
    }
};

TEST_F(DifferenceCheaterTest, AFailingRowIsLoggedAndTheRestOfThePassSkipped) {
    DifferenceCheater& panel = *Panel();
    Open(panel, 1);
    auto& tools = panel.entityDic[DifferenceCheater::WindowType::Tools];
    // Entries alternate between row and space, so index 2 is right after the first row and its
    // space. One real row is drawn before the failure and the others come after it.
    tools.insert(tools.begin() + 2, std::make_unique<FailingRow>());
    engine::LogCapture log;
    // The pass is written out here because Pass() also expects no open row group, and the failing
    // row leaves its group open.
    gui_.StartPass();
    panel.Draw(gui_);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "row broke"), 1);
    // The first row and the failing row's own button were drawn, while the last row was not: the
    // error ends the rows of this pass, not just the one row.
    EXPECT_TRUE(gui_.Drew("button:OpenCanvans"));
    EXPECT_TRUE(gui_.Drew("button:before failure"));
    EXPECT_FALSE(gui_.Drew("button:前往谷歌商店"));
    EXPECT_EQ(gui_.openScopes, 0) << "the window and its scroll view must still be closed";
}

}  // namespace

namespace {

// A bare engine without the level start of the fixture above, so there is no GameManager.
class CheaterActionsTest : public testsupport::EngineFixture {};

// Without a running game every row's action is a no-op that says so, and the level field still
// converts and clamps.
TEST_F(CheaterActionsTest, DoNothingWithoutAGame) {
    using ZemraGame::CheaterActions;
    // The premise of the whole test: with a game left running, the wipe below would clear real
    // save data and ask to quit.
    ASSERT_EQ(GameManager::Instance(), nullptr);
    // Each action answers false when it finds no game to act on.
    EXPECT_FALSE(CheaterActions::SetLevel(5));
    EXPECT_FALSE(CheaterActions::SetGold(5));
    EXPECT_FALSE(CheaterActions::SetLogCanvas(true));
    EXPECT_FALSE(CheaterActions::WipeSaveData());
    // The wipe normally ends in a quit request, so a refused wipe must not send one.
    EXPECT_FALSE(engine::FrameLoop::Instance().quitRequested());
    EXPECT_FALSE(CheaterActions::SetInterstitials(false));
    EXPECT_FALSE(CheaterActions::SetRewarded(false));
    EXPECT_FALSE(CheaterActions::PlayRewarded());
    EXPECT_FALSE(CheaterActions::PlayInterstitial());
    EXPECT_FALSE(CheaterActions::ShowBanner());
    EXPECT_FALSE(CheaterActions::HideBanner());
    EXPECT_FALSE(CheaterActions::OpenSurvey());
    EXPECT_FALSE(CheaterActions::OpenStorePage());
    // LevelFromField is a plain conversion and keeps its limits with no game: below 0 gives 0,
    // above 10000000 gives 10000000.
    EXPECT_EQ(CheaterActions::LevelFromField("-5"), 0);
    EXPECT_EQ(CheaterActions::LevelFromField("20000000"), 10000000);

    // The panel itself still draws and its buttons are harmless.
    DifferenceCheater panel;
    // There is no manager to call ShowCheatPanel on, so the test builds the rows itself.
    panel.Register();
    ScriptedCheaterGui gui;
    // The first Draw uses up this press and opens the panel, the second takes the page choice, and
    // the loop then finds page 1 drawn.
    gui.press = DifferenceCheater::kOpenButton;
    panel.Draw(gui);
    gui.choosePage = 1;
    panel.Draw(gui);
    for (const char* label : {"播放激励!", "播放插屏!", "展示横幅!", "清理数据", "前往谷歌商店"}) {
        // Set before StartPass, which keeps a waiting press.
        gui.press = label;
        gui.StartPass();
        panel.Draw(gui);
        // A cleared press proves that the button was drawn and pressed, so its action did run
        // without a game.
        EXPECT_FALSE(gui.press.has_value()) << label;
    }
    // After all these passes each window and scroll view opened has been closed again.
    EXPECT_EQ(gui.openScopes, 0);
}

}  // namespace
