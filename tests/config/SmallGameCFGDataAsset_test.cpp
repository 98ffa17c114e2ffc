/*
 * Checks lookups in three configuration tables: levels by number, audio clips by id and level
 * items by name. The level tests build small tables whose ids reveal which record was returned,
 * then compare wrapping, non-wrapping and random access. Failed lookups are expected to return
 * null, false or an empty name, and several tests also check the logged message.
 */
#include "src/config/SmallGameCFGDataAsset.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "src/config/AudioCFGDataAsset.h"
#include "src/config/LevelCFGDataAsset.h"

using engine::LogCapture;
using engine::LogLevel;
using ZemraGame::SmallGameCFGDataAsset;

namespace {

// Record p carries levelID 1000 + p + 1, so a found record tells which position it came from.
SmallGameCFGDataAsset TableOf(int32_t n) {
    SmallGameCFGDataAsset table;
    for (int32_t p = 0; p < n; ++p) {
        auto& level = table.bubbleLevelInfo.emplace_back();
        // Position 0 gets 1001 and position 9 gets 1010, so an id can't be confused with a level
        // number.
        level.levelID = 1000 + p + 1;
        // Every fifth record is hard: 1005, 1010 and so on.
        level.isHard = (p + 1) % 5 == 0;
    }
    return table;
}

TEST(SmallGameCFGDataAssetTest, LevelNumbersPastTheTableWrapAround) {
    const SmallGameCFGDataAsset table = TableOf(100);
    // Both numbers count from 1, so a position is one more than the vector index.
    struct Case {
        int32_t level, position;
    };
    // Multiples of the table size must land on the last record: 200 gives 100, not 0. 101 and 301
    // start over at 1, and 999 gives 99.
    const Case cases[] = {{1, 1},    {50, 50}, {100, 100}, {101, 1},       {200, 100},
                          {250, 50}, {301, 1}, {999, 99},  {INT32_MAX, 47}};  // 2147483647 mod 100
    for (const Case& c : cases) {
        const auto* record = table.GetBubbleLevelCFG(c.level);
        ASSERT_NE(record, nullptr) << c.level;
        EXPECT_EQ(record->levelID, 1000 + c.position) << c.level;
    }
    const SmallGameCFGDataAsset one = TableOf(1);
    EXPECT_EQ(one.GetBubbleLevelCFG(7)->levelID, 1001);
}

TEST(SmallGameCFGDataAssetTest, NumbersZeroAndBelowAndAnEmptyTableFindNothing) {
    const SmallGameCFGDataAsset table = TableOf(10);
    LogCapture log;
    EXPECT_EQ(table.GetBubbleLevelCFG(0), nullptr);
    // -10 is a multiple of the table size, so its remainder is 0; it must still be refused, not
    // wrapped to a valid record.
    EXPECT_EQ(table.GetBubbleLevelCFG(-10), nullptr);
    // The smallest value has no room for subtracting one, which makes it the edge case for index
    // arithmetic.
    EXPECT_EQ(table.GetBubbleLevelCFG(INT32_MIN), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "未找到关卡ID配置，ID：-10"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "顺序不对：0"), 1);

    log.Clear();
    const SmallGameCFGDataAsset empty;
    EXPECT_EQ(empty.GetBubbleLevelCFG(1), nullptr);
    EXPECT_EQ(empty.GetBubbleLevelCFG(5), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "未找到关卡ID配置，ID：5"), 1);
    // With no record to ask, a level counts as not hard.
    EXPECT_FALSE(empty.GetLevelIsHard(5));
    EXPECT_EQ(empty.RandomGetOneLevel(), nullptr);
}

// 10 is the last valid number here, and 11 gives null where GetBubbleLevelCFG would return to the
// first record.
TEST(SmallGameCFGDataAssetTest, TryGetBubbleLevelDoesNotWrap) {
    const SmallGameCFGDataAsset table = TableOf(10);
    EXPECT_EQ(table.TryGetBubbleLevel(10)->levelID, 1010);
    LogCapture log;
    EXPECT_EQ(table.TryGetBubbleLevel(11), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "顺序不对：11"), 1);
}

// With ten records, 15 wraps to 5 and 20 to 10, both hard, while 21 wraps to 1, which is not.
TEST(SmallGameCFGDataAssetTest, HardnessFollowsTheWrappedRecord) {
    const SmallGameCFGDataAsset table = TableOf(10);
    EXPECT_TRUE(table.GetLevelIsHard(5));
    EXPECT_TRUE(table.GetLevelIsHard(15));
    EXPECT_TRUE(table.GetLevelIsHard(20));
    EXPECT_FALSE(table.GetLevelIsHard(21));
}

TEST(SmallGameCFGDataAssetTest, RandomLevelReachesEveryRecordAndLogsIt) {
    const SmallGameCFGDataAsset table = TableOf(5);
    // A fixed seed makes the draws repeatable, so the set of seen ids can't vary between runs.
    engine::Random::Seed(7);
    std::set<int32_t> seen;
    LogCapture log;
    for (int i = 0; i < 200; ++i) {
        const auto* record = table.RandomGetOneLevel();
        ASSERT_NE(record, nullptr);
        // Pointer distance from the start of the vector shows that the result refers into the
        // table and is not a copy.
        ASSERT_GE(record - table.bubbleLevelInfo.data(), 0);
        ASSERT_LT(record - table.bubbleLevelInfo.data(), 5);
        seen.insert(record->levelID);
    }
    EXPECT_EQ(seen, (std::set<int32_t>{1001, 1002, 1003, 1004, 1005}));
    EXPECT_EQ(log.Count("随机Index"), 200);
    // Count accepts a partial match: the text stops before the last digit, so it fits 1001 to 1005
    // and each draw counts once.
    EXPECT_EQ(log.Count("随机ID100"), 200);
}

TEST(AudioCFGDataAssetTest, ClipNamesByIdAndEmptyForUnknownIds) {
    ZemraGame::AudioCFGDataAsset audio;
    audio.audioTable = {{11, "bgm_main"}, {32, "ui_click"}};
    EXPECT_EQ(audio.TryGetAudioName(32), "ui_click");
    LogCapture log;
    EXPECT_EQ(audio.TryGetAudioName(12), "");
    EXPECT_EQ(log.Count("未找到对应的音效值，ID:12"), 1);
}

TEST(LevelCFGDataAssetTest, FirstItemWithTheNameOrNone) {
    ZemraGame::LevelCFGDataAsset items;
    // The name "a" appears twice with different ids, so the result 1 proves that the earlier item
    // wins.
    items.levelItems = {{"a", 1}, {"b", 2}, {"a", 3}};
    EXPECT_EQ(items.GetLevelItem("a")->levelCFGID, 1);
    LogCapture log;
    EXPECT_EQ(items.GetLevelItem("c"), nullptr);
    EXPECT_EQ(log.Count("未找到对应的关卡数据,请检查配置表！ID:c"), 1);
}

}  // namespace
