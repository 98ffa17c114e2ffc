/*
 * Finds a level item by linear scan and returns a pointer into levelItems, which changing that
 * vector can invalidate.
 */
#include "src/config/LevelCFGDataAsset.h"

#include <string>

#include "engine/platform/Log.h"

namespace ZemraGame {

const LevelItemCFG* LevelCFGDataAsset::GetLevelItem(std::string_view levelID) const {
    for (const auto& item : levelItems)
        if (item.levelID == levelID) return &item;
    engine::Log::Error("未找到对应的关卡数据,请检查配置表！ID:" + std::string(levelID));
    return nullptr;
}

}  // namespace ZemraGame
