// The autoplay bot playing the shipped game through the input queue only.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gameplay/GameplayFixture.h"
#include "gameplay/PlannerCheck.h"
#include "src/bot/AutoPlayer.h"
#include "src/bot/BotShotPlanner.h"
#include "src/bot/CasualShotPicker.h"
#include "src/save/PlayerDataAsset.h"
#include "src/shooting/Bubble.h"
#include "src/shooting/ShooterController.h"

namespace gameplaytest {
namespace {

using ZemraGame::Bot::AutoPlayer;
using ZemraGame::Bot::BotOptions;
using ZemraGame::Bot::LevelOutcome;

class AutoplayTest : public GameplayFixture {
protected:
    void TearDown() override {
        if (source_) engine::EventSystem::Instance().RemoveSource(source_);
        bot_.reset();
        GameplayFixture::TearDown();
    }

    // Starts the bot for `levels` levels and runs frames until it is done or `frameLimit` pass.
    void RunBot(int levels, bool extra, int frameLimit,
                ZemraGame::Bot::BotSkill skill = ZemraGame::Bot::BotSkill::Expert) {
        BotOptions options;
        options.skill = skill;
        options.levels = levels;
        options.takeExtraShots = extra;
        options.seed = 7;
        options.onDone = [this] { done_ = true; };
        bot_ = std::make_unique<AutoPlayer>(options);
        source_ = engine::EventSystem::Instance().AddSource([this](engine::InputQueue& q) { bot_->Tick(q); });
        WaitUntil([this] { return done_; }, frameLimit);
    }

