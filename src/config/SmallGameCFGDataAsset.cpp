/*
 * Finds level records in a table whose numbering starts at 1. The wrapping lookup folds a number
 * past the end back into range and passes it to the strict lookup, which turns down positions
 * outside the table or listed in refusedPositions; the hard flag goes through the wrapping one.
 * The pointers handed out lead into bubbleLevelInfo itself, so they do not survive a change that
 * reallocates that vector.
 */
#include "src/config/SmallGameCFGDataAsset.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

namespace ZemraGame {

const Games::BubbleLevelCFG* SmallGameCFGDataAsset::GetBubbleLevelCFG(int32_t cfgID) const {
    // The table is far shorter than INT32_MAX, so its size fits the level number's type.
    const auto n = static_cast<int32_t>(bubbleLevelInfo.size());
    // With 30 records, 31 becomes 1 and 65 becomes 5; 60 leaves remainder 0, which stands for the
    // last record, 30. Numbers of 0 or below pass unchanged and fail in TryGetBubbleLevel.
    if (n > 0 && cfgID > n) {
        cfgID %= n;
        if (cfgID == 0) cfgID = n;
    }
    const Games::BubbleLevelCFG* record = TryGetBubbleLevel(cfgID);
    if (record == nullptr) engine::Log::Error("未找到关卡ID配置，ID：" + std::to_string(cfgID));
    return record;
}

const Games::BubbleLevelCFG* SmallGameCFGDataAsset::TryGetBubbleLevel(int32_t name) const {
    // Widened before the subtraction, since INT32_MIN - 1 would overflow in 32 bits.
    const int64_t position = static_cast<int64_t>(name) - 1;
    if (position < 0 || position >= static_cast<int64_t>(bubbleLevelInfo.size())) {
        engine::Log::Error("顺序不对：" + std::to_string(name));
        return nullptr;
    }
    if (refusedPositions.count(static_cast<size_t>(position)) != 0) {
        engine::Log::Error("level record " + std::to_string(name) +
                           " was refused when the level table was read");
        return nullptr;
    }
    return &bubbleLevelInfo[static_cast<size_t>(position)];
}

bool SmallGameCFGDataAsset::GetLevelIsHard(int32_t cfgID) const {
    const Games::BubbleLevelCFG* record = GetBubbleLevelCFG(cfgID);
    return record != nullptr && record->isHard;
}

const Games::BubbleLevelCFG* SmallGameCFGDataAsset::RandomGetOneLevel() const {
    if (bubbleLevelInfo.empty()) return nullptr;
    const int index = engine::Random::Range(0, static_cast<int>(bubbleLevelInfo.size()));
    const Games::BubbleLevelCFG& record = bubbleLevelInfo[static_cast<size_t>(index)];
    engine::Log::Debug("随机Index" + std::to_string(index));
    engine::Log::Debug("随机ID" + std::to_string(record.levelID));
    return &record;
}

}  // namespace ZemraGame
