/*
 * Gives the shooting tests a small world to run in. SetUp clears the shared physics and tween
 * systems, fills the pools from the prefab files, loads the sprites and creates the scene nodes. A
 * FakeGame then ties these together: the factory is given the game and the parents for pieces,
 * effects and fireworks. Tests take pieces from the factory, step frames, and read the outcome
 * from the level and from what the fakes recorded.
 */
#pragma once
// Pieces and effects built from the shipped templates through the real pools, with small fakes of
// the level controller, the turn controller and the heads-up display.
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/PrefabBuilder.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/GraphicComponents.h"
#include "src/board/BubbleLevelCFG.h"
#include "src/board/BubbleLevelInfo.h"
#include "src/shooting/BubbleGameFactory.h"
#include "src/shooting/BubbleSpriteFactory.h"
#include "src/shooting/IBubbleGame.h"
#include "src/shooting/IGameHud.h"
#include "src/shooting/IShotTurn.h"
#include "src/shooting/ShootingComponents.h"
#include "src/ui/PoolManager.h"
#include "support/EngineFixture.h"

namespace shootingtest {

using namespace ZemraGame::Games;

// Adds up rocket counts only; any other shoot type leaves `scored` unchanged.
struct FakeShooter : IShotTurn {
    // Filled by the test in place of real aiming. The pointers are not owned, and the list is
    // handed out by reference, so later changes to it are visible to the caller.
    std::vector<BaseBubble*> lit;
    int scored = 0;
    void AddDisappearScoreCount(int32_t count, ShootType type) override {
        if (type == ShootType::Rocket) scored += count;
    }
    const std::vector<BaseBubble*>& GetRocketLightBubble() override { return lit; }
};

// Sums signed changes from 0, so bubbles removed from a board that was never counted give a
// negative total: one removal reads -1.
struct FakeHud : IGameHud {
    int ballCount = 0;
    void AddBallCount(int32_t count) override { ballCount += count; }
};

// The getters return pointers to members of this object, so none of them may outlive the fixture.
// `board` and `factory` are null until SetUp fills them.
struct FakeGame : IBubbleGame {
    BubbleSpriteFactory sprites;
    engine::RectTransform* board = nullptr;
    std::unique_ptr<BubbleGameFactory> factory;
    BubbleLevelInfo level;
    FakeShooter shooter;
    FakeHud hud;
    int32_t nowRows = 0;

    std::shared_ptr<const engine::Sprite> GetSprite(BubbleBaseType type) override {
        return sprites.GetSprite(type);
    }
    // Needs `board` to be set. The point is taken at depth 0 and turned into the board's local
    // space.
    engine::Vector2 WorldPosToBubblePos(engine::Vector2 worldPos) override {
        return board->InverseTransformPoint({worldPos.x, worldPos.y, 0.f}).xy();
    }
    int32_t GetNowRows() override { return nowRows; }
    BubbleGameFactory* GetFactory() override { return factory.get(); }
    BubbleLevelInfo* GetLevel() override { return &level; }
    IShotTurn* GetShooter() override { return &shooter; }
    IGameHud* GetUIGroup() override { return &hud; }
};

class ShootingFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Both systems are singletons, so whatever an earlier test left in them is dropped before
        // they are attached to the frame loop.
        engine::PhysicsWorld::Instance().Reset();
        engine::PhysicsWorld::Instance().AttachToFrameLoop();
        engine::TweenManager::Instance().KillAll();
        engine::TweenManager::Instance().AttachToFrameLoop();
        // Registration comes before the prefabs are built, since prefab data names its components
        // by type.
        engine::RegisterGraphicComponents();
        engine::RegisterAnimComponents();
        RegisterShootingComponents();
        engine::SpriteLibrary::Instance().AddSearchFolder(std::string(ZR_ASSETS_DIR) + "/sprites");

        auto* holder = engine::GameObject::Create("Pools");
        pools = holder->AddComponent<ZemraGame::PoolManager>();
        // One name serves as both pool and file: "boom_Red" is read from prefabs/boom_Red.json and
        // stored in the pool boom_Red. The templates live under the holder object.
        for (auto [name, component] : kPools) {
            std::ifstream in(std::string(ZR_ASSETS_DIR) + "/prefabs/" + name + ".json");
            // With exceptions switched off, a missing or malformed file gives a discarded JSON
            // value instead of a throw.
            auto data = nlohmann::json::parse(in, nullptr, false);
            engine::GameObject* prefab = engine::PrefabBuilder::Build(data, holder, false);
            pools->MakePool(name, prefab, component, 20);
        }