    std::unique_ptr<AutoPlayer> bot_;
    int source_ = 0;
    bool done_ = false;
};

TEST_F(AutoplayTest, WinsTheFirstLevelsOneAfterAnotherThroughTheWindows) {
    StartLevel(1);
    RunBot(3, false, 60 * 60 * 8);
    ASSERT_TRUE(done_) << "the bot finished " << bot_->outcomes().size() << " of 3 levels after "
                       << bot_->shotsTaken() << " shots";
    const std::vector<LevelOutcome>& out = bot_->outcomes();
    ASSERT_EQ(out.size(), 3u);
    for (size_t i = 0; i < out.size(); ++i) {
        SCOPED_TRACE(out[i].Line());
        EXPECT_EQ(out[i].level, static_cast<int>(i) + 1);
        EXPECT_TRUE(out[i].won);
        EXPECT_GE(out[i].stars, 1);
        EXPECT_GT(out[i].score, 0);
        EXPECT_GT(out[i].shotsUsed, 0);
        EXPECT_LE(out[i].shotsUsed, out[i].shotsTotal);
    }
    // Every shot went through the aim (a traced shot per launch), and the save followed the wins.
    EXPECT_EQ(static_cast<int>(Events("shot").size()), bot_->shotsTaken());
    EXPECT_EQ(Events("level_won").size(), 3u);
    // The win window records the last result as it opens.
    EXPECT_TRUE(WaitUntil([this] { return game()->Player()->nowPlayLevel == 4; }, 300));
}

// The plan's "pops something" flag decides whether the bot spends a tool instead, so it must
// agree with the board rules for the chosen cell and bubble.
TEST_F(AutoplayTest, APlanSaysWhetherItsShotPops) {
    StartLevel(1);
    auto* aim = screen()->gameObject()->GetComponentInChildren<ZemraGame::Games::ShooterController>();
    ASSERT_NE(aim, nullptr);
    ZemraGame::Bot::BotShotPlanner planner(3);
    const ZemraGame::Bot::BotShotPlan plan = planner.Plan(*aim, *game(), true);
    ASSERT_TRUE(plan.found);
    const ZemraGame::Games::Bubble* shot = plan.swap ? aim->nextBubble : aim->currentBubble;
    ASSERT_NE(shot, nullptr);
    bool clears = false;
    ZemraGame::Bot::BotShotPlanner::ScoreLanding(game()->level, plan.row, plan.column, *shot, &clears);
    EXPECT_EQ(plan.clears, clears);
    // The first level's launcher colours are chosen so that the first shot can pop.
    EXPECT_TRUE(plan.clears) << "cell " << plan.row << "," << plan.column;
}

// The coarse sweep skips angles between two that land in the same cell; on the shipped boards,
// with their many kinds (levels past the introductions, so no window is open), it must still choose what
// casting every angle chooses.
TEST_F(AutoplayTest, TheCoarseSweepChoosesWhatTheFullSweepChooses) {
    for (int level : {1, 7, 25, 35, 45, 60, 85, 110, 135, 170, 199}) {
        SCOPED_TRACE("level " + std::to_string(level));
        StartLevel(level);
        auto* aim = screen()->gameObject()->GetComponentInChildren<ZemraGame::Games::ShooterController>();
        ASSERT_NE(aim, nullptr);
        ExpectSamePlans(*aim, *game(), ZemraGame::Bot::BotShotPlanner::Sweep::EveryAngle);
    }
}

// What the planner works out once while the board holds still must leave every choice as casting
// each angle afresh makes it: on the starting boards of levels across the table (those that open a
// window first among them) and on boards the bot has played on. The soak suite checks every level.
TEST_F(PlannerCheckTest, WhatThePlannerKeepsWhileTheBoardHoldsStillChangesNoChoice) {
    for (int level : {1, 7, 18, 20, 30, 45, 60, 85, 110, 135, 157, 163, 199})
        CheckLevel(level, false);
    for (int level : {12, 52, 132})
        CheckLevel(level, true);
}

// The casual model aims only at what a person sees: straight shots and shots off one wall, at a
// cell the aim really lands in.
TEST_F(AutoplayTest, ACasualPlanStraightOrOffOneWallAtItsCell) {
    StartLevel(4);
    auto* aim = screen()->gameObject()->GetComponentInChildren<ZemraGame::Games::ShooterController>();
    ASSERT_NE(aim, nullptr);
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        ZemraGame::Bot::CasualShotPicker picker(seed);
        const ZemraGame::Bot::BotShotPlan plan = picker.Plan(*aim, *game(), true);
        ASSERT_TRUE(plan.found);
        // The aim is left on the chosen angle, so its path is the one the plan judged.
        ASSERT_TRUE(aim->hitDetected);
        EXPECT_LE(aim->hitsPoint.size(), 2u);
        EXPECT_EQ(picker.lastWasBank(), aim->hitsPoint.size() == 2u);
        EXPECT_EQ(aim->nowCorrectRow, plan.row);
        EXPECT_EQ(aim->nowCorrectColumn, plan.column);
    }
}

TEST_F(AutoplayTest, TheCasualModelFinishesALevelThroughTheWindows) {
    StartLevel(1);
    RunBot(1, false, 60 * 60 * 4, ZemraGame::Bot::BotSkill::Casual);
    ASSERT_TRUE(done_) << "after " << bot_->shotsTaken() << " shots";
    ASSERT_EQ(bot_->outcomes().size(), 1u);
    EXPECT_EQ(bot_->outcomes()[0].level, 1);
    EXPECT_GT(bot_->outcomes()[0].shotsUsed, 0);
    EXPECT_EQ(static_cast<int>(Events("shot").size()), bot_->shotsTaken());
}

TEST(LevelOutcomeTest, PrintsTheAgreedLine) {
    LevelOutcome o{7, true, 2310, 2, 14, 25};
    EXPECT_EQ(o.Line(), "level 7: won score=2310 stars=2 shots=14/25");
    o.won = false;
    o.stars = 0;
    EXPECT_EQ(o.Line(), "level 7: failed score=2310 stars=0 shots=14/25");
    EXPECT_EQ(o.CsvRow(), "7,0,2310,0,14,25,0");
    o.gaveUp = true;
    EXPECT_EQ(o.Line(), "level 7: failed score=2310 stars=0 shots=14/25 (gave up)");
    EXPECT_EQ(o.CsvRow(), "7,0,2310,0,14,25,1");
}

}  // namespace
}  // namespace gameplaytest
