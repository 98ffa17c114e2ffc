/*
 * Builds one tower step from its ids, rewards and level list.
 */
#include "src/save/ActivityTowerData.h"

#include <utility>

namespace ZemraGame {

// The strings are taken by value and moved in; finishCount and challengeProgress keep their
// defaults of 0.
ActivityTowerData::ActivityTowerData(int32_t towerOrder_, std::string towerID_, std::string cardID_,
                                     std::string normalRewards_, std::string clipRewards_,
                                     TowerItemType towerItemType_, const std::vector<std::string>& levelIDs)
    : towerOrder(towerOrder_),
      towerID(std::move(towerID_)),
      cardID(std::move(cardID_)),
      normalRewards(std::move(normalRewards_)),
      clipRewards(std::move(clipRewards_)),
      towerItemType(towerItemType_) {
    gameLevelInfos.reserve(levelIDs.size());
    // An empty levelIDs leaves the step with no levels.
    for (const auto& id : levelIDs)
        gameLevelInfos.emplace_back(id, GameType::Activity);
}

}  // namespace ZemraGame
