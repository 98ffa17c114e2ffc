#pragma once
// The sound ids the game plays and the clip names behind them. The clips under assets/audio/
// carry these names.
#include <cstdint>
#include <map>
#include <string>

namespace ZemraGame::Content {

class AudioTable {
public:
    static std::map<int32_t, std::string> Clips();
};

}  // namespace ZemraGame::Content
