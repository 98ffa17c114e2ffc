/*
 * Exercises the reader that turns the JSON config asset into typed tables, through FromFile,
 * FromText and FromJson. Damage is handled at three levels. Text that cannot be parsed, or whose
 * top level is not an object, gives a null asset and one error line; a value of the wrong type
 * keeps its default and is reported as a warning with its path; a level record beyond the size
 * bounds is emptied and marked refused. Level records keep their positions in the last two cases,
 * because levels are looked up by position.
 */
#include "src/config/DataConfigReader.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "src/config/DataConfigFormat.h"

using engine::LogCapture;
using engine::LogLevel;
using ZemraGame::DataConfigReader;

namespace {

// Opens the error lines that mean the whole asset was rejected; counting it separates them from
// warnings about single values.
constexpr const char* kNotLoaded = "Config asset not loaded: DataConfig: ";

// Every table and field of the format page, with values unlike the defaults.
constexpr const char* kFullAsset = R"({
  "_generator": "test",
  "activityCFG": {
    "activityInfo": [ { "activityIndex": 2, "activityType": 3, "activityBg": "bg", "activityDi": "di",
                        "activityIcon": "icon", "activityWelcomeBg": "wb", "activityName": 77,
                        "activityLastTime": 9, "activityStartTime": 1700000000000,
                        "activityContainPosCardId": [4, 5], "towerActivityItemID": ["t1", "t2"] } ],
    "cardItems": [ { "cardId": 6, "cardLineCount": 3, "cardSourceNmae": "card", "cardName": 12,
                     "colorIDs": [1, 3], "awardAddUndoCount": 1, "awardAddTipsCount": 2,
                     "targetScores": [100, 200] } ],
    "towerItemInfos": [ { "towerID": "tw", "clipRewardsInfo": "c", "normalRewardsInfo": "n",
                          "cardIDInfo": "ci", "towerType": 2 } ]
  },
  "audioCFG": { "audioTable": { "11": "bgm_main", "32": "ui_click", "-4": "neg" } },
  "levelCFG": { "levelItems": [ { "levelID": "L1", "levelCFGID": 8 } ] },
  "dailyChallangeCFG": { "dailyChallangeDatas": [ { "year": 2024, "mouth": 2, "trophyName": "cup",
                         "dailyChallangeDayInfo": [ { "day": 1, "id": 7 }, { "day": 2, "id": 9 } ] } ] },
  "smallGameCFG": { "bubbleLevelnfo": [
    { "levelID": 1, "isHard": false, "bubbleData": [1, 0, 0, 0, 2, 0], "targetScore": [1000, 2000, 3000],
      "setlevelShootCount": 25, "setShootBubbleTypeID": [3, 3, 5] },
    { "levelID": 41, "isHard": true, "bubbleData": [], "targetScore": [1, 2, 3], "setlevelShootCount": 30,
      "setShootBubbleTypeID": [] }
  ] }
})";

