#pragma once
// Strict reading of the level table from the text of DataConfig.json. The game reads the file
// tolerantly and plays on with defaults; the checker instead reports every value that the game
// would have to replace, so content never relies on a default by accident.
#include <string>
#include <string_view>
#include <vector>

#include "src/board/BubbleLevelCFG.h"
#include "tools/levelcheck/LevelCheck.h"

namespace ZemraGame::Content {

struct LevelTable {
    std::vector<Games::BubbleLevelCFG> levels;
    std::vector<LevelFault> faults;  // what could not be read
};

class LevelTableReader {
public:
    static LevelTable Read(std::string_view jsonText);
    // The file's text; false when it cannot be read.
    static bool ReadFile(const std::string& path, std::string& text);
};

}  // namespace ZemraGame::Content
