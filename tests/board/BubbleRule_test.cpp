/*
 * Pins down the score formulas, the levels that introduce each tool, and how a finished level is
 * written into the saved progress. The score rules depend on a count and, for popped bubbles, on
 * the shot type, while the tool rules also read the player's nowPlayLevel. FinishLevel updates two
 * records owned by the caller: the list of level results and the player's next level. No board is
 * involved, so the tests build their own save data.
 */
#include "src/board/BubbleRule.h"

#include <gtest/gtest.h>

#include <vector>

#include "src/board/BubbleUtils.h"
#include "src/save/BubbleLevelDataAsset.h"
#include "src/save/PlayerDataAsset.h"

namespace boardtest {
namespace {

using ZemraGame::BubbleLevelDataAsset;
using ZemraGame::PlayerDataAsset;
using ZemraGame::ToolType;
using ZemraGame::Games::BubbleRule;
using ZemraGame::Games::BubbleUtils;
using ZemraGame::Games::ShootType;

TEST(BubbleRuleTest, Scores) {
    struct Case {
        ShootType type;
        int count, score;
    };
    // The normal values fit 10 * n * (n - 1) / 2, so 5 bubbles give 100. The tool values fit 20
    // for the shot itself, then 20, 30, 40 and so on for each bubble: 5 bubbles give 20 + 20 + 30
    // + 40 + 50 + 60 = 220.
    for (const Case& c : std::vector<Case>{{ShootType::Normal, 3, 30},
                                           {ShootType::Normal, 4, 60},
                                           {ShootType::Normal, 5, 100},
                                           {ShootType::Normal, 1, 0},
                                           {ShootType::Bomb, 1, 40},
                                           {ShootType::Bomb, 5, 220},
                                           {ShootType::Thunder, 6, 290},
                                           {ShootType::RainBow, 0, 20},
                                           {ShootType::Rocket, 1, 40}})
        EXPECT_EQ(BubbleRule::GetDisappearBubbleScore(c.type, c.count), c.score)
            << static_cast<int>(c.type) << " x " << c.count;
    // Each fallen bubble is worth a flat 100.
    EXPECT_EQ(BubbleRule::GetFallingBubbleScore(4), 400);
    EXPECT_EQ(BubbleRule::GetFallingBubbleScore(0), 0);
    // The values fit 50 * (n + 1), so even 0 still earns 50.
    EXPECT_EQ(BubbleRule::GetOneStepBubbleScore(0), 50);
    EXPECT_EQ(BubbleRule::GetOneStepBubbleScore(5), 300);
}

TEST(BubbleRuleTest, ToolRulesOnlyInTheIntroducingLevelPlayedFirstTime) {
    struct Case {
        ToolType tool;
        int playerLevel, levelID;
        bool free, tips;
    };
    // Both answers need levelID to be the tool's own level (2, 5, 8 or 12) and nowPlayLevel to
    // equal it. A player at 9 replaying level 8 gets neither.
    const std::vector<Case> cases = {
        {ToolType::Bomb, 2, 2, false, true},  // the bomb is never free by this rule
        {ToolType::Rocket, 5, 5, false, true},
        {ToolType::Thunder, 8, 8, true, true},
        {ToolType::RainBow, 12, 12, true, true},
        {ToolType::Thunder, 9, 8, false, false},  // a replay of level 8
        {ToolType::RainBow, 12, 11, false, false},
        {ToolType::Thunder, 12, 12, false, false},
        {ToolType::RainBow, 8, 8, false, false},
        {ToolType::Bomb, 5, 5, false, false},
        {ToolType::Rocket, 2, 2, false, false},
        {ToolType::Bomb, 3, 2, false, false},
    };
    for (const Case& c : cases) {
        PlayerDataAsset player;
        player.nowPlayLevel = c.playerLevel;
        EXPECT_EQ(BubbleRule::IsFreeTool(c.tool, c.levelID, player), c.free)
            << static_cast<int>(c.tool) << " " << c.playerLevel << "/" << c.levelID;
        EXPECT_EQ(BubbleRule::IsShowToolTips(c.tool, c.levelID, player), c.tips)
            << static_cast<int>(c.tool) << " " << c.playerLevel << "/" << c.levelID;
    }
}

TEST(FinishLevelTest, KeepsTheBestResultAndOpensTheNextLevel) {
    struct Case {
        int playerLevelBefore, playerLevelAfter;
    };
    // The player's level becomes the larger of its old value and the finished level plus one: 1
    // jumps to 5, while 6 and 9 are never pulled back.
    for (const Case& c : std::vector<Case>{{1, 5}, {4, 5}, {5, 5}, {6, 6}, {9, 9}}) {
        PlayerDataAsset player;
        player.nowPlayLevel = c.playerLevelBefore;
        BubbleLevelDataAsset levels;
        levels.bubbleLevels.emplace_back(3, 1000, 3);
        // Level 4 sits at index 1, so the entry has to be found by its levelID and not by its
        // position.
        levels.bubbleLevels.emplace_back(4, 800, 2);

        BubbleUtils::FinishLevel(4, 500, 1, player, levels);
        ASSERT_EQ(levels.bubbleLevels.size(), 2u);
        EXPECT_EQ(levels.bubbleLevels[1].maxScore, 800);
        EXPECT_EQ(levels.bubbleLevels[1].nowStar, 2);
        EXPECT_EQ(levels.bubbleLevels[0].maxScore, 1000) << "other levels untouched";
        EXPECT_EQ(player.nowPlayLevel, c.playerLevelAfter) << c.playerLevelBefore;
    }
}

TEST(FinishLevelTest, BetterScoreAndStarsAreKeptSeparately) {
    PlayerDataAsset player;
    BubbleLevelDataAsset levels;
    BubbleUtils::FinishLevel(7, 1200, 1, player, levels);
    ASSERT_EQ(levels.bubbleLevels.size(), 1u) << "a first win creates the entry";
    EXPECT_EQ(levels.bubbleLevels[0].levelID, 7);
    EXPECT_EQ(levels.bubbleLevels[0].maxScore, 1200);
    EXPECT_EQ(levels.bubbleLevels[0].nowStar, 1);
    EXPECT_EQ(player.nowPlayLevel, 8);

    // The lower score is dropped while the higher star count from the same run is kept, so the
    // stored pair need not come from one run.
    BubbleUtils::FinishLevel(7, 900, 3, player, levels);
    EXPECT_EQ(levels.bubbleLevels[0].maxScore, 1200);
    EXPECT_EQ(levels.bubbleLevels[0].nowStar, 3);
    // The opposite mix: 1500 replaces 1200, but 2 stars do not replace 3.
    BubbleUtils::FinishLevel(7, 1500, 2, player, levels);
    EXPECT_EQ(levels.bubbleLevels[0].maxScore, 1500);
    EXPECT_EQ(levels.bubbleLevels[0].nowStar, 3);
    EXPECT_EQ(levels.bubbleLevels.size(), 1u);
    EXPECT_EQ(player.nowPlayLevel, 8);
}

}  // namespace
}  // namespace boardtest
