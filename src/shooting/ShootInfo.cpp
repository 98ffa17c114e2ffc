/*
 * Filling the record drops any earlier finish callback, so SetOnShootFinish has to be called after
 * SetShootInfo, not before.
 */
#include "src/shooting/ShootInfo.h"

namespace ZemraGame::Games {

void ShootInfo::SetShootInfo(std::vector<engine::Vector3> posPath, engine::Vector3 targetPos, int32_t row,
                             int32_t column) {
    psoInfo = std::move(posPath);
    onShootFinish = nullptr;
    targetPosWorld = targetPos;
    targetRow = row;
    targetColumn = column;
}

}  // namespace ZemraGame::Games
