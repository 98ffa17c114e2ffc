/*
 * Builds a pool manager from a JSON layout and checks what each named pool holds afterwards. The
 * fixture registers the component types, points content and sprites at the asset folder and runs
 * frames until the content system is up, because the layout refers to its templates by name. The
 * test then takes one piece from a pool and checks that the references inside it lead into the
 * copy, not back to the template.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimComponents.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/PrefabBuilder.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/GraphicComponents.h"
#include "src/content/AssetLoader.h"
#include "src/shooting/Bubble.h"
#include "src/shooting/ShootingComponents.h"
#include "src/ui/PoolManager.h"
#include "support/EngineFixture.h"

namespace {

class PoolManagerTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::RegisterGraphicComponents();
        engine::RegisterAnimComponents();
        ZemraGame::Games::RegisterShootingComponents();
        ZemraGame::AssetLoader::ClearCache();
        auto& cs = engine::ContentSystem::Instance();
        cs.Reset();
        cs.SetRoot(ZR_ASSETS_DIR);
        cs.AttachToFrameLoop();
        engine::SpriteLibrary::Instance().AddSearchFolder(std::filesystem::path(ZR_ASSETS_DIR) / "sprites");
        auto init = cs.InitializeAsync();
        // Start-up advances with the frames. If 20 are not enough the loop just ends, and the
        // assertion below stops the test with the reported error.
        for (int i = 0; i < 20 && !init.IsDone(); ++i)
            Frames(1);
        ASSERT_TRUE(init.Succeeded()) << init.Error();
    }
    // The asset cache and the content system are shared between tests, so both are emptied here as
    // well as in SetUp.
    void TearDown() override {
        ZemraGame::AssetLoader::ClearCache();
        engine::ContentSystem::Instance().Reset();
        EngineFixture::TearDown();
    }
};

}  // namespace

TEST_F(PoolManagerTest, LayoutPoolsLoadTheirTemplatesByName) {
    // The layout spells its key "componetName", while the pool field read below is componentName.
    auto layout = nlohmann::json::parse(R"({
        "name": "PoolManager",
        "components": [{"type": "PoolManager", "pools": {
            "bubbleModel": {"prefab": "bubbleModel", "componetName": "Bubble", "poolMaxCount": 5},
            "boom_Red": {"prefab": "boom_Red", "componetName": "BubbleBoom", "poolMaxCount": 3},
            "effect_Lock": {"prefab": "no_such_template", "componetName": "BubbleLock"}}}]})");
    // Opened before the build, because the missing template is reported while the layout is being
    // built.
    engine::LogCapture log;
    engine::GameObject* root = engine::PrefabBuilder::Build(layout);
    ASSERT_NE(root, nullptr);
    auto* pools = ZemraGame::PoolManager::Instance();
    ASSERT_NE(pools, nullptr);
    ASSERT_NE(pools->bubbleModel, nullptr);
    EXPECT_EQ(pools->bubbleModel->poolMaxCount, 5);
    EXPECT_EQ(pools->boom_Red->componentName, "BubbleBoom");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "pool template not found: no_such_template"), 1);
    EXPECT_EQ(pools->boom_Yellow, nullptr) << "a pool the layout does not name stays unset";

    auto* board = engine::GameObject::Create("Board");
    auto* piece = pools->bubbleModel->Get<ZemraGame::Games::Bubble>(&board->transform());
    ASSERT_NE(piece, nullptr);
    EXPECT_NE(piece->img_BubbleSprite1, nullptr) << "template paths resolved on the copy";
    // A reference still pointing into the template would pass the null check above but fail this
    // one.
    EXPECT_TRUE(piece->img_BubbleSprite1->gameObject()->IsChildOf(piece->gameObject()));
    EXPECT_NE(piece->bubbleCollider2D, nullptr);
    EXPECT_FLOAT_EQ(piece->bubbleCollider2D->radius(), 48.5f);
    EXPECT_TRUE(pools->bubbleModel->GetPrefab()->IsChildOf(root));
    EXPECT_FALSE(pools->bubbleModel->GetPrefab()->activeInHierarchy()) << "templates sleep";
}
