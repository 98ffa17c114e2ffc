#include <fstream>
#include <iostream>
#include <memory>

#include "engine/time/FrameLoop.h"
#include "engine/ui/EventSystem.h"
#include "src/app/GameRuntime.h"
#include "src/bot/AutoPlayer.h"

namespace ZemraGame {

void GameRuntime::StartBot(std::string& error, bool& ok) {
    if (!options_.autoplay) return;
    std::shared_ptr<std::ofstream> report;
    if (!options_.reportFile.empty()) {
        report = std::make_shared<std::ofstream>(options_.reportFile, std::ios::trunc);
        if (!*report) {
            error = "cannot write the report file " + options_.reportFile;
            ok = false;
            return;
        }
        *report << Bot::LevelOutcome::kCsvHeader << '\n' << std::flush;
    }
    Bot::BotOptions bot;
    bot.levels = options_.levels;
    bot.takeExtraShots = options_.botExtra == "yes";
    bot.skill = Bot::ParseBotSkill(options_.botSkill).value_or(Bot::BotSkill::Expert);
    bot.seed = options_.seed.value_or(1u);
    bot.onLevel = [report](const Bot::LevelOutcome& outcome) {
        std::cout << outcome.Line() << std::endl;
        if (report) *report << outcome.CsvRow() << '\n' << std::flush;
    };
    bot.onDone = [] { engine::FrameLoop::Instance().RequestQuit(0); };
    bot_ = std::make_unique<Bot::AutoPlayer>(std::move(bot));
    engine::EventSystem::Instance().AddSource([this](engine::InputQueue& queue) {
        if (bot_) bot_->Tick(queue);
    });
}

}  // namespace ZemraGame
