/*
 * Checks the JSON form of the save records and the small queries on the records themselves.
 * Default and changed trees go through SaveJson::Dump and are compared as text, which fixes key
 * order, spelling and number form. SaveJson::Parse has two kinds of answer to bad input: a value
 * of the wrong type inside the root object is passed over and clears the optional flag, while text
 * that is not a single JSON object throws. The SaveRecordsTest cases work on records in memory,
 * without JSON.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "SaveTrees.h"
#include "src/save/SaveJson.h"

using namespace ZemraGame;

TEST(SaveJsonTest, AFreshTreeHasTheListedKeysInOrderWithoutWhitespace) {
    EXPECT_EQ(SaveJson::Dump(GameAllDataAsset{}), savetest::kDefaultTreeJson);
}

TEST(SaveJsonTest, FreshRecordsOfTheRetiredScreensHaveTheirDefaults) {
    // The text spells the key challangeProgress although the field is challengeProgress. Files are
    // read by key, so changing the key would make stored progress fall back to its default.
    EXPECT_EQ(SaveJson::Dump(GameLevel("L", GameType::NewGuideGame)),
              R"({"clickAreaID":0,"levelStartState":"3","totalScore":5,"isShowMaxScore":false,)"
              R"("challangeProgress":0.0,"levelID":"L","isNewGame":true,"gameType":3})");
    EXPECT_EQ(
        SaveJson::Dump(OneDayGameLevelInMonth("D1")),
        R"({"levelID":"D1","nowGameLevel":{"clickAreaID":0,"levelStartState":"","totalScore":10,)"
        R"("isShowMaxScore":false,"challangeProgress":0.0,"levelID":"D1","isNewGame":true,"gameType":1},)"
        R"("finishCount":0,"challangeProgress":0.0})");
    EXPECT_EQ(
        SaveJson::Dump(ActivityCardData(7)),
        R"({"cardID":7,"isLock":true,"isFinish":false,"finishTime":"","activityType":0,"cardChipInfos":[]})");
    const ActivityCardChipData chip(2, {"a", "b"});
    ASSERT_EQ(chip.gameLevelInfos.size(), 2u);
    EXPECT_EQ(chip.gameLevelInfos[1].levelID, "b");
    EXPECT_EQ(chip.gameLevelInfos[1].gameType, GameType::Activity);
    EXPECT_EQ(chip.gameLevelInfos[1].totalScore, 10);
    const ActivityTowerDataInfo tower("T", {"t0", "t1"});
    ASSERT_EQ(tower.towers.size(), 2u);
    // towerOrder is the zero-based position in the ID list, so t1, the second, gets 1.
    EXPECT_EQ(tower.towers[1].towerOrder, 1);
    EXPECT_EQ(tower.towers[1].towerID, "t1");
}

// Every record, list and field type, changed from its default, survives a write and a read unchanged.
TEST(SaveJsonTest, AChangedTreeReadsBackToTheSameText) {
    const GameAllDataAsset tree = savetest::ChangedTree();
    const std::string text = SaveJson::Dump(tree);
    // Without a difference from the defaults, a reader that skipped every field would pass the
    // comparison below.
    ASSERT_NE(text, savetest::kDefaultTreeJson);
    bool everyValueRead = false;
    const auto back = SaveJson::Parse<GameAllDataAsset>(text, &everyValueRead);
    EXPECT_TRUE(everyValueRead);
    EXPECT_EQ(SaveJson::Dump(back), text);
    EXPECT_EQ(back._playerDataAsset.playerName, "Зоя #中 \"q\"\\");
    EXPECT_FLOAT_EQ(back._activityDataAsset.towerData.at(0).towers.at(0).challengeProgress, 0.1f);
    // 0.1f widened to double would print as 0.10000000149011612; the comma in the searched text
    // makes sure no digits follow 0.1.
    EXPECT_NE(text.find("\"challangeProgress\":0.1,"), std::string::npos) << "shortest float form";
}

TEST(SaveJsonTest, ReadingIsTolerantFieldByField) {
    struct Case {
        const char* name;
        const char* json;
        bool everyValueRead;
        int32_t nowPlayLevel;
        int32_t goldCount;
        bool isOpenMusic;
        std::size_t levels;
    };
    // Fresh values are level 1, gold 0, music on and no level results. A refused value does not
    // stop its neighbours: "9" as text leaves level 1, while the gold of 3 beside it is read.
    // 2147483648 is one above the 32-bit maximum and is refused, while -2147483648 just fits; the
    // expected value is spelled -2147483647 - 1 because 2147483648 itself does not fit in a 32-bit
    // int.
    const std::vector<Case> cases = {
        {"empty object", "{}", true, 1, 0, true, 0},
        {"unknown keys ignored", R"({"x":[1,{"y":2}],"_playerDataAsset":{"zz":1,"goldCount":5}})", true, 1, 5,
         true, 0},
        {"missing settings stay on", R"({"_playerDataAsset":{"nowPlayLevel":9}})", true, 9, 0, true, 0},
        {"integral float accepted", R"({"_playerDataAsset":{"nowPlayLevel":9.0}})", true, 9, 0, true, 0},
        {"text for a number", R"({"_playerDataAsset":{"nowPlayLevel":"9","goldCount":3}})", false, 1, 3, true,
         0},
        {"fraction for an integer", R"({"_playerDataAsset":{"nowPlayLevel":9.5}})", false, 1, 0, true, 0},
        {"beyond 32 bits", R"({"_playerDataAsset":{"goldCount":2147483648,"nowPlayLevel":-2147483648}})",
         false, -2147483647 - 1, 0, true, 0},
        {"number for a boolean", R"({"_settingDataAsset":{"isOpenMusic":0}})", false, 1, 0, true, 0},
        {"boolean accepted", R"({"_settingDataAsset":{"isOpenMusic":false}})", true, 1, 0, false, 0},
        {"list for a record", R"({"_playerDataAsset":[1],"_settingDataAsset":{"isOpenMusic":false}})", false,
         1, 0, false, 0},
        {"record for a list", R"({"_BubbleLevelDataAsset":{"bubbleLevels":{"levelID":1}}})", false, 1, 0,
         true, 0},
        {"non-object entries dropped", R"({"_BubbleLevelDataAsset":{"bubbleLevels":[1,{"levelID":3},null]}})",
         false, 1, 0, true, 1},
        {"null record", R"({"_playerDataAsset":null})", false, 1, 0, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts as the opposite of the expected answer, so a Parse that never sets the flag
        // fails.
        bool everyValueRead = !c.everyValueRead;
        const auto tree = SaveJson::Parse<GameAllDataAsset>(c.json, &everyValueRead);
        EXPECT_EQ(everyValueRead, c.everyValueRead);
        EXPECT_EQ(tree._playerDataAsset.nowPlayLevel, c.nowPlayLevel);
        EXPECT_EQ(tree._playerDataAsset.goldCount, c.goldCount);
        EXPECT_EQ(tree._settingDataAsset.isOpenMusic, c.isOpenMusic);
        EXPECT_EQ(tree._BubbleLevelDataAsset.bubbleLevels.size(), c.levels);
    }
}

TEST(SaveJsonTest, MissingKeysInsideRecordsKeepTheirDefaults) {
    // The JSON key mouthLevelData fills the field monthLevelData, both for the list of months and
    // for the list of days inside a month.
    const auto tree = SaveJson::Parse<GameAllDataAsset>(
        R"({"_gameDataAsset":{"normalGameLevel":{"totalScore":3},"mouthLevelData":[{"mouthLevelData":[{}]}]},)"
        R"("_playerDataAsset":{"playerName":null},"_BubbleLevelDataAsset":{"bubbleLevels":[{"nowStar":2}]}})");
    const GameLevel& normal = tree._gameDataAsset.normalGameLevel;
    EXPECT_EQ(normal.totalScore, 3);
    EXPECT_EQ(normal.levelID, "Level_1") << "filled in place over the fresh record's level";
    EXPECT_EQ(normal.levelStartState, "3");
    EXPECT_TRUE(normal.isNewGame);
    ASSERT_EQ(tree._gameDataAsset.monthLevelData.size(), 1u);
    const auto& day = tree._gameDataAsset.monthLevelData[0].monthLevelData.at(0);
    // A day built with an ID starts with a total of 10 and as a new game; this one came from {}
    // and has 0 and false.
    EXPECT_EQ(day.nowGameLevel.totalScore, 0) << "list entries start from records built without arguments";
    EXPECT_FALSE(day.nowGameLevel.isNewGame);
    EXPECT_EQ(tree._playerDataAsset.playerName, "");
    const auto& level = tree._BubbleLevelDataAsset.bubbleLevels.at(0);
    EXPECT_EQ(level.levelID, 0);
    EXPECT_EQ(level.nowStar, 2);
    EXPECT_TRUE(tree._newGuideGameDataAsset.isShowNewGuide);
}

TEST(SaveJsonTest, TextsThatAreNoRecordThrowWithAMessage) {
    // The list, string, number and null are valid JSON but no object, and {} {} is two objects.
    // 1e999 is beyond the range of a double. The nested rows go past kMaxDepth, and the one with
    // 100000 brackets must end in an exception rather than use up the stack.
    const std::vector<std::string> bad = {"",
                                          "{",
                                          R"({"_playerDataAsset":{"goldCount":1})",
                                          "[]",
                                          "\"text\"",
                                          "42",
                                          "null",
                                          "{} {}",
                                          "{\"a\":1e999}",
                                          "{\"x\":" + std::string(SaveJson::kMaxDepth + 1, '[') +
                                              std::string(SaveJson::kMaxDepth + 1, ']') + "}",
                                          "{\"a\":" + std::string(100000, '[')};
    for (const auto& text : bad) {
        SCOPED_TRACE(text.substr(0, 40));
        try {
            // The result is dropped, as only the exception counts; ADD_FAILURE is not fatal, so
            // the remaining texts still run.
            SaveJson::Parse<GameAllDataAsset>(text);
            ADD_FAILURE() << "parsed";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()), "");
        }
    }
    // The object and kMaxDepth - 2 lists make kMaxDepth - 1 levels, so a limit applied too early
    // shows up here.
    std::string deepButAllowed = "{\"x\":";
    for (int i = 0; i < SaveJson::kMaxDepth - 2; ++i)
        deepButAllowed += "[";
    for (int i = 0; i < SaveJson::kMaxDepth - 2; ++i)
        deepButAllowed += "]";
    EXPECT_NO_THROW(SaveJson::Parse<GameAllDataAsset>(deepButAllowed + "}"));
}

TEST(SaveJsonTest, WritingNeverFailsOnOddValues) {
    GameAllDataAsset tree;
    tree._playerDataAsset.playerName = "a\xFFz";
    // The division gives infinity, which JSON cannot express; 0.0 is expected in its place and the
    // text stays readable.
    tree._gameDataAsset.normalGameLevel.challengeProgress = 1.f / 0.f;
    const std::string text = SaveJson::Dump(tree);
    // The byte FF cannot occur in UTF-8 and is replaced by U+FFFD, whose bytes are EF BF BD. They
    // stand in an ordinary literal between two raw ones because raw strings do not process
    // escapes.
    EXPECT_NE(text.find(R"("playerName":"a)"
                        "\xEF\xBF\xBD"
                        R"(z")"),
              std::string::npos);
    EXPECT_NE(text.find(R"("challangeProgress":0.0,"levelID":"Level_1")"), std::string::npos);
    EXPECT_NO_THROW(SaveJson::Parse<GameAllDataAsset>(text));
}

TEST(SaveRecordsTest, ToolCountsAndGold) {
    PlayerDataAsset player;
    player.UseTool(ToolType::Bomb, 3);
    player.UseTool(ToolType::Thunder, 2);
    player.UseTool(ToolType::RainBow, 5);
    player.UseTool(ToolType::Rocket, 4);
    // UseTool adds its signed amount, so Bomb ends at 3 - 1 = 2.
    player.UseTool(ToolType::Bomb, -1);
    player.UseTool(static_cast<ToolType>(0), 9);
    EXPECT_EQ(player.GetToolCount(ToolType::Bomb), 2);
    EXPECT_EQ(player.GetToolCount(ToolType::Thunder), 2);
    EXPECT_EQ(player.GetToolCount(ToolType::RainBow), 5);
    EXPECT_EQ(player.GetToolCount(ToolType::Rocket), 4);
    // Values outside the four tools answer 4, the same as the rocket count; the other counts are
    // 2, 2 and 5.
    for (int other : {0, 5, -1})
        EXPECT_EQ(player.GetToolCount(static_cast<ToolType>(other)), 4) << other;
    EXPECT_EQ(player.bombCount + player.thunderCount + player.rainBowCount + player.rocketCount, 13)
        << "an unknown tool changes nothing";
    player.AddGold(15);
    player.AddGold(-20);
    EXPECT_EQ(player.goldCount, -5) << "no bound in the record";
}

TEST(SaveRecordsTest, LevelResultsAreFoundOrAppendedOnce) {
    BubbleLevelDataAsset results;
    EXPECT_EQ(results.CheckLevelInfoIsExist(4), nullptr);
    EXPECT_TRUE(results.bubbleLevels.empty()) << "the check does not append";
    // The reference is used only before another level is appended. Growing a list can move its
    // elements, so the later checks look the level up again.
    BubbleLevelDataInfo& first = results.GetBubbleLevel(4);
    first.maxScore = 900;
    EXPECT_EQ(results.bubbleLevels.size(), 1u);
    EXPECT_EQ(results.GetBubbleLevel(4).maxScore, 900);
    EXPECT_EQ(results.bubbleLevels.size(), 1u);
    results.GetBubbleLevel(2);
    ASSERT_NE(results.CheckLevelInfoIsExist(4), nullptr);
    EXPECT_EQ(results.CheckLevelInfoIsExist(4)->maxScore, 900);
    EXPECT_EQ(results.bubbleLevels[1].levelID, 2) << "in the order first finished";
    EXPECT_EQ(results.bubbleLevels[1].nowStar, 0);
}

TEST(SaveRecordsTest, QueriesOfTheRoot) {
    GameAllDataAsset tree = savetest::ChangedTree();
    EXPECT_EQ(tree.GetMaxScore(), 777);
    EXPECT_EQ(tree.GetGameStartCount(), 0);
    EXPECT_TRUE(tree.IsHaveNormalGameFile());
    EXPECT_FALSE(GameAllDataAsset{}.IsHaveNormalGameFile());
    EXPECT_TRUE(tree.IsHaveDailyGameFile("2024-05", "D1"));
    EXPECT_FALSE(tree.IsHaveDailyGameFile("2024-05", "D2")) << "day not started";
    // A month without a record answers false, 0 or null in the queries tried here.
    EXPECT_FALSE(tree.IsHaveDailyGameFile("2024-06", "D1"));
    EXPECT_TRUE(tree.IsDailyGameFileComplete("2024-05", "D1"));
    EXPECT_FALSE(tree.IsDailyGameFileComplete("2024-05", "D2"));
    EXPECT_EQ(tree.GetMonthDailyFinishCount("2024-05"), 1);
    EXPECT_FLOAT_EQ(tree.GetGameMonthFinishValue("2024-05"), 0.5f);
    EXPECT_FLOAT_EQ(tree.GetGameMonthFinishValue("2024-06"), 0.f);
    EXPECT_FLOAT_EQ(tree.GetDailyGameFileCompleteProgress("2024-05", "D1"), 0.75f);
    EXPECT_EQ(tree.GetGameMonthInfo("2024-06"), nullptr);
    ASSERT_NE(tree.GetGameMonthInfo("2024-05"), nullptr);
    // Equal addresses prove that the getters hand out the tree's own members and not copies.
    EXPECT_EQ(&tree.GetSettingData(), &tree._settingDataAsset);
    EXPECT_EQ(&tree.GetPlayerDataAsset(), &tree._playerDataAsset);
}
