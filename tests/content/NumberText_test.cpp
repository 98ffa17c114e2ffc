/*
 * Checks how byte counts and fractions become text, including the boundaries between units and the
 * decimal marks of several cultures. The culture override is global, so the fixture sets it before
 * each test and clears it afterwards.
 */
#include "src/content/NumberText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/platform/Culture.h"
#include "src/content/AssetChecker.h"

using ZemraGame::NumberText;

namespace {

class NumberTextTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Culture::SetOverride("en-US"); }
    void TearDown() override { engine::Culture::SetOverride(""); }
};

TEST_F(NumberTextTest, ByteSizesSwitchUnitAtEachPowerOf1024) {
    constexpr std::int64_t K = 1024, M = K * K, G = M * K, T = G * K;
    // The unit is chosen before rounding: 1048575 bytes are still below 1M, so they are divided by
    // 1024 and 1023.999 prints as "1024.00K". T is the largest unit, hence "3000.00T", and a
    // negative count stays in plain bytes.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0B"},           {1023, "1023B"}, {1024, "1.00K"},        {1536, "1.50K"},
        {M - 1, "1024.00K"}, {M, "1.00M"},    {5 * M / 2, "2.50M"},   {G, "1.00G"},
        {T - 1, "1024.00G"}, {T, "1.00T"},    {3000 * T, "3000.00T"}, {-5, "-5B"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(NumberText::FileSize(bytes), text) << bytes;
        EXPECT_EQ(ZemraGame::AssetChecker::GetFileSize(bytes), text) << bytes;
    }
}

TEST_F(NumberTextTest, DecimalsAndPercentFollowTheCulture) {
    EXPECT_EQ(NumberText::Percent(0.5), "50.00%");
    EXPECT_EQ(NumberText::Percent(1), "100.00%");
    // 0.12345 is 12.345 percent, which is rounded up to two decimals.
    EXPECT_EQ(NumberText::Percent(0.12345), "12.35%");
    engine::Culture::SetOverride("ru-RU");
    EXPECT_EQ(NumberText::FileSize(1536), "1,50K");
    // Plain byte counts have no decimals, so the culture leaves them unchanged.
    EXPECT_EQ(NumberText::FileSize(1023), "1023B");
    // Russian puts a no-break space before the percent sign, so an ordinary space would not match.
    EXPECT_EQ(NumberText::Percent(0.5), "50,00\u00a0%");
    engine::Culture::SetOverride("zh-CN");
    EXPECT_EQ(NumberText::FileSize(1048576), "1.00M");
    EXPECT_EQ(NumberText::Percent(0.25), "25.00%");
    engine::Culture::SetOverride("pt-BR");
    EXPECT_EQ(NumberText::Percent(0.25), "25,00%");
}

}  // namespace
