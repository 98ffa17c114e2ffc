/*
 * Fills a chip with activity levels in the order of the given ids, keeping duplicates; no ids
 * means no levels.
 */
#include "src/save/ActivityCardChipData.h"

namespace ZemraGame {

ActivityCardChipData::ActivityCardChipData(int32_t chipID_, const std::vector<std::string>& levelIDs)
    : chipID(chipID_) {
    gameLevelInfos.reserve(levelIDs.size());
    for (const auto& id : levelIDs)
        gameLevelInfos.emplace_back(id, GameType::Activity);
}

}  // namespace ZemraGame
