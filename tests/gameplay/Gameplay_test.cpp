// Real levels played headless through input scripts: the trace and the board after each shot.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "gameplay/GameplayFixture.h"
#include "src/board/BaseBubble.h"
#include "src/board/BubbleUtils.h"
#include "src/save/PlayerDataAsset.h"
#include "src/screens/ToolControllerUI.h"
#include "src/screens/ToolObj.h"
#include "src/shooting/BubblePointController.h"
#include "src/shooting/BubblePointObj.h"
#include "src/shooting/ShooterController.h"

namespace gameplaytest {
namespace {

using ZemraGame::Games::BubbleLevelCFG;
using ZemraGame::Games::BubbleUtils;

constexpr int R = 1, Y = 2, B = 3, G = 4, M = 7;

// A level of `rows` board rows; `cells` lists (row, column, kind).
BubbleLevelCFG Level(const std::vector<std::array<int, 3>>& cells, int shots, std::vector<int32_t> launcher,
                     int rows = 30) {
    BubbleLevelCFG cfg;
    cfg.levelID = 900;
    cfg.bubbleData.assign(static_cast<size_t>(44 * rows), 0);
    for (auto [row, column, kind] : cells)
        cfg.bubbleData[static_cast<size_t>(BubbleUtils::GetBubbleStartIndex(row, column))] = kind;
    cfg.targetScore = {100, 200, 300};
    cfg.setlevelShootCount = shots;
    cfg.setShootBubbleTypeID = std::move(launcher);
    return cfg;
}

std::vector<std::array<int, 3>> Row(int row, const std::vector<int>& kinds) {
    std::vector<std::array<int, 3>> out;
    for (size_t c = 0; c < kinds.size(); ++c)
        if (kinds[c] != 0) out.push_back({row, static_cast<int>(c), kinds[c]});
    return out;
}

class GameplayTest : public GameplayFixture {
protected:
    ZemraGame::Games::ShooterController* aim() { return game()->shooter->ui; }

