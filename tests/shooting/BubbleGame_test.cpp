/*
 * Checks the rules of the level controller: which colour is offered next, when input is accepted,
 * when a free tool is granted and how a level ends. The fixture wires one BubbleGame to scene
 * nodes and a factory, with recorders standing in for the hud and the tool bar. A test usually
 * fills the grid with Place or builds a loose list, calls one controller method, then reads flags,
 * parents and recorded calls. Init has to run before any piece is placed, because Place uses the
 * controller's factory. Random picks are seeded and judged by their share over many draws.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Random.h"
#include "shooting/ShootingFixture.h"
#include "src/board/BaseBubble.h"
#include "src/save/PlayerDataAsset.h"
#include "src/shooting/BombBubble.h"
#include "src/shooting/Bubble.h"
#include "src/shooting/BubbleGame.h"
#include "src/shooting/IToolBar.h"
#include "src/shooting/ShooterController.h"

using namespace shootingtest;

namespace {

using T = BubbleBaseType;

// Keeps the arguments in call order, so a test can check how often the hud was told something as
// well as what it was told. Ball counts are ignored.
struct RecordingHud : IGameHud {
    std::vector<bool> toolEffects;  // true: bomb
    std::vector<int32_t> reduce;
    std::vector<int32_t> scores;
    void AddBallCount(int32_t) override {}
    void AddGetToolEffect(bool isBomb) override { toolEffects.push_back(isBomb); }
    void FlashBubbleReduce(int32_t count) override { reduce.push_back(count); }
    void AddScore(int32_t score) override { scores.push_back(score); }
};

// Records only the bomb progress, which shows whether a grant reached the tool bar. The other
// calls do nothing.
struct RecordingToolBar : IToolBar {
    std::vector<float> bombProgress;
    void Init(std::function<void(ZemraGame::ToolType)>) override {}
    void NewGameInit(int32_t) override {}
    void FlashUI() override {}
    void SetBombProgress(float progress) override { bombProgress.push_back(progress); }
    void SetRocketProgress(float) override {}
};

class BubbleGameTest : public ShootingFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because Init below takes the nodes that belong to the base
        // fixture.
        ShootingFixture::SetUp();
        aim = engine::GameObject::Create("Aim")->AddComponent<ShooterController>();
        aim->toolController = &tools;
        bg.Init(
            &boardObj->transform(), &effects->transform(), &falling->transform(), &fireworks->transform(),
            &hud, aim, nullptr, nullptr, [this](T type) { return game.sprites.GetSprite(type); }, nullptr);
        bg.playerData = &player;
        BubbleLevelCFG cfg;
        // Code 0 in all 528 cells gives an empty board. The tests that expect no colours before
        // the first Place rely on this.
        cfg.bubbleData.assign(44 * 12, 0);
        bg.level.NewLevel(cfg);
    }
    void TearDown() override {
        // bg is a member and would otherwise keep its factory until after the base fixture has
        // been torn down.
        bg.factory.reset();
        ShootingFixture::TearDown();
    }
    // The position is stored both in the piece and in the grid, and the two must agree: the win
    // test later empties a cell by reading the piece's own row and column.
    BaseBubble* Place(int row, int column, T type1, T type2 = T::None) {
        Bubble* b = bg.factory->GetBubble(type1, type2, T::None, T::None);
        b->row = row;
        b->column = column;
        bg.level.SetBubble(row, column, b);
        return b;
    }
    // These pieces are never put into the grid. FallingBubble works on the list it is given, so no
    // board is needed.
    std::vector<BaseBubble*> Loose(int count) {
        std::vector<BaseBubble*> list;
        for (int i = 0; i < count; ++i)
            list.push_back(bg.factory->GetBubble(T::Blue, T::None, T::None, T::None));
        return list;
    }

    RecordingHud hud;
    RecordingToolBar tools;
    ShooterController* aim = nullptr;
    ZemraGame::PlayerDataAsset player;
    // Declared last and so destroyed first, while the hud and the player data it points to still
    // exist.
    BubbleGame bg;
};

TEST(BubbleGameFlags, NewControllerIsOverAndBlocksInput) {
    // Init is not called here, so no callback is set. The last two calls check that the controller
    // copes with that.
    BubbleGame bg;
    EXPECT_TRUE(bg.isGameOver);
    EXPECT_FALSE(bg.isFreeRocket || bg.isFreeBomb || bg.isCanShoot || bg.isCanClickTool || bg.isOpenUI);
    EXPECT_TRUE(bg.shootPowerDic.empty());
    EXPECT_EQ(bg.GetSprite(T::Red), nullptr) << "no sprite function given";
    bg.FlashUIWindow();
    bg.GameOver();
}

TEST(BubbleGameFlags, InputGates) {
    struct Case {
        bool canShoot, canClick, over, openUI, shoot, click;
    };
    // Shooting and swapping balls share one gate: isCanShoot, game not over and no UI open. Tool
    // clicks replace the first flag with isCanClickTool. The second and third cases close both
    // gates, while the last two show that each flag affects only its own gate.
    for (Case c : {Case{true, true, false, false, true, true}, Case{true, true, true, false, false, false},
                   Case{true, true, false, true, false, false}, Case{false, true, false, false, false, true},
                   Case{true, false, false, false, true, false}}) {
        BubbleGame bg;
        bg.isCanShoot = c.canShoot;
        bg.isCanClickTool = c.canClick;
        bg.isGameOver = c.over;
        bg.isOpenUI = c.openUI;
        EXPECT_EQ(bg.IsCanShoot(), c.shoot);
        EXPECT_EQ(bg.IsCanExchangeBall(), c.shoot);
        EXPECT_EQ(bg.IsCanClickTool(), c.click);
    }
}

TEST_F(BubbleGameTest, CallbacksAreForwarded) {
    int flashes = 0, overs = 0;
    bg.onFlashContent = [&] { ++flashes; };
    bg.gameOverCallback = [&] { ++overs; };
    // The two axes are changed differently, so (3, 4) must become (4, 8) and swapped axes would be
    // noticed.
    bg.worldPosToBubblePos = [](engine::Vector2 p) { return engine::Vector2{p.x + 1.f, p.y * 2.f}; };
    bg.FlashUIWindow();
    bg.GameOver();
    EXPECT_EQ(flashes, 1);
    EXPECT_EQ(overs, 1);
    engine::Vector2 p = bg.WorldPosToBubblePos({3.f, 4.f});
    EXPECT_FLOAT_EQ(p.x, 4.f);
    EXPECT_FLOAT_EQ(p.y, 8.f);
    EXPECT_NE(bg.GetSprite(T::Red), nullptr);
    Bubble* shot = bg.GetNewBubble(T::Green, &launcher->transform());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->bubbleBaseType1, T::Green);
    EXPECT_EQ(shot->gameObject()->parent(), launcher);
    auto* bomb = bg.GetToolBubble<BombBubble>(ShootType::Bomb, &launcher->transform());
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->gameObject()->parent(), launcher);
}

TEST_F(BubbleGameTest, ColoursComeFromTheLastNineOccupiedRowsInOrderOfFirstAppearance) {
    for (int row = 0; row < 3; ++row)
        Place(row, 0, T::Purple);  // above the window
    Place(3, 4, T::Green);
    // Yellow is placed after Green but stands further left in the same row, so the expected order
    // can only come from scanning the board, not from the order of placing.
    Place(3, 1, T::Yellow);
    Place(5, 0, T::Metal);
    Place(6, 2, T::Red, T::D_Cyan);  // second colours do not count
    Place(11, 9, T::Green);
    // The row count runs to the last occupied row, 11 + 1 = 12, with the empty rows in between
    // included. The window is then rows 3 to 11, which leaves out the purple in rows 0 to 2. The
    // second Green in row 11 adds no new entry.
    ASSERT_EQ(bg.GetNowRows(), 12);
    EXPECT_EQ(bg.GetBubbleContainsColor(), (std::vector<T>{T::Yellow, T::Green, T::Red}));
}

TEST_F(BubbleGameTest, OnlySpecialKindsOrAnEmptyBoardGiveRed) {
    EXPECT_TRUE(bg.GetBubbleContainsColor().empty());
    // With no colour to choose from, Red is the fallback, and it must not create a counter in
    // shootPowerDic.
    EXPECT_EQ(bg.GetRanBubbleShootID(), T::Red);
    Place(0, 0, T::Metal);
    Place(0, 1, T::Diamond);
    Place(1, 0, T::BlackHole);
    Place(1, 1, T::Snipe, T::S_Blue);
    EXPECT_TRUE(bg.GetBubbleContainsColor().empty());
    EXPECT_EQ(bg.GetRanBubbleShootID(), T::Red);
    EXPECT_TRUE(bg.shootPowerDic.empty());
}

TEST_F(BubbleGameTest, LongUnpickedColourWeighsMore) {
    Place(0, 0, T::Blue);   // A
    Place(0, 1, T::Green);  // B
    const int a = static_cast<int>(T::Blue), b = static_cast<int>(T::Green);
    engine::Random::Seed(7);
    int greens = 0;
    constexpr int kDraws = 2000;
    for (int i = 0; i < kDraws; ++i) {
        // The counters are set again before each draw, because a pick resets the chosen colour to
        // 0 and raises the other by one. Without this the weights would drift and the expected
        // share of 300 / 400 = 0.75 would not hold.
        bg.shootPowerDic = {{a, 0}, {b, 3}};  // pool: 100 A, 300 B
        T picked = bg.GetRanBubbleShootID();
        ASSERT_TRUE(picked == T::Blue || picked == T::Green);
        if (picked == T::Green) {
            ++greens;
            EXPECT_EQ(bg.shootPowerDic[b], 0);
            EXPECT_EQ(bg.shootPowerDic[a], 1);
        } else {
            EXPECT_EQ(bg.shootPowerDic[a], 0);
            EXPECT_EQ(bg.shootPowerDic[b], 4);
        }
    }
    // For 2000 draws the standard deviation of the share is about 0.01, so 0.04 leaves roughly
    // four deviations. The fixed seed keeps the result repeatable.
    EXPECT_NEAR(greens / static_cast<double>(kDraws), 0.75, 0.04);
}

TEST_F(BubbleGameTest, CountersStartAtFirstSightAndSkipColoursOutOfView) {
    Place(0, 0, T::Cyan);
    // A colour that is out of view must neither be picked nor have its counter raised, so the 5
    // has to survive the draw.
    bg.shootPowerDic[static_cast<int>(T::Purple)] = 5;  // not on the board
    engine::Random::Seed(1);
    EXPECT_EQ(bg.GetRanBubbleShootID(), T::Cyan);
    EXPECT_EQ(bg.shootPowerDic[static_cast<int>(T::Cyan)], 0);
    EXPECT_EQ(bg.shootPowerDic[static_cast<int>(T::Purple)], 5);

    // Two colours seen for the first time weigh the same.
    Place(0, 1, T::Red);
    engine::Random::Seed(3);
    int reds = 0;
    for (int i = 0; i < 2000; ++i) {
        // Clearing the counters makes both colours new in each draw, so the share should be one
        // half.
        bg.shootPowerDic.clear();
        if (bg.GetRanBubbleShootID() == T::Red) ++reds;
    }
    EXPECT_NEAR(reds / 2000.0, 0.5, 0.04);
}

TEST_F(BubbleGameTest, FreeToolThresholdsAndLevelLocks) {
    struct Case {
        bool isFalling;
        int count, playLevel;
        bool granted, freeRocket;
    };
    // A fall needs 9 pieces and level 2, and grants the bomb. A pop needs 7 pieces and level 5,
    // and grants the rocket. The cases sit on both sides of each limit: a fall of 8 at level 5 and
    // a fall of 9 at level 1 both give nothing.
    const Case cases[] = {
        {true, 8, 5, false, false}, {true, 9, 1, false, false},  {true, 9, 2, true, false},
        {true, 20, 2, true, false}, {false, 9, 4, false, false}, {false, 6, 9, false, false},
        {false, 7, 5, true, true},  {false, 7, 4, false, false}, {true, 7, 9, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.isFalling << " " << c.count << " level " << c.playLevel);
        // The cases share one controller and one hud, so whatever the last grant left behind is
        // cleared first.
        hud.toolEffects.clear();
        bg.isFreeRocket = false;
        player.nowPlayLevel = c.playLevel;
        EXPECT_EQ(bg.ShowUIEffect(c.isFalling, c.count), c.granted);
        EXPECT_EQ(bg.isFreeRocket, c.freeRocket);
        EXPECT_EQ(hud.toolEffects, c.granted ? std::vector<bool>{c.isFalling} : std::vector<bool>{});
        EXPECT_FALSE(bg.isFreeBomb) << "only a fall sets the free bomb";
    }
}

TEST_F(BubbleGameTest, FallOfNineGrantsOneFreeBombAndAlwaysDrops) {
    player.nowPlayLevel = 2;
    std::vector<BaseBubble*> eight = Loose(8);
    // Eight is one short of the limit. There is no grant, yet the pieces must still be moved under
    // the falling node.
    bg.FallingBubble(eight);
    EXPECT_FALSE(bg.isFreeBomb);
    EXPECT_TRUE(tools.bombProgress.empty());
    for (BaseBubble* b : eight)
        EXPECT_EQ(b->gameObject()->parent(), falling);

    bg.FallingBubble(Loose(9));
    EXPECT_TRUE(bg.isFreeBomb);
    EXPECT_EQ(tools.bombProgress, std::vector<float>{1.f});
    // Already held: the grant shows again but nothing else changes.
    bg.FallingBubble(Loose(9));
    EXPECT_EQ(hud.toolEffects, (std::vector<bool>{true, true}));
    EXPECT_EQ(tools.bombProgress.size(), 1u);

    // The flag is cleared and the count stays at nine, so only the level can be what blocks the
    // grant.
    player.nowPlayLevel = 1;
    bg.isFreeBomb = false;
    bg.FallingBubble(Loose(9));
    EXPECT_FALSE(bg.isFreeBomb);
}

TEST_F(BubbleGameTest, WinTestIgnoresBubblesThatCannotBeCleared) {
    // A new controller starts as over, so the flag has to be cleared before the test can see
    // CheckIsGameOver set it.
    bg.isGameOver = false;
    Place(0, 0, T::Metal);
    Place(0, 1, T::Diamond);
    BaseBubble* red = Place(1, 0, T::Red);
    EXPECT_FALSE(bg.CheckIsGameOver());
    EXPECT_FALSE(bg.isGameOver);
    EXPECT_EQ(bg.GetBubbleReduceCount(true), 1);
    EXPECT_EQ(bg.GetBubbleReduceCount(false), 0);
    bg.level.SetBubble(red->row, red->column, nullptr);
    EXPECT_TRUE(bg.CheckIsGameOver());
    EXPECT_TRUE(bg.isGameOver);
    // Two checks and two counts have run by now, but the hud must have been told only twice: one
    // left, then none.
    EXPECT_EQ(hud.reduce, (std::vector<int32_t>{1, 0}));
}

TEST_F(BubbleGameTest, EndClearDropsAndScoresEveryBubbleLeft) {
    std::vector<BaseBubble*> left = {Place(0, 3, T::Metal), Place(1, 0, T::Red), Place(2, 10, T::Blue)};
    bg.GameEndClearBubble();
    EXPECT_EQ(bg.GetNowRows(), 0);
    // The score arrives in a single call: 300 for three pieces, or 100 each. Metal counts here,
    // although the win test ignores it.
    EXPECT_EQ(hud.scores, std::vector<int32_t>{300});
    for (BaseBubble* b : left)
        EXPECT_EQ(b->gameObject()->parent(), falling);
}

}  // namespace