        // Each code becomes part of a sprite name, so 101 asks for "Bubble_101". The list has to
        // be complete before Init is called on it.
        for (int code : {0,   1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  101, 102, 103,
                         104, 105, 106, 107, 108, 109, 110, 111, 112, 301, 302, 303, 304, 305})
            game.sprites.bubbleSprites.push_back(
                engine::SpriteLibrary::Instance().Get("Bubble_" + std::to_string(code)));
        game.sprites.Init();

        auto* world = engine::GameObject::Create("World");
        boardObj = engine::GameObject::Create("Board", world);
        effects = engine::GameObject::Create("Effects", world);
        fireworks = engine::GameObject::Create("Fireworks", world);
        launcher = engine::GameObject::Create("Launcher", world);
        falling = engine::GameObject::Create("Falling", world);
        game.board = &boardObj->transform();
        // The factory keeps to the board, effects and fireworks nodes; the launcher and falling
        // nodes are there for tests to use as parents themselves.
        game.factory = std::make_unique<BubbleGameFactory>(&game, &boardObj->transform(),
                                                           &effects->transform(), &fireworks->transform());
        BubbleLevelCFG cfg;
        // 44 x 12 gives 528 entries, all zero; tests then store their own pieces in the level.
        cfg.bubbleData.assign(44 * 12, 0);
        game.level.NewLevel(cfg);
    }
    // The factory goes first, while the nodes it was given still exist. Tweens are killed before
    // the base teardown so that none is still running against scene objects after it.
    void TearDown() override {
        game.factory.reset();
        engine::TweenManager::Instance().KillAll();
        EngineFixture::TearDown();
        engine::PhysicsWorld::Instance().Reset();
    }

    // Valid only between SetUp and TearDown, as it dereferences the factory without a check.
    BubbleGameFactory& factory() { return *game.factory; }
    // Back in its pool: idle, or destroyed when pooling is switched off. Safe after the piece died.
    static bool Returned(const std::weak_ptr<engine::Component>& piece) {
        auto alive = piece.lock();
        if (!alive || !alive->IsAlive()) return true;
        // A live component that is not a pool element counts as not returned.
        auto* element = dynamic_cast<VexoTool::Utils::PoolElement*>(alive.get());
        return element != nullptr && element->isInPool;
    }
    int Idle(VexoTool::Utils::PoolCache* pool) const { return pool->IdleCount(); }
    // Frames until `done` answers true, at most `limit`; -1 when it never does.
    template <class F>
    int FramesUntil(F done, int limit) {
        // The condition is tested after each frame, so the smallest answer is 1, even when it was
        // already true at the call.
        for (int i = 1; i <= limit; ++i) {
            Frames(1);
            if (done()) return i;
        }
        return -1;
    }

    // Pool name, which is also the prefab's file name, and the component type the pool works with.
    // Several pools share a type, such as BubbleBoom, so the type alone does not identify a pool.
    static constexpr std::pair<const char*, const char*> kPools[] = {
        {"bubbleModel", "Bubble"},
        {"boom_Red", "BubbleBoom"},
        {"boom_Yellow", "BubbleBoom"},
        {"boom_Blue", "BubbleBoom"},
        {"boom_Green", "BubbleBoom"},
        {"boom_Purple", "BubbleBoom"},
        {"boom_Cyan", "BubbleBoom"},
        {"boom_Metal", "MaterialBoom"},
        {"boom_BlackHole", "BlackHoleBoom"},
        {"boom_Snipe", "SnipeBoom"},
        {"bubble_BlackHole", "BlackHole"},
        {"bubble_Diamond", "DiamondBubble"},
        {"bubble_Snipe", "SnipeBubble"},
        {"bubble_SnipeSpreadEffect", "SnipeSpreadEffect"},
        {"effect_SnipeTargetBoom", "BubbleBoom"},
        {"effect_SnipeLaser", "BubbleBoom"},
        {"bubble_Bomb", "BombBubble"},
        {"bubble_Thunder", "ThunderBubble"},
        {"bubble_RainBow", "RainBowBubble"},
        {"tool_Rocket", "RocketBubble"},
        {"boom_RainBoom", "BubbleBoom"},
        {"boom_Bomb", "BubbleBoom"},
        {"boom_Thunder", "BubbleBoom"},
        {"boom_RocketEffect", "BubbleBoom"},
        {"effect_Lock", "BubbleLock"},
        {"effect_EndFireWork", "FireWorkBoom"},
    };

    ZemraGame::PoolManager* pools = nullptr;
    FakeGame game;
    engine::GameObject* boardObj = nullptr;
    engine::GameObject* effects = nullptr;
    engine::GameObject* fireworks = nullptr;
    engine::GameObject* launcher = nullptr;
    engine::GameObject* falling = nullptr;
};

}  // namespace shootingtest
