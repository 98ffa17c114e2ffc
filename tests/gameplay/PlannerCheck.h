#pragma once
// Holds the bot's shipped planner to a reference sweep on shipped boards, for the gameplay and the
// soak suites.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/GameplayFixture.h"
#include "src/app/GameStart.h"
#include "src/board/BubbleUtils.h"
#include "src/bot/AutoPlayer.h"
#include "src/bot/BotShotPlanner.h"
#include "src/shooting/BubbleGame.h"
#include "src/shooting/ShooterController.h"

namespace gameplaytest {

// Plans of the shipped planner and of a reference sweep, both with seeds 1 to 3, on the board as
// it stands; each leaves the aim on its angle and the cell locator where its last request put it.
inline void ExpectSamePlans(ZemraGame::Games::ShooterController& aim, ZemraGame::Games::BubbleGame& game,
                            ZemraGame::Bot::BotShotPlanner::Sweep reference) {
    using ZemraGame::Bot::BotShotPlanner;
    auto locator = [] {
        auto o = ZemraGame::Games::BubbleUtils::obj_Location.lock();
        return o != nullptr ? o->transform().anchoredPosition() : engine::Vector2{};
    };
    for (uint32_t seed : {1u, 2u, 3u}) {
        BotShotPlanner shipped(seed), full(seed, reference);
        const ZemraGame::Bot::BotShotPlan a = shipped.Plan(aim, game, true);
        const std::vector<engine::Vector3> pathA = aim.hitsPoint;
        const engine::Vector2 locatorA = locator();
        const ZemraGame::Bot::BotShotPlan b = full.Plan(aim, game, true);
        EXPECT_EQ(pathA, aim.hitsPoint);
        EXPECT_EQ(locatorA, locator());
        ASSERT_TRUE(b.found);
        EXPECT_EQ(a.found, b.found);
        EXPECT_EQ(a.angle, b.angle) << "seed " << seed;
        EXPECT_EQ(a.swap, b.swap);
        EXPECT_EQ(a.row, b.row);
        EXPECT_EQ(a.column, b.column);
        EXPECT_EQ(a.value, b.value);
        EXPECT_EQ(a.clears, b.clears);
    }
}

class PlannerCheckTest : public GameplayFixture {
protected:
    void TearDown() override {
        StopBot();
        GameplayFixture::TearDown();
    }

    // Boots into `level` with the bot at the controls (it closes the windows some levels open
    // first, and has not shot yet when the launcher is first ready) and compares the plans on
    // the starting board; `inPlay` also compares them after the bot's 2nd, 4th and 6th shots
    // while the level lasts.
    void CheckLevel(int level, bool inPlay) {
        SCOPED_TRACE("level " + std::to_string(level));
        std::string error;
        ASSERT_TRUE(ZemraGame::GameStart::Run(level, error)) << error;
        ZemraGame::Bot::BotOptions options;
        options.levels = 1;
        options.seed = 7;
        bot_ = std::make_unique<ZemraGame::Bot::AutoPlayer>(options);
        source_ = engine::EventSystem::Instance().AddSource([this](engine::InputQueue& q) { bot_->Tick(q); });
        ASSERT_TRUE(WaitUntil([this] { return game() != nullptr && game()->IsCanShoot(); }, 600));
        ASSERT_EQ(bot_->shotsTaken(), 0);
        auto* aim = screen()->gameObject()->GetComponentInChildren<ZemraGame::Games::ShooterController>();
        ASSERT_NE(aim, nullptr);
        constexpr auto kFresh = ZemraGame::Bot::BotShotPlanner::Sweep::CoarseToFineFresh;
        ExpectSamePlans(*aim, *game(), kFresh);
        for (int shots : {2, 4, 6}) {
            if (!inPlay) break;
            SCOPED_TRACE(std::to_string(shots) + " shots in");
            ASSERT_TRUE(WaitUntil(
                [&] { return game()->isGameOver || (bot_->shotsTaken() >= shots && game()->IsCanShoot()); },
                60 * 60));
            if (game()->isGameOver) break;  // a short level is over sooner
            ExpectSamePlans(*aim, *game(), kFresh);
        }
        StopBot();
    }

private:
    void StopBot() {
        if (source_) engine::EventSystem::Instance().RemoveSource(source_);
        source_ = 0;
        bot_.reset();
    }

    std::unique_ptr<ZemraGame::Bot::AutoPlayer> bot_;
    int source_ = 0;
};

}  // namespace gameplaytest
