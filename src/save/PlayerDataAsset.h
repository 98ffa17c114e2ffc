#pragma once
// The player's progress record: current level, gold and owned tools. Shared and changed in
// place; written to the save file by the save data manager.
#include <algorithm>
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

    // Signed; no bound here, callers test affordability first. Sums stop at the ends of 32 bits
    // rather than wrap (a save may hold any 32-bit count).
    void AddGold(int32_t addGoldCount) { goldCount = Sum(goldCount, addGoldCount); }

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
                bombCount = Sum(bombCount, count);
                break;
            case ToolType::Thunder:
                thunderCount = Sum(thunderCount, count);
                break;
            case ToolType::RainBow:
                rainBowCount = Sum(rainBowCount, count);
                break;
            case ToolType::Rocket:
                rocketCount = Sum(rocketCount, count);
                break;
        }
    }

private:
    static int32_t Sum(int32_t a, int32_t b) {
        const int64_t sum = int64_t{a} + b;
        return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
    }
};

}  // namespace ZemraGame
