/*
 * Follows a text lookup from the device culture to the string shown: Init maps the culture name to
 * a position in the language list, and GetLocalizationText reads ids from the table at that
 * position, together with the font of the language. Lookups are all or nothing and give an empty
 * optional on failure; LocalizationFallback turns that into placeholder texts and an error line.
 * The last test covers the config tables, which GetGameCFG finds by type inside the asset passed
 * to Init.
 */
#include "src/config/ConfigManager.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Culture.h"
#include "engine/platform/Log.h"
#include "src/config/LocalizationFallback.h"

using engine::LogCapture;
using ZemraGame::ConfigManager;
using ZemraGame::LanguageList;
using ZemraGame::LocalizationFallback;
using ZemraGame::LocalizationLanguage;
using ZemraGame::WCFGDataAsset;

namespace {

// Four languages whose texts name their position, so a wrong language choice shows in the text.
std::shared_ptr<LanguageList> FourLanguages() {
    // Positions match what LanguageOfCulture returns: 0 en, 1 ru, 2 zh, 3 pt. Only zh has font 1,
    // so a font taken from the wrong language can show too.
    auto list = std::make_shared<LanguageList>();
    const char* names[] = {"en", "ru", "zh", "pt"};
    for (int32_t position = 0; position < 4; ++position) {
        LocalizationLanguage language;
        language.languageId = 40 + position;  // unlike the position: lookups go by position
        language.languageFont = position == 2 ? 1 : 0;
        for (int id = 1; id <= 6; ++id)
            language.languageTable[std::to_string(id)] = std::string(names[position]) + std::to_string(id);
        list->push_back(std::move(language));
    }
    return list;
}

// Ties the override to a scope, so the destructor runs even when the scope is left early.
class CultureGuard {
public:
    explicit CultureGuard(std::string_view name) { engine::Culture::SetOverride(name); }
    ~CultureGuard() { engine::Culture::SetOverride(""); }
};

// The culture matters only during Init: the guard ends with this function, yet the returned
// manager keeps its language. The default argument is evaluated per call, so managers built with
// it do not share a list.
ConfigManager ManagerFor(std::string_view culture,
                         std::shared_ptr<const LanguageList> languages = FourLanguages()) {
    CultureGuard guard(culture);
    ConfigManager mgr;
    mgr.Init(std::make_shared<WCFGDataAsset>(), std::move(languages));
    return mgr;
}

// uk-RU is Russian through its region, pt-ru is Russian because ru is tried before pt, and ZH-CN
// falls to position 0 because upper-case ZH is not looked for.
TEST(ConfigManagerLanguageTest, CultureNamesPickPositionsBySubstringInOrder) {
    struct Case {
        const char* culture;
        int32_t position;
    };
    // "ru"/"RU" first, then "pt", then "zh"; plain substrings, case as given.
    const Case cases[] = {
        {"ru-RU", 1}, {"RU", 1},    {"uk-RU", 1}, {"pt-ru", 1}, {"pt-BR", 3}, {"pt-PT", 3}, {"zh-pt", 3},
        {"zh-CN", 2}, {"zh-TW", 2}, {"en-US", 0}, {"de-DE", 0}, {"", 0},      {"ZH-CN", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConfigManager::LanguageOfCulture(c.culture), c.position) << c.culture;
}

TEST(ConfigManagerLanguageTest, InitTakesTheLanguageFromTheDeviceCulture) {
    EXPECT_EQ(ManagerFor("pt-BR").GetNowLanguage(), ConfigManager::kPortuguese);
    EXPECT_EQ(ManagerFor("zh-CN").GetNowLanguage(), ConfigManager::kChinese);
    const ConfigManager ru = ManagerFor("ru-RU");
    EXPECT_EQ(ru.GetNowLanguage(), ConfigManager::kRussian);
    EXPECT_EQ(ru.GetLocalizationText(3), (ZemraGame::TextAndFont{"ru3", 0}));
    EXPECT_EQ(ManagerFor("zh-CN").GetLocalizationText(3), (ZemraGame::TextAndFont{"zh3", 1}));
}

// Both ends of a range are included: 3 to 5 gives three texts and 4 to 4 gives one. A list keeps
// its repeated ids.
TEST(ConfigManagerTextTest, ListAndRangeKeepOrderAndCarryTheLanguageFont) {
    const ConfigManager mgr = ManagerFor("zh-CN");
    const auto range = mgr.GetLocalizationText(3, 5);
    ASSERT_TRUE(range);
    EXPECT_EQ(range->first, (std::vector<std::string>{"zh3", "zh4", "zh5"}));
    EXPECT_EQ(range->second, 1);

    const auto single = mgr.GetLocalizationText(4, 4);
    ASSERT_TRUE(single);
    EXPECT_EQ(single->first, std::vector<std::string>{"zh4"});

    const auto list = mgr.GetLocalizationText(std::vector<int32_t>{5, 1, 5});
    ASSERT_TRUE(list);
    EXPECT_EQ(list->first, (std::vector<std::string>{"zh5", "zh1", "zh5"}));
    EXPECT_EQ(list->second, 1);
}

TEST(ConfigManagerTextTest, FailedLookupsGiveNone) {
    const ConfigManager en = ManagerFor("en-US");
    EXPECT_FALSE(en.GetLocalizationText(7));
    EXPECT_FALSE(en.GetLocalizationText(-1));
    // Id 1 exists, but one missing id fails the whole list instead of leaving a hole in it.
    EXPECT_FALSE(en.GetLocalizationText(std::vector<int32_t>{1, 7}));
    EXPECT_FALSE(en.GetLocalizationText(5, 7));  // runs past the last id
    EXPECT_FALSE(en.GetLocalizationText(5, 3));  // ends before it starts
    // The full int32 span holds 2^32 ids, so a count kept in int32_t would overflow.
    EXPECT_FALSE(en.GetLocalizationText(INT32_MIN, INT32_MAX));

    // Only two languages: Portuguese (position 3) is missing, so every lookup fails.
    auto two = FourLanguages();
    // Keeps en and ru. A manager whose own language is absent does not fall back to the first one.
    two->resize(2);
    EXPECT_FALSE(ManagerFor("pt-BR", two).GetLocalizationText(1));
    EXPECT_TRUE(ManagerFor("ru-RU", two).GetLocalizationText(1));
    EXPECT_FALSE(ManagerFor("en-US", nullptr).GetLocalizationText(1));
}

TEST(LocalizationFallbackTest, SingleIdFallsBackToErrorWithFontZero) {
    const ConfigManager zh = ManagerFor("zh-CN");
    EXPECT_EQ(LocalizationFallback::Text(&zh, 2), (ZemraGame::TextAndFont{"zh2", 1}));

    LogCapture log;
    EXPECT_EQ(LocalizationFallback::Text(&zh, 99), (ZemraGame::TextAndFont{"Error", 0}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Localization Error ID:99"), 1);
    EXPECT_EQ(LocalizationFallback::Text(nullptr, 1), (ZemraGame::TextAndFont{"Error", 0}));
    const ConfigManager none = ManagerFor("en-US", nullptr);
    EXPECT_EQ(LocalizationFallback::Text(&none, 1).first, "Error");
}

TEST(LocalizationFallbackTest, RangeFallsBackToEndMinusStartEmptyTexts) {
    const ConfigManager en = ManagerFor("en-US");
    const auto found = LocalizationFallback::Texts(&en, 2, 4);
    EXPECT_EQ(found.first, (std::vector<std::string>{"en2", "en3", "en4"}));

    LogCapture log;
    struct Case {
        int32_t start, end;
        size_t count;
    };
    // |end - start| entries, one fewer than the successful lookup gives.
    const Case cases[] = {{5, 8, 3}, {8, 5, 3}, {9, 9, 0}};
    // For 5 to 8 the difference is 3, although the range names four ids; 8 to 5 gives 3 as well. 9
    // to 9 gives an empty vector, so a caller must not index the result without checking its size.
    for (const Case& c : cases) {
        const auto texts = LocalizationFallback::Texts(&en, c.start, c.end);
        EXPECT_EQ(texts.first, std::vector<std::string>(c.count)) << c.start << ".." << c.end;
        EXPECT_EQ(texts.second, 0);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Localization Error startIndex:5   endIndex:8"), 1);
    // A wild range must not try to allocate billions of texts.
    EXPECT_LE(LocalizationFallback::Texts(&en, INT32_MIN, INT32_MAX).first.size(), 4096u);
}

// Addresses are compared, not contents: the tables are handed out in place inside the shared
// asset, without copying.
TEST(ConfigManagerTableTest, TablesByTypeAndNoneWithoutAnAsset) {
    ConfigManager mgr;
    EXPECT_EQ(mgr.GetGameCFG<ZemraGame::AudioCFGDataAsset>(), nullptr);
    auto cfg = std::make_shared<WCFGDataAsset>();
    cfg->audioCFG.audioTable[32] = "click";
    cfg->smallGameCFG.bubbleLevelInfo.resize(3);
    mgr.Init(cfg, nullptr);
    EXPECT_EQ(mgr.GetGameCFG<ZemraGame::AudioCFGDataAsset>(), &cfg->audioCFG);
    EXPECT_EQ(mgr.GetGameCFG<ZemraGame::SmallGameCFGDataAsset>(), &cfg->smallGameCFG);
    EXPECT_EQ(mgr.GetGameCFG<ZemraGame::LevelCFGDataAsset>(), &cfg->levelCFG);
    EXPECT_EQ(mgr.GetGameCFG<ZemraGame::ActivityCFGDataAsset>(), &cfg->activityCFG);
    EXPECT_EQ(mgr.GetGameCFG<ZemraGame::DailyChallengeCFGDataAsset>(), &cfg->dailyChallengeCFG);
    // A single record type is not one of the tables: the call compiles and gives nullptr.
    EXPECT_EQ(mgr.GetGameCFG<ZemraGame::LevelItemCFG>(), nullptr);
    EXPECT_EQ(mgr.GetGameCFG<ZemraGame::AudioCFGDataAsset>()->TryGetAudioName(32), "click");
    EXPECT_EQ(mgr.GetLocalizationTable(), nullptr);
}

}  // namespace