    // Script coordinates (design units from the top-left, y down) of a world point.
    static std::string At(engine::Vector3 world) {
        const engine::Vector2 d = engine::DesignSpace::WorldToDesign(world.xy());
        std::ostringstream s;
        s << std::lround(d.x) << ' ' << std::lround(1920.f - d.y);
        return s.str();
    }
    std::string AtCell(int row, int column) {
        auto* b = game()->level.GetTileBubble(row, column);
        return At(b->transform().position());
    }
    // Press at the point, hold for a few frames so the aim is computed, release.
    static std::string ShotAt(const std::string& where) { return "down " + where + "\nframes 3\nup\n"; }
    int Score() { return game()->uiGroup->GetNowScore(); }
    std::string DumpTrace() const {
        std::ifstream in(tracePath());
        std::stringstream s;
        s << in.rdbuf();
        return "\n" + s.str();
    }
};

TEST_F(GameplayTest, ShotPopsItsGroupAndDropsWhatNoLongerHangs) {
    StartLevel(1);
    auto cells = Row(0, {B, Y, B, Y, R, R, R, Y, B, Y, B});
    cells.push_back({1, 5, G});  // hangs only from two of the reds
    OpenLevel(Level(cells, 10, {R, Y, B}), 3);
    const int scoreBefore = Score();

    Play(ShotAt(AtCell(0, 4)));

    const auto pops = Events("pop");
    ASSERT_EQ(pops.size(), 1u);
    EXPECT_EQ(pops[0]["count"], 4);
    const auto falls = Events("fall");
    ASSERT_EQ(falls.size(), 1u);
    EXPECT_EQ(falls[0]["count"], 1);
    // 5 x 4 x 3 for the group, 100 for the fallen bubble.
    EXPECT_EQ(Score() - scoreBefore, 60 + 100);
    for (int c = 4; c <= 6; ++c)
        EXPECT_EQ(game()->level.GetTileBubble(0, c), nullptr);
    EXPECT_EQ(game()->level.GetTileBubble(1, 5), nullptr);
    const auto turns = Events("turn_end");
    ASSERT_FALSE(turns.empty());
    EXPECT_EQ(turns.back()["shotsLeft"], 9);
    EXPECT_EQ(turns.back()["bubblesLeft"], 8);
}

TEST_F(GameplayTest, BankShotLandsWhereTheGuideSaid) {
    StartLevel(1);
    OpenLevel(Level(Row(0, {B, Y, B, Y, B, Y, B, Y, B, Y, B}), 10, {G, G}), 3);

    // Aim at the left wall, low enough that the shot bounces once before reaching the board.
    Play("down 150 1000\nframes 3\n");
    const auto guide = aim()->hitsPoint;
    const int row = aim()->nowCorrectRow, column = aim()->nowCorrectColumn;
    ASSERT_GE(guide.size(), 2u);
    const float leftWall = engine::DesignSpace::DesignToWorld({48.f, 0.f}).x;
    EXPECT_NEAR(guide[0].x, leftWall, 0.02f) << "the first contact is on the left wall";
    ASSERT_GE(row, 0);

    // Every shown dot lies on one of the guide's legs.
    const engine::Vector3 start = aim()->currentToNextPos[0]->position();
    std::vector<engine::Vector3> legs{start};
    legs.insert(legs.end(), guide.begin(), guide.end());
    int shown = 0;
    auto* dots = aim()->pointController;
    for (int i = 0; i < dots->PointCount(); ++i) {
        auto* dot = dots->GetPoint(i);
        if (dot == nullptr || !dot->gameObject()->activeSelf()) continue;
        ++shown;
        const engine::Vector3 p = dot->transform().position();
        float best = 1e9f;
        for (size_t i = 0; i + 1 < legs.size(); ++i) {
            const engine::Vector2 a = legs[i].xy(), b = legs[i + 1].xy(), ab = b - a;
            const float len2 = ab.x * ab.x + ab.y * ab.y;
            const float t =
                len2 > 0 ? std::clamp(((p.xy() - a).x * ab.x + (p.xy() - a).y * ab.y) / len2, 0.f, 1.f) : 0.f;
            const engine::Vector2 q = a + ab * t;
            best = std::min(best, std::hypot(p.x - q.x, p.y - q.y));
        }
        EXPECT_LT(best, 1e-3f);
    }
    EXPECT_GT(shown, 10);

    Play("up\n");
    const auto shots = Events("shot");
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]["row"], row);
    EXPECT_EQ(shots[0]["column"], column);
    auto* landed = game()->level.GetTileBubble(row, column);
    ASSERT_NE(landed, nullptr);
    const engine::Vector3 cell = BubbleUtils::GetBubbleWorldPos(row, column);
    EXPECT_NEAR(landed->transform().position().x, cell.x, 1e-3f);
    EXPECT_NEAR(landed->transform().position().y, cell.y, 1e-3f);
}

TEST_F(GameplayTest, TwentiethNormalShotOpensTheOutOfShotsOffer) {
    StartLevel(1);
    // Shots stack in one column under a metal ceiling; three colours in turn never match. The
    // three colours stay on the board far from the stack, so no launcher bubble is recoloured.
    std::vector<int32_t> colours;
    for (int i = 0; i < 22; ++i)
        colours.push_back(1 + i % 3);
    OpenLevel(Level(Row(0, {R, Y, B, M, M, M, M, M, M, M, M}), 20, colours), 3);
    EXPECT_EQ(game()->shooter->ShotsLeft(), 20);

    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(game()->IsCanShoot()) << "shot " << i + 1 << " refused" << DumpTrace();
        Play(ShotAt("540 700"));
    }
    EXPECT_EQ(Events("shot").size(), 20u);
    EXPECT_EQ(Events("out_of_shots").size(), 1u);
    EXPECT_FALSE(game()->IsCanShoot());
    bool offered = false;
    for (const json& w : Events("window_open"))
        offered = offered || w["name"] == "NoStepRequireWindow";
    EXPECT_TRUE(offered);
    // No further shot is accepted.
    Play(ShotAt("540 700"), 60);
    EXPECT_EQ(Events("shot").size(), 20u);
}

