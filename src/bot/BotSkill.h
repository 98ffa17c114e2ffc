#pragma once
// Which player the bot stands in for: the expert plans every shot over every reachable angle and
// aims within a degree or two; the casual player aims at what they see (CasualShotPicker).
#include <optional>
#include <string_view>

namespace ZemraGame::Bot {

enum class BotSkill { Expert, Casual };

// "expert" or "casual"; none for anything else.
constexpr std::optional<BotSkill> ParseBotSkill(std::string_view name) {
    if (name == "expert") return BotSkill::Expert;
    if (name == "casual") return BotSkill::Casual;
    return std::nullopt;
}

}  // namespace ZemraGame::Bot
