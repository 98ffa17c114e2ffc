/*
 * Checks how localization JSON becomes a table of languages, and how strictly the reader treats
 * bad input. Each test feeds text to FromText, or a path to FromFile, and inspects the returned
 * table together with the lines held by a LogCapture created beforehand. Damage inside an entry
 * costs only that value and a warning, while an unreadable root gives a null asset and one error.
 * The first test also hands the table to a ConfigManager to prove that lookups work on it.
 */
#include "src/config/LocalizationConfigReader.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/Culture.h"
#include "engine/platform/Log.h"
#include "src/config/ConfigManager.h"
#include "src/config/LocalizationFallback.h"

using engine::LogCapture;
using engine::LogLevel;
using ZemraGame::LocalizationConfigReader;

namespace {

constexpr const char* kNotLoaded = "Config asset not loaded: LocalizationConfig: ";

// Entries sit at the position equal to their languageId. The raw string leaves \n as a JSON
// escape, so the parser, not the C++ compiler, turns it into a line break.
constexpr const char* kFourLanguages = R"({
  "table": [
    { "languageId": 0, "languageFont": 0, "languageTable": { "1": "Play", "2": "Level {0}" } },
    { "languageId": 1, "languageFont": 0, "languageTable": { "1": "Играть" } },
    { "languageId": 2, "languageFont": 1, "languageTable": { "1": "开始" } },
    { "languageId": 3, "languageFont": 0, "languageTable": { "1": "Jogar", "2": "Nível {0}\nfim" } }
  ]
})";

TEST(LocalizationConfigReaderTest, ReadsTheLanguagesByPosition) {
    LogCapture log;
    const auto asset = LocalizationConfigReader::FromText(kFourLanguages);
    ASSERT_NE(asset, nullptr);
    EXPECT_TRUE(log.lines().empty());
    ASSERT_EQ(asset->table.size(), 4u);
    EXPECT_EQ(asset->table[2].languageId, 2);
    EXPECT_EQ(asset->table[2].languageFont, 1);
    EXPECT_EQ(asset->table[2].languageTable.at("1"), "开始");
    EXPECT_EQ(asset->table[3].languageTable.at("2"), "Nível {0}\nfim");

    // End to end: the reader's list serves the manager in the device's language.
    engine::Culture::SetOverride("pt-BR");
    ZemraGame::ConfigManager mgr;
    mgr.Init(nullptr, std::make_shared<ZemraGame::LanguageList>(asset->table));
    // The override is replaced before any lookup, so the Portuguese text expected below shows that
    // Init settles the language.
    engine::Culture::SetOverride("");
    EXPECT_EQ(ZemraGame::LocalizationFallback::Text(&mgr, 1), (ZemraGame::TextAndFont{"Jogar", 0}));
    // Id 3 is in none of the four tables, so the lookup falls through to the error text.
    EXPECT_EQ(ZemraGame::LocalizationFallback::Text(&mgr, 3).first, "Error");
}

// A broken entry must still occupy its slot: dropping the string at position 1 would shift
// Portuguese from 3 to 2.
TEST(LocalizationConfigReaderTest, BadEntriesKeepTheirPositionsAndDefaults) {
    LogCapture log;
    const auto asset = LocalizationConfigReader::FromText(R"({
      "table": [
        { "languageId": 0, "languageTable": { "1": "Play", "2": 2, "3": null, "4": ["x"] } },
        "not a language",
        { "languageId": "2", "languageFont": 1.5, "languageTable": ["a"] },
        { "languageId": 3, "languageTable": { "1": "Jogar", "01": "kept but unreachable" } }
      ],
      "unknown": true
    })");
    ASSERT_NE(asset, nullptr);
    ASSERT_EQ(asset->table.size(), 4u);
    // Only string values survive; the number, the null and the array under "2", "3" and "4" are
    // left out.
    EXPECT_EQ(asset->table[0].languageTable, (ZemraGame::StringStringDictionary{{"1", "Play"}}));
    EXPECT_TRUE(asset->table[1].languageTable.empty());
    // Nothing is coerced: the string "2" does not become 2 and 1.5 is not cut to 1, so both fields
    // keep 0.
    EXPECT_EQ(asset->table[2].languageId, 0);
    EXPECT_EQ(asset->table[2].languageFont, 0);
    EXPECT_TRUE(asset->table[2].languageTable.empty());
    EXPECT_EQ(asset->table[3].languageId, 3);
    EXPECT_EQ(asset->table[3].languageTable.size(), 2u);
    EXPECT_EQ(log.Count(LogLevel::Error, kNotLoaded), 0);
    EXPECT_GE(log.Count(LogLevel::Warning, "table[0].languageTable[\"2\"]"), 1);
    EXPECT_GE(log.Count(LogLevel::Warning, "table[1]"), 1);
}

// An object root counts as loaded even when its table is absent, null or not an array; callers get
// an empty list, not null.
TEST(LocalizationConfigReaderTest, AnObjectWithoutATableHoldsNoLanguages) {
    for (const char* text : {"{}", R"({"table": null})", R"({"table": {"0": {}}})"}) {
        const auto asset = LocalizationConfigReader::FromText(text);
        ASSERT_NE(asset, nullptr) << text;
        EXPECT_TRUE(asset->table.empty()) << text;
    }
}

TEST(LocalizationConfigReaderTest, UnreadableTextOrFileGivesNone) {
    const std::string full = kFourLanguages;
    // Dropping the last three characters removes the closing bracket, newline and brace, leaving
    // truncated JSON. The other two texts are valid JSON whose root is not an object.
    for (const std::string& text :
         {full.substr(0, full.size() - 3), std::string("[{}]"), std::string("\"table\"")}) {
        // A fresh capture per pass keeps the expected count at one error for each text.
        LogCapture log;
        EXPECT_EQ(LocalizationConfigReader::FromText(text), nullptr) << text.substr(0, 40);
        EXPECT_EQ(log.Count(LogLevel::Error, kNotLoaded), 1);
    }
    LogCapture log;
    EXPECT_EQ(LocalizationConfigReader::FromFile("/nonexistent/LocalizationConfig.json"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, std::string(kNotLoaded) + "no file"), 1);
}

}  // namespace