TEST_F(GameplayTest, ClearedBoardPaysTheBonusAndHandsOverToTheWin) {
    StartLevel(1);
    OpenLevel(Level(Row(0, {R, R}), 5, {R, R, R}), 3);

    Play(ShotAt(AtCell(0, 0)));
    ASSERT_TRUE(WaitUntil([this] { return !Events("level_won").empty(); }, 900));
    const auto won = Events("level_won");
    ASSERT_EQ(won.size(), 1u);
    // 30 for the group; 4 shots left: 100 each plus 50 k + 50 for the k-th.
    EXPECT_EQ(won[0]["score"], 30 + 4 * 100 + (100 + 150 + 200 + 250));
    EXPECT_EQ(won[0]["level"], 3);
    EXPECT_EQ(won[0]["stars"], 3);
    bool winWindow = false;
    for (const json& w : Events("window_open"))
        winWindow = winWindow || w["name"] == "BubbleWinGameWindow";
    EXPECT_TRUE(winWindow);
}

// Each tool bought earlier is armed from the tools bar, fired into a gap of the second row and
// resolved: something is removed, the stock falls by one, no launcher bubble is used.
TEST_F(GameplayTest, ToolsFromTheToolsBarResolveOnTheBoard) {
    using ZemraGame::Games::ShootType;
    StartLevel(1);
    ZemraGame::PlayerDataAsset* player = game()->Player();
    ASSERT_NE(player, nullptr);
    player->nowPlayLevel = 30;  // every tool unlocked, no guide
    auto cells = Row(0, {B, Y, B, Y, B, Y, B, Y, B, Y, B});
    for (auto cell : Row(1, {Y, B, Y, B, 0, G, Y, B, Y, B}))
        cells.push_back(cell);
    const BubbleLevelCFG cfg = Level(cells, 10, {G, G});
    for (ShootType tool : {ShootType::Bomb, ShootType::Thunder, ShootType::RainBow, ShootType::Rocket}) {
        SCOPED_TRACE(static_cast<int>(tool));
        const auto type = static_cast<ZemraGame::ToolType>(tool);
        player->UseTool(type, 1 - player->GetToolCount(type));
        OpenLevel(cfg, 31);
        const size_t shotsBefore = Events("shot").size(), popsBefore = Events("pop").size();
        auto* bar = dynamic_cast<ZemraGame::ToolControllerUI*>(aim()->toolController);
        ASSERT_NE(bar, nullptr);
        const int slot = tool == ShootType::Bomb      ? 0
                         : tool == ShootType::Thunder ? 1
                         : tool == ShootType::RainBow ? 2
                                                      : 3;

        Play("tap " + At(bar->toolObjs[slot]->obj_Click->transform().position()) + "\nframes 20\n");
        ASSERT_EQ(aim()->shootType, tool);
        Play(ShotAt(At(BubbleUtils::GetBubbleWorldPos(1, 4))));

        const auto shots = Events("shot");
        ASSERT_EQ(shots.size(), shotsBefore + 1);
        EXPECT_EQ(shots.back()["type"], static_cast<int>(tool));
        const auto pops = Events("pop");
        ASSERT_EQ(pops.size(), popsBefore + 1);
        EXPECT_GE(pops.back()["count"].get<int>(), 1);
        EXPECT_EQ(player->GetToolCount(type), 0);
        EXPECT_EQ(game()->shooter->ShotsLeft(), 10) << "a tool shot takes no launcher bubble";
        EXPECT_EQ(aim()->shootType, ShootType::Normal);
    }
}

// Seven pairs, each popped by one shot of its colour: the seventh popping shot in a row earns the
// free rocket at player level 5.
TEST_F(GameplayTest, SevenPoppingShotsInARowEarnTheFreeRocket) {
    constexpr int P = 5, C = 6;
    StartLevel(1);
    game()->Player()->nowPlayLevel = 5;
    auto cells = Row(0, {R, R, M, Y, Y, M, B, B, M, G, G});
    for (auto cell : Row(1, {0, P, P, 0, C, C, 0, R, R, 0}))
        cells.push_back(cell);
    OpenLevel(Level(cells, 12, {P, C, R, R, Y, B, G, G, G}), 5);

    const std::vector<std::pair<int, int>> targets = {{1, 1}, {1, 4}, {1, 7}, {0, 0}, {0, 3}, {0, 6}, {0, 9}};
    for (size_t i = 0; i < targets.size(); ++i) {
        EXPECT_FALSE(game()->isFreeRocket) << "granted after only " << i << " shots";
        Play(ShotAt(AtCell(targets[i].first, targets[i].second)));
        ASSERT_EQ(Events("pop").size(), i + 1) << "shot " << i + 1 << " popped nothing" << DumpTrace();
    }
    EXPECT_TRUE(game()->isFreeRocket);
    EXPECT_EQ(game()->shooter->coiledMatchCount, 0);
}

