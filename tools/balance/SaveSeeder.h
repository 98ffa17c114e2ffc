#pragma once
// The data folder of a player who has just reached a level: progress at that level and the win
// gold of every level before it. A play-test of level N on a fresh folder would otherwise be
// played as a beginner (level-1 guide, tools still locked), which is not how players meet it.
#include <filesystem>

namespace balance {

class SaveSeeder {
public:
    static constexpr int kWinGold = 15;
    // Writes the save into `dataDir` (created); false when it cannot be written.
    static bool SeedPlayer(const std::filesystem::path& dataDir, int level);
};

}  // namespace balance
