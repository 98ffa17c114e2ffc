// The shipped scene "Game" and every window template the game asks for, loaded as the game does.
#include <gtest/gtest.h>

#include "engine/anim/AnimComponents.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Scene.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/GraphicComponents.h"
#include "engine/ui/InputComponents.h"
#include "engine/ui/UIDrawer.h"
#include "src/app/AppComponents.h"
#include "src/app/GameManager.h"
#include "src/config/ConfigComponents.h"
#include "src/content/AssetLoader.h"
#include "src/screens/ScreensComponents.h"
#include "src/ui/UIComponents.h"
#include "src/ui/UIManager.h"
#include "support/EngineFixture.h"

namespace {

// Loads the real assets folder through the real content system. The systems it uses are singletons
// that outlive a test, so SetUp and TearDown both clear them, and the tests can run in any order.
class ShippedWindowsTest : public testsupport::EngineFixture {
protected:
    // The base fixture comes first, then the component types, then the content system. Types have
    // to be registered before a scene or template made of them is loaded, which happens in the
    // tests themselves.
    void SetUp() override {
        EngineFixture::SetUp();
        engine::RegisterGraphicComponents();
        engine::RegisterInputComponents();
        ZemraGame::RegisterUIComponents();
        // The game screen's template is made of the animation, shooting and screen components.
        engine::RegisterAnimComponents();
        ZemraGame::RegisterScreensComponents();
        ZemraGame::AssetLoader::ClearCache();
        auto& cs = engine::ContentSystem::Instance();
        // Reset comes before SetRoot and AttachToFrameLoop, so that the root and the frame hook
        // set here are the ones in force.
        cs.Reset();
        cs.SetRoot(ZR_ASSETS_DIR);
        cs.AttachToFrameLoop();
        engine::TweenManager::Instance().KillAll();
        // Loads and tweens advance with the frame loop, so without these two hooks calling Frames
        // would not move them on.
        engine::TweenManager::Instance().AttachToFrameLoop();
        engine::SpriteLibrary::Instance().AddSearchFolder(std::filesystem::path(ZR_ASSETS_DIR) / "sprites");
    }
    // Cached assets, content and tweens are dropped while the engine is still up; the base fixture
    // goes last.
    void TearDown() override {
        ZemraGame::AssetLoader::ClearCache();
        engine::ContentSystem::Instance().Reset();
        engine::TweenManager::Instance().KillAll();
        EngineFixture::TearDown();
    }
};

TEST_F(ShippedWindowsTest, GameSceneHasTheWindowManagerAndEveryWindowTemplateResolves) {
    auto& cs = engine::ContentSystem::Instance();
    // Both operations are started before a single frame has run, and the frames below carry them
    // together.
    auto init = cs.InitializeAsync();
    auto load = cs.LoadSceneAsync("Game", engine::LoadSceneMode::Single, true);
    // At most 20 frames: a load that hangs ends in the failing ASSERT below instead of an endless
    // loop.
    for (int i = 0; i < 20 && !load.IsDone(); ++i)
        Frames(1);
    ASSERT_TRUE(init.Succeeded()) << init.Error();
    ASSERT_TRUE(load.Succeeded()) << load.Error();
    auto* ui = ZemraGame::UIManager::Instance();
    ASSERT_NE(ui, nullptr);
    for (auto* layer : ui->windowLayers)
        EXPECT_NE(layer, nullptr);
    ASSERT_NE(ui->shakeEffect, nullptr);

    // The path list comes from the manager, and the chain below maps each path to its getter. A
    // window added to WindowPaths needs a branch here too; without one, w stays null and the
    // ASSERT fails with the path in the trace.
    for (const auto& path : ZemraGame::UIManager::WindowPaths()) {
        SCOPED_TRACE(path);
        auto* catalogued = cs.catalog().Find(path);
        ASSERT_NE(catalogued, nullptr);
        ZemraGame::WindowBase* w = nullptr;
        // Through the request operation of its kind, as callers do.
        if (path == "GameScreen")
            w = ui->GetGameScreen();
        else if (path == "BubbleWinGameWindow")
            w = ui->GetBubbleWinGameWindow();
        else if (path == "BubbleFailGameWindow")
            w = ui->GetBubbleFailGameWindow();
        else if (path == "NoStepRequireWindow")
            w = ui->GetNoStepRequireWindow();
        else if (path == "BubbleToolPurchaseWindow")
            w = ui->GetBubbleToolPurchaseWindow();
        else if (path == "BubbleFreeGoldWindow")
            w = ui->GetBubbleFreeGoldWindow();
        else if (path == "BubbleSelectLevelWindow")
            w = ui->GetBubbleSelectLevelWindow();
        else if (path == "BubbleLevelChooseInfoWindow")
            w = ui->GetBubbleLevelChooseInfoWindow();
        else if (path == "BubbleSettingWindow")
            w = ui->GetBubbleSettingWindow();
        else if (path == "BubbleLevelChooseSettingWindow")
            w = ui->GetBubbleLevelChooseSettingWindow();
        else if (path == "NewBubbleIntroduceWindow")
            w = ui->GetNewBubbleIntroduceWindow();
        else if (path == "AdNotReadyWindow")
            w = ui->GetAdNotReadyWindow();
        else if (path == "EvaluateGameWindow")
            w = ui->GetEvaluateGameWindow();
        ASSERT_NE(w, nullptr);
        EXPECT_NE(w->_mainObj, nullptr);
        EXPECT_FALSE(w->IsOpen());  // templates start closed
        // Closing a window that is already closed must leave it closed.
        w->CloseWindowMute();
        EXPECT_FALSE(w->IsOpen());
    }

    // An open window draws its panel over the dimmed screen (the map's settings need no parameters).
    ui->GetBubbleLevelChooseSettingWindow()->OpenWindow({});
    Frames(40);  // past the start-up flash
    engine::SoftwareRenderer renderer;
    engine::UIDrawer drawer;
    // The picture goes to the temp folder, and the pixels stay readable in the renderer, so the
    // file need not be read back.
    ASSERT_TRUE(drawer.RenderFrame(renderer, std::filesystem::temp_directory_path() / "zr_window.png"));
    const auto& px = renderer.pixels();
    const auto centre = px.At(540, 960), corner = px.At(20, 20);
    // Colours are compared by the sum of their three channels. A corner sum under 60 means less
    // than 20 per channel on average, nearly black, while the centre must differ from it.
    EXPECT_NE(centre.r + centre.g + centre.b, corner.r + corner.g + corner.b);  // panel over the mask
    EXPECT_LT(corner.r + corner.g + corner.b, 60);                              // dimmed around it
}

// Only this test needs the config and app components, so it registers them itself, before the Boot
// scene that uses them is loaded.
TEST_F(ShippedWindowsTest, BootSceneHoldsTheGameManagerWithItsServicesAndTheProgressBar) {
    ZemraGame::RegisterConfigComponents();
    ZemraGame::RegisterAppComponents();
    const auto data = std::filesystem::temp_directory_path() / "zr_boot_scene_data";
    // Set before the load, because the managers come to life with the scene and should find the
    // temporary folder instead of the player's own data.
    engine::DataFolder::SetOverride(data);
    auto load = engine::ContentSystem::Instance().LoadSceneAsync("Boot", engine::LoadSceneMode::Single, true);
    for (int i = 0; i < 20 && !load.IsDone(); ++i)
        Frames(1);
    ASSERT_TRUE(load.Succeeded()) << load.Error();
    auto* gm = ZemraGame::GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    EXPECT_NE(gm->GetDataManager(), nullptr);
    EXPECT_NE(gm->GetCFGManager(), nullptr);
    // The manager must have moved to the persistent scene, where loading another scene in Single
    // mode does not remove it. The progress bar checked next stays behind in the active scene.
    EXPECT_EQ(gm->gameObject()->scene(), &engine::SceneManager::Instance().persistentScene());
    EXPECT_NE(engine::SceneManager::Instance().activeScene().Find("img_Progress"), nullptr);
    // The order matters: the scenes go first, while the override still stands, so that nothing
    // they write on the way out lands in the real folder. The temporary folder is deleted last,
    // once nobody uses it.
    engine::SceneManager::Instance().Reset();
    engine::DataFolder::Reset();
    std::filesystem::remove_all(data);
}

}  // namespace
