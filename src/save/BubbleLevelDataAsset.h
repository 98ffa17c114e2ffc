#pragma once
// Results of the levels won so far, in the order in which they were first finished.
#include <cstdint>
#include <vector>

namespace ZemraGame {

// One level's best result.
struct BubbleLevelDataInfo {
    int32_t levelID = 0;  // the level number on the map
    int32_t maxScore = 0;
    int32_t nowStar = 0;  // 0 to 3

    BubbleLevelDataInfo() = default;
    BubbleLevelDataInfo(int32_t levelID_, int32_t maxScore_, int32_t nowStar_)
        : levelID(levelID_), maxScore(maxScore_), nowStar(nowStar_) {}
};

struct BubbleLevelDataAsset {
    std::vector<BubbleLevelDataInfo> bubbleLevels;

    // The first entry of the level, or none. Read-only.
    const BubbleLevelDataInfo* CheckLevelInfoIsExist(int32_t levelID) const {
        for (const auto& info : bubbleLevels)
            if (info.levelID == levelID) return &info;
        return nullptr;
    }

    // The first entry of the level, appended as (levelID, 0, 0) when missing. The reference
    // lasts until the next entry is appended.
    BubbleLevelDataInfo& GetBubbleLevel(int32_t levelID) {
        for (auto& info : bubbleLevels)
            if (info.levelID == levelID) return info;
        return bubbleLevels.emplace_back(levelID, 0, 0);
    }
};

}  // namespace ZemraGame