TEST(DataConfigReaderTest, ReadsEveryTableOfTheFormat) {
    LogCapture log;
    const auto cfg = DataConfigReader::FromText(kFullAsset);
    ASSERT_NE(cfg, nullptr);
    // The unknown _generator key passes without a warning, so it can carry a note about the asset.
    EXPECT_TRUE(log.lines().empty());

    const auto& levels = cfg->smallGameCFG.bubbleLevelInfo;
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].levelID, 1);
    EXPECT_FALSE(levels[0].isHard);
    EXPECT_EQ(levels[0].bubbleData, (std::vector<int32_t>{1, 0, 0, 0, 2, 0}));
    EXPECT_EQ(levels[0].targetScore, (std::vector<int32_t>{1000, 2000, 3000}));
    EXPECT_EQ(levels[0].setlevelShootCount, 25);
    EXPECT_EQ(levels[0].setShootBubbleTypeID, (std::vector<int32_t>{3, 3, 5}));
    EXPECT_EQ(levels[1].levelID, 41);
    EXPECT_TRUE(levels[1].isHard);
    // The argument is a level number, not a levelID: with two records, number 4 lands on the
    // second one, whose levelID is 41.
    EXPECT_EQ(cfg->smallGameCFG.GetBubbleLevelCFG(4)->levelID, 41);

    EXPECT_EQ(cfg->audioCFG.audioTable.size(), 3u);
    EXPECT_EQ(cfg->audioCFG.TryGetAudioName(32), "ui_click");
    EXPECT_EQ(cfg->audioCFG.TryGetAudioName(-4), "neg");
    EXPECT_EQ(cfg->levelCFG.GetLevelItem("L1")->levelCFGID, 8);

    const auto& info = cfg->activityCFG.activityInfo.at(0);
    EXPECT_EQ(info.activityIndex, 2);
    EXPECT_EQ(static_cast<int32_t>(info.activityType), 3);
    EXPECT_EQ(info.activityWelcomeBg, "wb");
    EXPECT_EQ(info.activityName, 77);
    // Needs a 64-bit field: this value is far above 2147483647.
    EXPECT_EQ(info.activityStartTime, 1700000000000);
    EXPECT_EQ(info.activityContainPosCardId, (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(info.towerActivityItemID, (std::vector<std::string>{"t1", "t2"}));
    const auto& card = cfg->activityCFG.cardItems.at(0);
    // The asset spells this key cardSourceNmae; likewise mouth, dailyChallangeCFG and
    // bubbleLevelnfo differ from the members they fill. Those spellings belong to the file format,
    // and a reader that looked for the member names would leave the fields at their defaults.
    EXPECT_EQ(card.cardSourceName, "card");
    EXPECT_EQ(card.colorIDs, (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(card.targetScores, (std::vector<int32_t>{100, 200}));
    EXPECT_EQ(card.awardAddTipsCount, 2);
    const auto& tower = cfg->activityCFG.towerItemInfos.at(0);
    EXPECT_EQ(tower.cardIDInfo, "ci");
    EXPECT_EQ(static_cast<int32_t>(tower.towerType), 2);
    const auto& month = cfg->dailyChallengeCFG.dailyChallengeDatas.at(0);
    EXPECT_EQ(month.month, 2);
    EXPECT_EQ(month.trophyName, "cup");
    ASSERT_EQ(month.dailyChallengeDayInfo.size(), 2u);
    EXPECT_EQ(month.dailyChallengeDayInfo[1].id, 9);
}

TEST(DataConfigReaderTest, AnObjectWithoutTablesHoldsFiveEmptyTables) {
    // A missing table, an empty table and a null list all read as empty; none of them makes the
    // asset null.
    for (const char* text : {"{}", R"({"audioCFG": {}, "smallGameCFG": {"bubbleLevelnfo": null}})"}) {
        const auto cfg = DataConfigReader::FromText(text);
        ASSERT_NE(cfg, nullptr) << text;
        EXPECT_TRUE(cfg->smallGameCFG.bubbleLevelInfo.empty());
        EXPECT_TRUE(cfg->audioCFG.audioTable.empty());
        EXPECT_TRUE(cfg->levelCFG.levelItems.empty());
        EXPECT_TRUE(cfg->activityCFG.activityInfo.empty());
        EXPECT_TRUE(cfg->dailyChallengeCFG.dailyChallengeDatas.empty());
    }
}

TEST(DataConfigReaderTest, WrongTypesKeepDefaultsAndTheRestStillReads) {
    LogCapture log;
    const auto cfg = DataConfigReader::FromText(R"({
      "audioCFG": { "audioTable": { "11": "ok", "x": "bad key", "12": 5, "013": "leading zero",
                                    "99999999999": "too big", "+14": "sign" } },
      "levelCFG": [],
      "smallGameCFG": { "bubbleLevelnfo": [
        { "levelID": "7", "isHard": 1, "bubbleData": [1, "2", 3], "targetScore": 5,
          "setlevelShootCount": 2.5, "setShootBubbleTypeID": [1, 2], "extra": {"a": [1]} },
        42,
        { "levelID": 3, "setlevelShootCount": 2147483648 },
        { "levelID": -2147483648, "targetScore": [1, 2147483647] }
      ] }
    })");
    ASSERT_NE(cfg, nullptr);
    // Keys must be whole int32 numbers: x is no number, 99999999999 does not fit, and +14 fails on
    // its sign, though the full asset shows that a minus sign is accepted. A leading zero is
    // dropped, so 013 becomes 13. Entry 12 goes because its value is not a string.
    EXPECT_EQ(cfg->audioCFG.audioTable, (std::map<int32_t, std::string>{{11, "ok"}, {13, "leading zero"}}));

    const auto& levels = cfg->smallGameCFG.bubbleLevelInfo;
    ASSERT_EQ(levels.size(), 4u);  // the element 42 keeps its place as a default record
    // Types are not converted: the string 7 is not read as a number, 1 not as true, and 2.5 is not
    // rounded. The valid setShootBubbleTypeID of the same record still reads.
    EXPECT_EQ(levels[0].levelID, 0);
    EXPECT_FALSE(levels[0].isHard);
    EXPECT_TRUE(levels[0].bubbleData.empty());  // one bad element spoils the whole list
    EXPECT_TRUE(levels[0].targetScore.empty());
    EXPECT_EQ(levels[0].setlevelShootCount, 0);
    EXPECT_EQ(levels[0].setShootBubbleTypeID, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(levels[1].levelID, 0);
    EXPECT_EQ(levels[2].levelID, 3);
    // 2147483648 is one past the int32 maximum; the field stays 0 instead of wrapping to a
    // negative count. The next record shows that both int32 extremes are still accepted.
    EXPECT_EQ(levels[2].setlevelShootCount, 0);
    EXPECT_EQ(levels[3].levelID, INT32_MIN);
    EXPECT_EQ(levels[3].targetScore, (std::vector<int32_t>{1, INT32_MAX}));

    EXPECT_EQ(log.Count(LogLevel::Error, kNotLoaded), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning, "smallGameCFG.bubbleLevelnfo[0].isHard"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "smallGameCFG.bubbleLevelnfo[0].bubbleData"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "smallGameCFG.bubbleLevelnfo[1]"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "smallGameCFG.bubbleLevelnfo[2].setlevelShootCount"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "audioCFG.audioTable[\"x\"]"), 1);
    // The colon and space in front tie the match to a path that starts with levelCFG.
    EXPECT_EQ(log.Count(LogLevel::Warning, ": levelCFG"), 1);
}

// An array is not taken as a map with keys 0 and 1, nor an object with key 0 as a list.
TEST(DataConfigReaderTest, TablesOfTheWrongTypeKeepEmptyTables) {
    const auto cfg = DataConfigReader::FromText(
        R"({"smallGameCFG": [1, 2], "audioCFG": {"audioTable": ["a", "b"]}, "activityCFG": "x",
            "dailyChallangeCFG": {"dailyChallangeDatas": {"0": {}}}})");
    ASSERT_NE(cfg, nullptr);
    EXPECT_TRUE(cfg->smallGameCFG.bubbleLevelInfo.empty());
    EXPECT_TRUE(cfg->audioCFG.audioTable.empty());
    EXPECT_TRUE(cfg->dailyChallengeCFG.dailyChallengeDatas.empty());
}

// Syntax comes before the top-level type, and nothing may follow the closing brace, neither a
// comma nor a comment. The deeply nested array gets as far as the type message, so neither parsing
// nor releasing it may use a stack frame for each of its 200000 levels.
TEST(DataConfigReaderTest, UnreadableTextGivesNoneWithOneErrorLine) {
    const std::string full = kFullAsset;
    struct Case {
        std::string text;
        const char* reason;
    };
    const Case cases[] = {
        {"", "not valid JSON"},
        {full.substr(0, full.size() / 2), "not valid JSON"},  // truncated mid-file
        {full.substr(0, full.size() - 1), "not valid JSON"},  // last brace missing
        {full + ",", "not valid JSON"},
        {"{\"smallGameCFG\": {}} // note", "not valid JSON"},
        {"{\"a\": \"\xC3\x28\"}", "not valid JSON"},  // invalid UTF-8
        {"[]", "top level is array, not an object"},
        {"null", "top level is null, not an object"},
        {"17", "top level is number, not an object"},
        {std::string(200000, '[') + std::string(200000, ']'),
         "top level is array"},  // deep, no stack overflow
        {"{\"a\":" + std::string(200000, '[') + std::string(200000, ']') + "}", ""},
        {"\xEF\xBB\xBF{}", ""},  // a byte-order mark from a desktop editor is allowed
    };
    for (const Case& c : cases) {
        // A fresh capture per case keeps lines from earlier cases out of the check for exactly one
        // line.
        LogCapture log;
        const auto cfg = DataConfigReader::FromText(c.text);
        if (std::string(c.reason).empty()) {  // valid: reads as an empty asset
            EXPECT_NE(cfg, nullptr);
            EXPECT_EQ(log.Count(LogLevel::Error, kNotLoaded), 0);
            continue;
        }
        EXPECT_EQ(cfg, nullptr) << c.text.substr(0, 60);
        EXPECT_EQ(log.Count(LogLevel::Error, std::string(kNotLoaded) + c.reason), 1) << c.text.substr(0, 60);
        EXPECT_EQ(log.lines().size(), 1u);
    }
}

// Each of the 5000 numbers is a record of the wrong type and would earn a warning. After 20 lines
// the rest are only counted: 5000 - 20 = 4980 in one closing line, hence at most 21. The records
// themselves are still created, all 5000 of them.
TEST(DataConfigReaderTest, HostileListsCannotFloodTheLog) {
    std::string text = R"({"smallGameCFG": {"bubbleLevelnfo": [)";
    for (int i = 0; i < 5000; ++i)
        text += (i ? ",1" : "1");
    text += "]}}";
    LogCapture log;
    const auto cfg = DataConfigReader::FromText(text);
    ASSERT_NE(cfg, nullptr);
    EXPECT_EQ(cfg->smallGameCFG.bubbleLevelInfo.size(), 5000u);
    EXPECT_LE(log.lines().size(), 21u);
    EXPECT_EQ(log.Count(LogLevel::Warning, "4980 more"), 1);
}

TEST(DataConfigReaderTest, LevelsTooLargeToOpenAreRefusedAndKeepTheirPlace) {
    using ZemraGame::kMaxLevelRows;
    auto level = [](int id, size_t rows, int shots) {
        nlohmann::json j = {{"levelID", id}, {"targetScore", {1, 2, 3}}, {"setlevelShootCount", shots}};
        // 44 numbers make a row: 11 cells of 4 numbers each. In the 400,000-cell case, 400000 / 11
        // gives 36363 rows in whole numbers.
        j["bubbleData"] = std::vector<int32_t>(rows * 44, 0);
        j["bubbleData"][0] = 1;
        return j;
    };
    struct Case {
        const char* what;
        nlohmann::json record;
        const char* refusal;  // "" when the level opens
    };
    // The first case sits exactly on both limits and must open; the second is one row past, 101
    // against 100.
    const Case cases[] = {
        {"largest level the game opens", level(1, kMaxLevelRows, ZemraGame::kMaxLevelShots), ""},
        {"one row too many", level(2, kMaxLevelRows + 1, 20), "bubbleData holds 101 rows, more than 100"},
        {"400,000 cells", level(3, 400000 / 11, 20), "bubbleData holds 36363 rows"},
        {"shots beyond the bound", level(4, 10, 2147483647),
         "setlevelShootCount 2147483647 is outside 0..999"},
        {"negative shots", level(5, 10, -5), "setlevelShootCount -5 is outside"},
    };
    nlohmann::json table = nlohmann::json::array();
    for (const Case& c : cases)
        table.push_back(c.record);
    LogCapture log;
    const auto cfg = DataConfigReader::FromJson({{"smallGameCFG", {{"bubbleLevelnfo", table}}}});
    ASSERT_NE(cfg, nullptr);
    const auto& levels = cfg->smallGameCFG;
    // Refused records are not removed; otherwise number 2 would open the record meant for 3.
    ASSERT_EQ(levels.bubbleLevelInfo.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        // Level numbers start at 1 and refusedPositions at 0, so position 1 belongs to level 2.
        const int32_t number = static_cast<int32_t>(i + 1);
        const bool refused = std::string(c.refusal).size() > 0;
        EXPECT_EQ(levels.refusedPositions.count(i), refused ? 1u : 0u);
        if (!refused) {
            ASSERT_NE(levels.GetBubbleLevelCFG(number), nullptr);
            EXPECT_EQ(levels.GetBubbleLevelCFG(number)->levelID, number);
            continue;
        }
        EXPECT_EQ(log.Count(LogLevel::Error,
                            "Config asset value refused: DataConfig: smallGameCFG.bubbleLevelnfo[" +
                                std::to_string(i) + "]: level " + std::to_string(number) +
                                " refused: " + c.refusal),
                  1);
        // The refused data is dropped, so code walking bubbleLevelInfo directly meets an empty
        // board, not an oversized one.
        EXPECT_TRUE(levels.bubbleLevelInfo[i].bubbleData.empty());
        LogCapture open;
        EXPECT_EQ(levels.GetBubbleLevelCFG(number), nullptr);
        EXPECT_EQ(open.Count(LogLevel::Error, "level record " + std::to_string(number) + " was refused"), 1);
    }
}

// Gives each test a directory of its own: the test name separates tests, and the process id
// separates runs going on at the same time.
class DataConfigFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("zr_config_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        const auto path = dir_ / name;
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before the path is returned. Binary mode keeps the bytes as given on platforms
        // that would translate line ends.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::filesystem::path dir_;
};

TEST_F(DataConfigFileTest, ReadsAFileAndRefusesMissingDirectoriesAndOversizedOnes) {
    const auto cfg = DataConfigReader::FromFile(Write("DataConfig.json", kFullAsset));
    ASSERT_NE(cfg, nullptr);
    EXPECT_EQ(cfg->smallGameCFG.bubbleLevelInfo.size(), 2u);

    LogCapture log;
    EXPECT_EQ(DataConfigReader::FromFile(dir_ / "missing.json"), nullptr);
    EXPECT_EQ(DataConfigReader::FromFile(dir_), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, std::string(kNotLoaded) + "no file "), 2);

    // Grows a two-byte file to one byte past the limit. The padding is not JSON, so getting the
    // size message shows that the size is checked before the content is parsed.
    std::filesystem::resize_file(Write("big.json", "{}"), ZemraGame::kMaxConfigAssetBytes + 1);
    EXPECT_EQ(DataConfigReader::FromFile(dir_ / "big.json"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, std::string(kNotLoaded) + "file too large"), 1);

    const std::string full = kFullAsset;
    // The cut falls inside the first table; what was complete up to there is not salvaged.
    EXPECT_EQ(DataConfigReader::FromFile(Write("cut.json", full.substr(0, 300))), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, std::string(kNotLoaded) + "not valid JSON"), 1);
}

}  // namespace
