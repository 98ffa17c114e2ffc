// The bots judge a landing by what the pop takes off the board. A covered bubble of the matching
// group stays (a lock or mucus is stripped, ice never goes), so neither it nor what hangs from it
// may count as cleared.
#include <gtest/gtest.h>

#include "src/bot/BotShotPlanner.h"
#include "tests/board/BoardFixture.h"

namespace boardtest {
namespace {

using ZemraGame::Bot::BotShotPlanner;

class BotScoringTest : public BoardFixture {
protected:
    // The launcher's bubble: a piece off the board.
    BaseBubble* Shot(K kind) {
        auto* piece = engine::GameObject::Create("Shot", container)->AddComponent<BaseBubble>();
        piece->SetSprite(kind, K::None, K::None, K::None);
        return piece;
    }
    // Two reds in row 0 with a blue hanging from the right one only; the shot lands below them.
    struct Landing {
        float value = 0.f;
        bool clears = false;
    };
    Landing RedShotUnder(K cover) {
        Rows(4);
        Put(0, 0, K::Red, cover);
        Put(0, 1, K::Red, cover);
        Put(1, 1, K::Blue);  // hangs from (0, 1) alone
        Put(0, 5, K::Green);
        BaseBubble* shot = Shot(K::Red);
        Landing out;
        out.value = BotShotPlanner::ScoreLanding(level, 1, 0, *shot, &out.clears);
        return out;
    }
};

TEST_F(BotScoringTest, OnlyBareBubblesOfTheGroupCountAsPoppedOrDropping) {
    const Landing bare = RedShotUnder(K::None);
    const Landing locked = RedShotUnder(K::Lock);
    const Landing iced = RedShotUnder(K::Ice);

    // A landing that pops nothing but sits next to one plain red.
    Rows(4);
    Put(0, 0, K::Red);
    BaseBubble* shot = Shot(K::Red);
    bool neighbourClears = true;
    const float nextToOne = BotShotPlanner::ScoreLanding(level, 1, 0, *shot, &neighbourClears);
    EXPECT_FALSE(neighbourClears);

    EXPECT_TRUE(bare.clears);
    EXPECT_TRUE(locked.clears);  // the locks come off
    EXPECT_FALSE(iced.clears);   // only the shot itself goes
    EXPECT_GT(bare.value, locked.value);
    EXPECT_GT(locked.value, nextToOne);
    EXPECT_LT(iced.value, nextToOne);

    // The blue falls only when the bare reds leave; under locked reds it stays.
    Rows(4);
    Put(0, 0, K::Red);
    Put(0, 1, K::Red);
    Put(0, 5, K::Green);
    shot = Shot(K::Red);
    const float bareWithoutBlue = BotShotPlanner::ScoreLanding(level, 1, 0, *shot);
    EXPECT_GT(bare.value, bareWithoutBlue);
    Rows(4);
    Put(0, 0, K::Red, K::Lock);
    Put(0, 1, K::Red, K::Lock);
    Put(0, 5, K::Green);
    shot = Shot(K::Red);
    EXPECT_FLOAT_EQ(locked.value, BotShotPlanner::ScoreLanding(level, 1, 0, *shot));
}

TEST_F(BotScoringTest, PiecesAreKnownByIdentityNotByTheCellTheyClaim) {
    // Two reds above the landing; then the same with the right one still claiming its
    // neighbour's cell (as a piece may while it moves): both still pop.
    Rows(4);
    Put(0, 0, K::Red);
    Put(0, 1, K::Red);
    bool clears = false;
    const float straight = BotShotPlanner::ScoreLanding(level, 1, 0, *Shot(K::Red), &clears);
    ASSERT_TRUE(clears);

    Rows(4);
    Put(0, 0, K::Red);
    Put(0, 1, K::Red)->column = 0;
    clears = false;
    EXPECT_FLOAT_EQ(BotShotPlanner::ScoreLanding(level, 1, 0, *Shot(K::Red), &clears), straight);
    EXPECT_TRUE(clears);
}

}  // namespace
}  // namespace boardtest
