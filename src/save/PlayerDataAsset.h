#pragma once
// The player's progress record: current level, gold and owned tools. Shared and changed in
// place; written to the save file by the save data manager.
#include <cstdint>
#include <string>

namespace ZemraGame {

// The tools the player owns and spends. The values equal the tool values of the shot kinds.
enum class ToolType : int32_t {
    Bomb = 1,
    Thunder = 2,
    RainBow = 3,
    Rocket = 4,
};

struct PlayerDataAsset {
    std::string playerName;    // never set
    int32_t playerID = 0;      // never set
    int32_t nowPlayLevel = 1;  // highest level the player may play; opened at start-up
    int32_t goldCount = 0;
    int32_t bombCount = 0;
    int32_t rainBowCount = 0;
    int32_t thunderCount = 0;
    int32_t rocketCount = 0;

    // Signed; no bound here, callers test affordability first.
    void AddGold(int32_t addGoldCount) { goldCount += addGoldCount; }

    // Any value other than Bomb, Thunder or RainBow reads the rocket count.
    int32_t GetToolCount(ToolType type) const {
        switch (type) {
            case ToolType::Bomb:
                return bombCount;
            case ToolType::Thunder:
                return thunderCount;
            case ToolType::RainBow:
                return rainBowCount;
            default:
                return rocketCount;
        }
    }

    // Adds the signed count (-1 when a paid tool is shot); unknown types change nothing.
    void UseTool(ToolType type, int32_t count) {
        switch (type) {
            case ToolType::Bomb:
                bombCount += count;
                break;
            case ToolType::Thunder:
                thunderCount += count;
                break;
            case ToolType::RainBow:
                rainBowCount += count;
                break;
            case ToolType::Rocket:
                rocketCount += count;
                break;
        }
    }
};

}  // namespace ZemraGame
