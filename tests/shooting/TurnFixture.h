#pragma once
// A real level controller with its turn controller, on the shipped game screen's launcher,
// board container and walls (the aiming controller and its transform tree as the template builds
// them), pieces from the shipped templates, and a display and tools bar that record what they
// are told.
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/PrefabBuilder.h"

#include "shooting/ShootingFixture.h"
#include "src/board/BaseBubble.h"
#include "src/board/BubbleUtils.h"
#include "src/save/PlayerDataAsset.h"
#include "src/shooting/Bubble.h"
#include "src/shooting/BubbleGame.h"
#include "src/shooting/IToolBar.h"
#include "src/shooting/ShootToolBubble.h"
#include "src/shooting/ShooterController.h"
#include "src/shooting/TurnFlow.h"

namespace shootingtest {

using T = BubbleBaseType;

struct TurnHud : IGameHud {
    int32_t ballCount = 0;
    int32_t score = 0;
    std::vector<int32_t> scores;
    std::vector<bool> toolEffects;  // true: bomb
    std::vector<int32_t> tips;
    void AddBallCount(int32_t count) override { ballCount += count; }
    void FlashBubbleReduce(int32_t count) override { ballCount = count; }
    int32_t GetReduceBallCount() const override { return ballCount; }
    void AddGetToolEffect(bool isBomb) override { toolEffects.push_back(isBomb); }
    void AddScore(int32_t s) override {
        scores.push_back(s);
        score += s;
    }
    int32_t GetNowScore() const override { return score; }
    void ShowInfoTips(int32_t id, bool, bool) override { tips.push_back(id); }
};

struct TurnToolBar : IToolBar {
    std::vector<float> rocketProgress;
    std::vector<float> bombProgress;
    void Init(std::function<void(ZemraGame::ToolType)>) override {}
    void NewGameInit(int32_t) override {}
    void FlashUI() override {}
    void SetBombProgress(float progress) override { bombProgress.push_back(progress); }
    void SetRocketProgress(float progress) override { rocketProgress.push_back(progress); }
};

// A level layout built cell by cell.
struct Layout {
    BubbleLevelCFG cfg;
    explicit Layout(int rows, int shots = 20, std::vector<int32_t> launcher = {}) {
        cfg.levelID = 77;
        cfg.bubbleData.assign(static_cast<size_t>(44 * rows), 0);
        cfg.setlevelShootCount = shots;
        cfg.setShootBubbleTypeID = std::move(launcher);
        cfg.targetScore = {100, 200, 300};
    }
    Layout& Set(int row, int column, T kind, T cover = T::None, T second = T::None) {
        const auto s = static_cast<size_t>(BubbleUtils::GetBubbleStartIndex(row, column));
        cfg.bubbleData[s] = static_cast<int32_t>(kind);
        cfg.bubbleData[s + 1] = static_cast<int32_t>(second);
        cfg.bubbleData[s + 23] = static_cast<int32_t>(cover);
        return *this;
    }
};

// The game screen's "Main" tree from its shipped template, with the components of the screens
// layer (tools bar, heads-up display, press effects) left out: the fixture's fakes stand in.
inline nlohmann::json ShippedScreenMain() {
    std::ifstream in(std::string(ZR_ASSETS_DIR) + "/prefabs/windows/GameScreen.json");
    nlohmann::json window = nlohmann::json::parse(in, nullptr, false);
    nlohmann::json main;
    for (const auto& child : window["children"])
        if (child.value("name", "") == "Main") main = child;
    auto strip = [](auto& self, nlohmann::json& node) -> void {
        if (node.contains("components")) {
            nlohmann::json kept = nlohmann::json::array();
            for (const auto& c : node["components"])
                if (engine::ComponentRegistry::Instance().Has(c.value("type", ""))) kept.push_back(c);
            node["components"] = kept;
        }
        if (node.contains("children"))
            for (auto& child : node["children"])
                self(self, child);
    };
    strip(strip, main);
    return main;
}

class TurnFixture : public ShootingFixture {
protected:
    void SetUp() override {
        ShootingFixture::SetUp();
        // The canvas: 1080 x 1920 with its origin at the bottom-left, as the game lays it out.
        auto* canvas = engine::GameObject::Create("Canvas");
        canvas->transform().sizeDelta = {1080.f, 1920.f};
        canvas->transform().pivot = {0.f, 0.f};
        const nlohmann::json main = ShippedScreenMain();
        ASSERT_FALSE(main.is_null()) << "the game screen template has no Main";
        screen = engine::PrefabBuilder::Build(main, canvas);
        ASSERT_NE(screen, nullptr);
        screen->SetActive(true);  // the template keeps it hidden until the screen opens
        aim = screen->Find("Shooter")->GetComponent<ShooterController>();
        ASSERT_NE(aim, nullptr);
        board = &screen->Find("BoardView/rect_BubbleContainer/bubbleParents")->transform();
        ASSERT_EQ(aim->rect_Bubbles, board);
        ASSERT_NE(aim->trans_ShootParents, nullptr);
        ASSERT_FALSE(aim->currentToNextPos.empty());
        // The board's cells are found through the container's locator, as the game screen sets it.
        BubbleUtils::SetLocation(screen->Find("BoardView/rect_BubbleContainer/Locator0"));
        aim->toolController = &tools;
        aim->uiGroup = &hud;
        bg.Init(
            board, &effects->transform(), &falling->transform(), &fireworks->transform(), &hud, aim,
            [this] { ++turnsEnded; },
            [this](engine::Vector2 world) {
                return board->InverseTransformPoint({world.x, world.y, 0.f}).xy();
            },
            [this](T type) { return game.sprites.GetSprite(type); }, [this] { ++gameOvers; });
        bg.playerData = &player;
        player.nowPlayLevel = 3;
    }
    void TearDown() override {
        bg.shooter.reset();
        bg.factory.reset();
        BubbleUtils::SetLocation(nullptr);
        ShootingFixture::TearDown();
    }

