// The start-up sequence in-process and headless: the boot screen's bar and scene switch, the
// level and music the game scene starts with, the interstitial after a long absence, and the
// back key on the game screen and its windows.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputEvent.h"
#include "engine/ui/KeyNames.h"
#include "src/app/App.h"
#include "src/app/GameManager.h"
#include "src/app/GameScene.h"
#include "src/app/GameStart.h"
#include "src/config/SmallGameCFGDataAsset.h"
#include "src/save/UserFileData.h"
#include "src/screens/GameScreen.h"
#include "src/shooting/BubbleGame.h"
#include "src/ui/UIManager.h"
#include "support/EngineFixture.h"
#include "support/HeadlessGame.h"

namespace {

namespace fs = std::filesystem;
using ZemraGame::GameManager;
using ZemraGame::UIManager;

// Gives each test its own temporary data folder and a headless engine on the shipped assets. The
// helpers build on one another: Boot starts the game and runs frames until the game screen is
// open, BootToPlay goes on until a shot is possible, and both poll through WaitUntil. Tests that
// watch the start-up itself call GameStart::Run directly instead.
class BootTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // mkdtemp overwrites the six X's in place, so it gets the writable buffer of tmpl, and
        // dir_ is built from the finished name.
        std::string tmpl = (fs::temp_directory_path() / "zr-boot-XXXXXX").string();
        dir_ = fs::path(mkdtemp(tmpl.data()));
        testsupport::StartHeadlessEngine(ZR_ASSETS_DIR, dir_ / "data");
        // The save store outlives a test; it must read this test's folder.
        ZemraGame::UserFileData::ResetInstance();
    }
    void TearDown() override {
        // The engine stops while the data folder is still there; the folder goes last. With an
        // error_code, remove_all reports a failed delete without throwing out of TearDown.
        testsupport::StopHeadlessEngine();
        ZemraGame::UserFileData::ResetInstance();
        EngineFixture::TearDown();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // The first component of type T in any loaded scene, or null.
    template <class T>
    static T* Find() {
        // The persistent scene is added at the end of the list, so a match in a loaded scene is
        // returned before one that lives there.
        auto& sm = engine::SceneManager::Instance();
        std::vector<engine::Scene*> scenes = sm.loadedScenes();
        scenes.push_back(&sm.persistentScene());
        for (engine::Scene* s : scenes)
            for (const auto& root : s->roots())
                if (T* c = root->GetComponentInChildren<T>(true)) return c;
        return nullptr;
    }

    // Null as long as there is no UIManager or it has not created the screen, so waiting code
    // tests the pointer before it asks IsOpen.
    static ZemraGame::GameScreen* Screen() {
        UIManager* ui = UIManager::Instance();
        return ui ? dynamic_cast<ZemraGame::GameScreen*>(ui->Created("GameScreen")) : nullptr;
    }

    // Tests the condition before each frame and once more after the last one. With a limit of 600
    // at most 600 frames run, and a condition met by the 600th still counts; one that already
    // holds costs no frame.
    template <class F>
    bool WaitUntil(F done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    // Returns void because gtest's ASSERT macros work only in functions that return nothing.
    void Boot() {
        std::string error;
        ASSERT_TRUE(ZemraGame::GameStart::Run(std::nullopt, error)) << error;
        ASSERT_TRUE(WaitUntil([] { return Screen() != nullptr && Screen()->IsOpen(); }, 600))
            << "the game screen never opened";
    }
    void BootToPlay() {
        Boot();
        // The pointer is tested first, so polling can begin before the screen has its bubbleGame.
        ASSERT_TRUE(WaitUntil([] { return Screen()->bubbleGame && Screen()->bubbleGame->IsCanShoot(); }, 600))
            << "the level never became playable";
    }

    // The press only sits in the queue until a frame runs, so one frame follows at once. What the
    // key does over several frames, such as closing a window, still has to be waited for by the
    // caller.
    static void Key(const std::string& name) {
        engine::EventSystem::Instance().queue().Push(engine::InputEvent::KeyPress(name));
        Frames(1);
    }

    fs::path dir_;
};

TEST_F(BootTest, AFreshStartBootsIntoLevelOneWithMusic) {
    // Capturing begins before Run, so that lines logged during the start itself are counted below.
    engine::LogCapture log;
    std::string error;
    ASSERT_TRUE(ZemraGame::GameStart::Run(std::nullopt, error)) << error;
    // The first frame belongs to the boot screen: the game scene is still loading.
    ASSERT_NE(Find<ZemraGame::App>(), nullptr);
    // No UIManager yet means the game scene has not woken; the next test uses the same sign to
    // find the frame of the switch.
    EXPECT_EQ(UIManager::Instance(), nullptr);
    ASSERT_TRUE(WaitUntil([] { return Screen() != nullptr && Screen()->IsOpen(); }, 600));

    EXPECT_EQ(Screen()->nowRealID, 1);
    EXPECT_EQ(Find<ZemraGame::App>(), nullptr) << "the boot screen went away with its scene";
    GameManager* gm = GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    ASSERT_NE(gm->GetCFG<ZemraGame::SmallGameCFGDataAsset>(), nullptr) << "the configuration was handed over";
    ASSERT_NE(gm->audioMgr, nullptr);
    ASSERT_NE(gm->audioMgr->bgmAudioSource, nullptr);
    ASSERT_TRUE(WaitUntil([gm] { return gm->audioMgr->bgmAudioSource->isPlaying(); }, 60)) << "no music";
    EXPECT_EQ(log.Count("准备资源模块成功！!"), 1);
    EXPECT_EQ(log.Count("初始化数据!"), 1);
    EXPECT_EQ(log.Count("LoadResSource/content/right"), 1);
    EXPECT_EQ(log.Count("初始化资源数据模块出错"), 0);
    // A second activation would come some frames later, so sixty more frames pass before its log
    // line is counted.
    Frames(60);
    EXPECT_EQ(log.Count("场景加载结束！"), 1) << "the scene was activated more than once";
}

// Runs one frame at a time and notes when each stage is first seen at the end of a frame. The
// three must come strictly in order: load complete, load taken as finished by the boot screen,
// scene switched. If the load completes on frame 40, the earliest passing run handles it on 41 and
// switches on 42.
TEST_F(BootTest, TheGameSceneWakesOnlyAfterTheLoadIsCompleteAndTheBarIsFull) {
    std::string error;
    ASSERT_TRUE(ZemraGame::GameStart::Run(std::nullopt, error)) << error;
    // -1 stands for "not seen yet" in all three frame numbers; frames count from 1, so the checks
    // for greater than 0 catch a stage that never came.
    long fullFrame = -1;     // first frame that ended with the load at 1.0
    float lastFill = 0.f;    // the bar at the end of the last frame of the boot screen
    long handledFrame = -1;  // the boot screen took the load as finished
    long switchFrame = -1;
    for (long frame = 1; frame <= 600 && switchFrame < 0; ++frame) {
        Frames(1);
        // This check has to come before the App lookup, because the boot screen goes away with its
        // scene. Leaving here also keeps lastFill at the value of the last frame that still had a
        // bar.
        if (UIManager::Instance() != nullptr) {
            switchFrame = frame;
            break;
        }
        ZemraGame::App* app = Find<ZemraGame::App>();
        ASSERT_NE(app, nullptr);
        ASSERT_NE(app->img_Progress, nullptr);
        lastFill = app->img_Progress->fillAmount;
        if (fullFrame < 0 && app->_sceneLoadHandle.PercentComplete() >= 1.f) fullFrame = frame;
        if (handledFrame < 0 && app->isLoadEnd) handledFrame = frame;
    }
    ASSERT_GT(fullFrame, 0) << "the load never completed";
    ASSERT_GT(switchFrame, 0) << "the scene was never activated";
    EXPECT_GT(handledFrame, fullFrame) << "taken as finished on the frame its progress last rose";
    EXPECT_GT(switchFrame, handledFrame) << "activated before the bar filled up";
    EXPECT_FLOAT_EQ(lastFill, 1.f) << "activated before the bar was full";
}

TEST_F(BootTest, ThePlayersCurrentLevelOpensRatherThanLevelOne) {
    // The save is read when the game manager wakes, so the first scene is loaded by hand here.
    std::string error;
    ASSERT_TRUE(ZemraGame::GameStart::Run(std::nullopt, error)) << error;
    // Set after Run but before another frame passes, so the game screen, which opens only during
    // the wait below, finds level 4 as the current one.
    GameManager::Instance()->GetDataManager()->GetSaveDataAsset<ZemraGame::PlayerDataAsset>()->nowPlayLevel =
        4;
    ASSERT_TRUE(WaitUntil([] { return Screen() != nullptr && Screen()->IsOpen(); }, 600));
    EXPECT_EQ(Screen()->nowRealID, 4);
}

TEST_F(BootTest, AReturnAfterMoreThanThirtySecondsAsksForTheBackStageInterstitial) {
    Boot();
    ZemraGame::GameScene* starter = Find<ZemraGame::GameScene>();
    ASSERT_NE(starter, nullptr);
    int64_t now = 1'700'000'000;
    // The clock reads the local variable by reference, so adding to now moves the game's time
    // without any real waiting.
    starter->SetClock([&now] { return now; });
    auto& sm = engine::SceneManager::Instance();

    // The limit is strict: 30 seconds away does not ask, 31 does.
    struct Case {
        int64_t away;
        bool asks;
    } cases[] = {{31, true}, {29, false}, {30, false}, {3600, true}};
    for (const Case& c : cases) {
        engine::LogCapture log;
        sm.BroadcastApplicationPause(true);
        // The time is never set back between cases, as only the span from pause to resume counts.
        // The first case pauses at 1700000000 and resumes at 1700000031; the second pauses there
        // and resumes 29 seconds later.
        now += c.away;
        sm.BroadcastApplicationPause(false);
        EXPECT_EQ(log.Count("BackStage") > 0, c.asks) << c.away << " s away";
    }
}

TEST_F(BootTest, AResumeWithoutAPauseCountsFromZeroAndAsks) {
    Boot();
    ZemraGame::GameScene* starter = Find<ZemraGame::GameScene>();
    ASSERT_NE(starter, nullptr);
    // With no pause before it, the resume measures from zero: 100 - 0 is 100 seconds, above the
    // limit of 30.
    starter->SetClock([] { return int64_t{100}; });
    engine::LogCapture log;
    engine::SceneManager::Instance().BroadcastApplicationPause(false);
    EXPECT_GT(log.Count("BackStage"), 0);
}

// Goes through a stack of windows from the top down. Escape opens the settings when the game
// screen is on top, and otherwise closes only the topmost window, so two windows take two presses.
TEST_F(BootTest, EscapeOpensTheSettingsOnTheGameScreenAndClosesTheTopWindow) {
    BootToPlay();
    UIManager* ui = UIManager::Instance();
    EXPECT_EQ(ui->TopOpenWindow(), Screen());

    Key(std::string(engine::keys::kEscape));
    ZemraGame::WindowBase* settings = ui->Created("BubbleSettingWindow");
    ASSERT_NE(settings, nullptr) << "Escape on the game screen did not ask for the settings";
    EXPECT_TRUE(settings->IsOpen());
    EXPECT_EQ(ui->TopOpenWindow(), settings);

    // A second window above the settings: Escape takes the top one only.
    ZemraGame::WindowBase* notice = ui->GetAdNotReadyWindow();
    ASSERT_NE(notice, nullptr);
    // The callback does nothing, since only the window's place above the settings matters here.
    notice->OpenWindow({ZemraGame::SDKManager::AdCallback([](bool) {}), std::string("Test")});
    EXPECT_EQ(ui->TopOpenWindow(), notice);
    Key(std::string(engine::keys::kEscape));
    // Closing may take several frames, so it is polled for up to 120. The result is dropped
    // because the next line checks the same thing and reports it.
    WaitUntil([notice] { return !notice->IsOpen(); }, 120);
    EXPECT_FALSE(notice->IsOpen());
    EXPECT_TRUE(settings->IsOpen());

    Key(std::string(engine::keys::kEscape));
    WaitUntil([settings] { return !settings->IsOpen(); }, 120);
    EXPECT_FALSE(settings->IsOpen());
    EXPECT_TRUE(Screen()->IsOpen()) << "the game screen itself never closes on Escape";
    EXPECT_EQ(ui->TopOpenWindow(), Screen());
}

}  // namespace
