#pragma once
// A real level controller with its turn controller on a bare aiming controller, pieces from the
// shipped templates, and a display and tools bar that record what they are told.
#include <map>
#include <utility>
#include <vector>

#include "shooting/ShootingFixture.h"
#include "src/board/BaseBubble.h"
#include "src/board/BubbleUtils.h"
#include "src/save/PlayerDataAsset.h"
#include "src/shooting/Bubble.h"
#include "src/shooting/BubbleGame.h"
#include "src/shooting/IToolBar.h"
#include "src/shooting/ShootToolBubble.h"
#include "src/shooting/ZozeroDederizOzavizizazAV.h"
#include "src/shooting/ZududaRirazev.h"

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

class TurnFixture : public ShootingFixture {
protected:
    void SetUp() override {
        ShootingFixture::SetUp();
        aim = engine::GameObject::Create("Aim")->AddComponent<ZozeroDederizOzavizizazAV>();
        aim->toolController = &tools;
        aim->uiGroup = &hud;
        aim->rect_Bubbles = &boardObj->transform();
        aim->trans_ShootParents = &launcher->transform();
        // The launcher's two places below the board.
        for (engine::Vector3 at :
             {engine::Vector3{540.f, -1600.f, 0.f}, engine::Vector3{380.f, -1660.f, 0.f}}) {
            auto* anchor = engine::GameObject::Create("Anchor", launcher);
            anchor->transform().SetPosition(at);
            aim->currentToNextPos.push_back(&anchor->transform());
        }
        bg.Init(
            &boardObj->transform(), &effects->transform(), &falling->transform(), &fireworks->transform(),
            &hud, aim, [this] { ++turnsEnded; }, nullptr,
            [this](T type) { return game.sprites.GetSprite(type); }, [this] { ++gameOvers; });
        bg.playerData = &player;
        player.nowPlayLevel = 3;
    }
    void TearDown() override {
        bg.shooter.reset();
        bg.factory.reset();
        ShootingFixture::TearDown();
    }

    ZududaRirazev& turn() { return *bg.shooter; }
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
        auto* tool = bg.GetToolBubble<ShootToolBubble>(type, &launcher->transform());
        tool->InitTool();
        aim->nowToolBubble = tool;
        aim->shoootType = type;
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
    ZozeroDederizOzavizizazAV* aim = nullptr;
    ZemraGame::PlayerDataAsset player;
    BubbleGame bg;
    int turnsEnded = 0;
    int gameOvers = 0;
};

}  // namespace shootingtest