// Special pieces that destroy a shot on its way: nothing lands, nothing pops, the turn ends.
TEST_F(GameplayTest, BlackHoleAndSnipeDestroyTheShot) {
    struct Case {
        const char* name;
        std::vector<std::array<int, 3>> cells;
    };
    // A red far away keeps the red launcher bubbles red.
    auto hole = Row(0, {B, Y, B, Y, 9, Y, B, Y, B, Y, R});
    auto snipe = Row(0, {B, Y, B, Y, 10, Y, B, Y, B, Y, R});
    const std::vector<Case> cases = {{"black hole", hole}, {"snipe hunting red", snipe}};
    StartLevel(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BubbleLevelCFG cfg = Level(c.cells, 10, {R, R, R});
        cfg.bubbleData[static_cast<size_t>(BubbleUtils::GetBubbleStartIndex(0, 4)) + 1] =
            c.cells == snipe ? 107 : 0;  // S_Red
        OpenLevel(cfg, 31);
        const size_t before = Events("turn_end").size();
        Play(ShotAt(AtCell(0, 4)));
        const auto shots = Events("shot");
        ASSERT_FALSE(shots.empty());
        const int row = shots.back()["row"], column = shots.back()["column"];
        EXPECT_EQ(game()->level.GetTileBubble(row, column), nullptr) << "the shot never lands";
        EXPECT_TRUE(Events("pop").empty());
        ASSERT_EQ(Events("turn_end").size(), before + 1);
        EXPECT_EQ(Events("turn_end").back()["shotsLeft"], 9);
        EXPECT_NE(game()->level.GetTileBubble(0, 4), nullptr) << "the special piece stays";
    }
}

// The same pieces let a shot by whose flight keeps clear of them: a shot to the far right of the
// board passes a black hole or a snipe in the upper middle and lands.
TEST_F(GameplayTest, BlackHoleAndSnipeLetAShotThatFliesWidePass) {
    StartLevel(1);
    for (const int special : {9, 10}) {
        SCOPED_TRACE(special == 9 ? "black hole" : "snipe hunting red");
        // Blues hold the special piece at (1, 4); greens hang down column 9; a red keeps the
        // launcher red.
        auto cells = Row(0, {R, 0, 0, B, B, B, B, 0, 0, G, 0});
        cells.push_back({1, 4, special});
        for (int row = 1; row <= 8; ++row)
            cells.push_back({row, 9, G});
        BubbleLevelCFG cfg = Level(cells, 10, {R, R, R});
        if (special == 10)
            cfg.bubbleData[static_cast<size_t>(BubbleUtils::GetBubbleStartIndex(1, 4)) + 1] = 107;
        OpenLevel(cfg, 31);
        const int bubbles = game()->level.GetBubbleCount(true);
        const size_t before = Events("turn_end").size();

        Play(ShotAt(AtCell(8, 9)));
        const auto shots = Events("shot");
        ASSERT_FALSE(shots.empty());
        const int row = shots.back()["row"], column = shots.back()["column"];
        auto* landed = game()->level.GetTileBubble(row, column);
        ASSERT_NE(landed, nullptr) << "the shot was caught far from its way" << DumpTrace();
        EXPECT_EQ(landed->bubbleBaseType1, ZemraGame::Games::BubbleBaseType::Red);
        ASSERT_EQ(Events("turn_end").size(), before + 1);
        EXPECT_EQ(Events("turn_end").back()["bubblesLeft"], bubbles + 1);
    }
}

}  // namespace
}  // namespace gameplaytest
