#pragma once
// The audio table: sound ids to the names of their clips (the clips are content loaded by name).
#include <cstdint>
#include <map>
#include <string>

#include "src/config/BaseCFG.h"

namespace ZemraGame {

struct AudioCFGDataAsset : BaseCFG {
    std::map<int32_t, std::string> audioTable;

    // The clip name of a sound id; "" (logged) for an id the table does not hold.
    std::string TryGetAudioName(int32_t id) const;
};

}  // namespace ZemraGame
