/*
 * Builds a game screen in a fresh engine for each test and offers helpers to start a level on it.
 * SetUp registers the components, resets the shared engine systems, loads the scene by running
 * frames, then points the game and its tool controller at the fixture's player record. A test next
 * calls Open with a level such as StripedLevel makes, and FramesUntilPlayable before it acts on
 * the board. The engine systems are singletons, so TearDown resets them again for the next test.
 */
#pragma once
// The shipped scene "Game" loaded as the game loads it (window manager, pools, window templates),
// with the game screen requested through the window manager and a player record of its own.
#include <filesystem>
#include <string>

#include "engine/content/ContentSystem.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/DesignCanvas.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/GraphicComponents.h"
#include "engine/ui/InputComponents.h"
#include "src/board/BubbleUtils.h"
#include "src/content/AssetLoader.h"
#include "src/save/PlayerDataAsset.h"
#include "src/screens/GameHud.h"
#include "src/screens/GameScreen.h"
#include "src/screens/ScreensComponents.h"
#include "src/screens/ToolControllerUI.h"
#include "src/shooting/ShooterController.h"
#include "src/ui/UIManager.h"
#include "support/EngineFixture.h"

#include "engine/anim/AnimComponents.h"

namespace screenstest {

using ZemraGame::Games::BubbleBaseType;
using ZemraGame::Games::BubbleLevelCFG;

// A level whose first `rows` rows are full, in stripes of the six colours.
inline BubbleLevelCFG StripedLevel(int rows, int shots, bool hard = false) {
    BubbleLevelCFG cfg;
    cfg.levelID = 501;
    cfg.isHard = hard;
    // Allots 44 entries per row plus two spare rows, all 0: nine rows give 44 * 11 = 484. Only
    // each bubble's start index is written below; the other entries stay 0.
    cfg.bubbleData.assign(static_cast<size_t>(44 * (rows + 2)), 0);
    // Even rows hold 11 bubbles and odd rows 10. Colours run from 1 to 6 in pairs of columns,
    // shifted by one per row: row 0 reads 1, 1, 2, 2 and so on to 6 in column 10, and row 1 begins
    // with 2.
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < (row % 2 == 0 ? 11 : 10); ++column)
            cfg.bubbleData[static_cast<size_t>(ZemraGame::Games::BubbleUtils::GetBubbleStartIndex(
                row, column))] = 1 + (column / 2 + row) % 6;
    cfg.targetScore = {1000, 2000, 3000};
    cfg.setlevelShootCount = shots;
    cfg.setShootBubbleTypeID = {1, 2};
    return cfg;
}

class GameScreenFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // One design unit is 0.01 world units, so design y 1660 lies at world y 16.6. Set before
        // the scene loads, so that everything is placed at this scale.
        engine::DesignSpace::SetWorldPerDesign(0.01f);
        engine::RegisterGraphicComponents();
        engine::RegisterInputComponents();
        engine::RegisterAnimComponents();
        ZemraGame::RegisterScreensComponents();
        ZemraGame::AssetLoader::ClearCache();
        engine::PhysicsWorld::Instance().Reset();
        engine::PhysicsWorld::Instance().AttachToFrameLoop();
        engine::TweenManager::Instance().KillAll();
        engine::TweenManager::Instance().AttachToFrameLoop();
        engine::SpriteLibrary::Instance().AddSearchFolder(std::filesystem::path(ZR_ASSETS_DIR) / "sprites");
        auto& cs = engine::ContentSystem::Instance();
        cs.Reset();
        cs.SetRoot(ZR_ASSETS_DIR);
        cs.AttachToFrameLoop();
        auto init = cs.InitializeAsync();
        auto load = cs.LoadSceneAsync("Game", engine::LoadSceneMode::Single, true);
        // Loading advances with the frames, so they have to be run here. After 30 the loop gives
        // up and the check below reports the failure.
        for (int i = 0; i < 30 && !load.IsDone(); ++i)
            Frames(1);
        ASSERT_TRUE(load.Succeeded()) << load.Error();
        ui = ZemraGame::UIManager::Instance();
        ASSERT_NE(ui, nullptr);
        screen = dynamic_cast<ZemraGame::GameScreen*>(ui->GetGameScreen());
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(screen->bubbleGame, nullptr);
        hud = screen->uiGroup;
        ASSERT_NE(hud, nullptr);
        // The game keeps a pointer to the fixture's member, so a test can change player, for
        // instance nowPlayLevel, and the game sees it.
        screen->bubbleGame->playerData = &player;
        if (hud->shooterUI != nullptr) {
            // The tool controller has its own link to a player and must be given the same record,
            // or tools and board would work on different ones.
            if (auto* tools = dynamic_cast<ZemraGame::ToolControllerUI*>(hud->shooterUI->toolController))
                tools->UsePlayer(&player);
        }
    }
    void TearDown() override {
        ZemraGame::AssetLoader::ClearCache();
        engine::TweenManager::Instance().KillAll();
        EngineFixture::TearDown();
        engine::ContentSystem::Instance().Reset();
        engine::PhysicsWorld::Instance().Reset();
        // The scale is global, so it goes back to 1 for tests that do not use this fixture.
        engine::DesignSpace::SetWorldPerDesign(1.f);
    }

    void Open(const BubbleLevelCFG& cfg, int32_t level) { screen->OpenWindow({cfg, level}); }
    // Frames until the board has slid in and input is open; -1 when it never opens.
    int FramesUntilPlayable(int limit = 240) {
        // Counts from 1, so the result is the number of frames run, including the one that opened
        // input. The default limit is four seconds at 60 frames a second.
        for (int i = 1; i <= limit; ++i) {
            Frames(1);
            if (screen->bubbleGame->IsCanShoot()) return i;
        }
        return -1;
    }
    // In design units: a settled board reads 0 with nine rows and 252 with twelve.
    float BoardY() const { return screen->rect_BubbleContainer->localPosition().y; }

    ZemraGame::UIManager* ui = nullptr;
    ZemraGame::GameScreen* screen = nullptr;
    ZemraGame::GameHud* hud = nullptr;
    ZemraGame::PlayerDataAsset player;
};

}  // namespace screenstest
