/*
 * Sets up the run in which a bot plays: it opens the optional CSV report, turns the command line
 * into bot options and registers the bot as an input source. From then on the bot acts only when
 * that source is ticked, reports each level through onLevel, and ends the frame loop through
 * onDone.
 */
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>

#include "engine/time/FrameLoop.h"
#include "engine/ui/EventSystem.h"
#include "src/app/GameRuntime.h"
#include "src/app/PrintableText.h"
#include "src/bot/AutoPlayer.h"

namespace ZemraGame {

void GameRuntime::StartBot(std::string& error, bool& ok) {
    if (!options_.autoplay) return;
    if (!options_.reportFile.empty()) {
        report_ = std::make_shared<std::ofstream>(options_.reportFile, std::ios::trunc);
        // Writing and flushing the header now makes an unwritable file fail the start, not a run
        // already under way. An earlier report is truncated.
        if (!*report_ || !(*report_ << Bot::LevelOutcome::kCsvHeader << '\n' << std::flush)) {
            error = "cannot write the report file " + PrintableExcerpt(options_.reportFile, 240) + ": " +
                    std::strerror(errno);
            ok = false;
            return;
        }
    }
    Bot::BotOptions bot;
    bot.levels = options_.levels;
    bot.takeExtraShots = options_.botExtra == "yes";
    bot.skill = Bot::ParseBotSkill(options_.botSkill).value_or(Bot::BotSkill::Expert);
    // Without a given seed it is 1, so such runs share the same one.
    bot.seed = options_.seed.value_or(1u);
    bot.maxGrantsPerLevel = options_.botGrants;
    bot.shotCap = options_.botShotCap;
    bot.onLevel = [this](const Bot::LevelOutcome& outcome) {
        std::cout << outcome.Line() << std::endl;
        // Rows go out one by one, so the first that is lost is told once.
        if (report_ && *report_ && !(*report_ << outcome.CsvRow() << '\n' << std::flush))
            WriteFailed("report", "cannot write " + options_.reportFile + ": " + std::strerror(errno));
    };
    bot.onDone = [] { engine::FrameLoop::Instance().RequestQuit(0); };
    bot_ = std::make_unique<Bot::AutoPlayer>(std::move(bot));
    engine::EventSystem::Instance().AddSource([this](engine::InputQueue& queue) {
        if (bot_) bot_->Tick(queue);
    });
}

}  // namespace ZemraGame