    TurnFlow& turn() { return *bg.shooter; }
    BaseBubble* At(int row, int column) const { return bg.level.GetTileBubble(row, column); }
    // A board piece stored by hand between turns.
    BaseBubble* Place(int row, int column, T kind, T cover = T::None) {
        Bubble* b = bg.factory->GetBubble(kind, T::None, T::None, cover);
        b->Init();
        b->row = row;
        b->column = column;
        b->transform().anchorMin = {0.f, 1.f};
        b->transform().anchorMax = {0.f, 1.f};
        b->transform().SetAnchoredPosition(BubbleUtils::GetBubbleLocalPos(row, column).xy());
        bg.level.SetBubble(row, column, b);
        return b;
    }
    // The record the aiming controller hands over for a shot into (row, column).
    static ShootInfo InfoFor(int row, int column) {
        ShootInfo info;
        const engine::Vector3 target = BubbleUtils::GetBubbleWorldPos(row, column);
        info.SetShootInfo({target}, target, row, column);
        return info;
    }
    // Arms a tool as the launcher would: the piece on the launcher, the shot kind set.
    ShootToolBubble* ArmTool(ShootType type) {
        auto* tool = bg.GetToolBubble<ShootToolBubble>(type, aim->trans_ShootParents);
        tool->InitTool();
        aim->nowToolBubble = tool;
        aim->shootType = type;
        return tool;
    }
    // Shoots into (row, column) and runs frames until the turn has ended; the frames it took.
    int ShootAndResolve(int row, int column, int limit = 600) {
        const int before = turnsEnded;
        turn().OnBubbleShoot(InfoFor(row, column));
        return FramesUntil([&] { return turnsEnded > before; }, limit);
    }
    // Runs frames until the launcher accepts a shot again.
    int UntilReady(int limit = 120) {
        return FramesUntil([&] { return bg.IsCanShoot(); }, limit);
    }

    TurnHud hud;
    TurnToolBar tools;
    engine::GameObject* screen = nullptr;
    engine::RectTransform* board = nullptr;  // the board container
    ShooterController* aim = nullptr;
    ZemraGame::PlayerDataAsset player;
    BubbleGame bg;
    int turnsEnded = 0;
    int gameOvers = 0;
};

}  // namespace shootingtest
