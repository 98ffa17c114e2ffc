/*
 * Builds a tower's steps from a list of ids, using each id's position as the step's order.
 */
#include "src/save/ActivityTowerDataInfo.h"

#include <utility>

namespace ZemraGame {

ActivityTowerDataInfo::ActivityTowerDataInfo(std::string activityID_,
                                             const std::vector<std::string>& towerIDs)
    : activityID(std::move(activityID_)) {
    towers.reserve(towerIDs.size());
    int32_t order = 0;
    // The postfix increment passes the old value, so a third id gets order 2.
    for (const auto& id : towerIDs)
        towers.emplace_back(order++, id, "", "", "", TowerItemType::Normal, std::vector<std::string>{});
}

}  // namespace ZemraGame
