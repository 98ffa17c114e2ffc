#pragma once
// Maps a level name to a configuration id; kept for the level item table.
#include <cstdint>
#include <string>

namespace ZemraGame {

struct LevelItemCFG {
    std::string levelID;
    int32_t levelCFGID = 0;
};

}  // namespace ZemraGame
