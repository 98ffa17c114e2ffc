/*
 * Supplies two ready-made inputs for save tests: one constant JSON text and one function that
 * fills a tree in memory. The text has to be parsed by the test that uses it, while ChangedTree
 * builds a new tree at each call and returns it by value, so a test can alter its own without
 * touching another's.
 */
#pragma once
// Progress trees the save tests write and read: the fresh one as stored text, and one where every
// record, list and field differs from its default.
#include "src/save/GameAllDataAsset.h"

namespace savetest {

// The adjacent raw literals join into one string without line breaks or spaces between the pieces.
// Key spellings belong to the stored text and differ from some C++ field names: mouthLevelData
// here, monthLevelData in the tree.
inline constexpr const char* kDefaultTreeJson =
    R"({"_playerDataAsset":{"playerName":"","playerID":0,"nowPlayLevel":1,"goldCount":0,"bombCount":0,)"
    R"("rainBowCount":0,"thunderCount":0,"rocketCount":0},)"
    R"("_BubbleLevelDataAsset":{"bubbleLevels":[]},)"
    R"("_gameDataAsset":{"mouthLevelData":[],"normalGameLevel":{"clickAreaID":0,"levelStartState":"3",)"
    R"("totalScore":12,"isShowMaxScore":false,"challangeProgress":0.0,"levelID":"Level_1","isNewGame":true,)"
    R"("gameType":0}},)"
    R"("_activityDataAsset":{"cardData":[],"towerData":[]},)"
    R"("_settingDataAsset":{"isOpenSound":true,"isOpenMusic":true,"isOpenVirbrate":true},)"
    R"("_specialGamedeataAsset":{"isHaveChooseDailyChallangePage":false,"isOpenStrongNewGuide":false,)"
    R"("maxScore":0},)"
    R"("_newGuideGamedeataAsset":{"isShowNewGuide":true,"completedGameCount":0}})";

inline ZemraGame::GameAllDataAsset ChangedTree() {
    using namespace ZemraGame;
    GameAllDataAsset tree;
    PlayerDataAsset& player = tree._playerDataAsset;
    // Mixes Cyrillic, a Chinese character, quotes and a backslash; JSON has to escape the last
    // two.
    player.playerName = "Зоя #中 \"q\"\\";
    player.playerID = -3;
    player.nowPlayLevel = 42;
    // The largest 32-bit signed value, so one more would overflow.
    player.goldCount = 2147483647;
    player.bombCount = 1;
    player.rainBowCount = 2;
    player.thunderCount = 3;
    player.rocketCount = 4;
    // Level 3 stands before level 1, so reordering on the way through a save would show.
    tree._BubbleLevelDataAsset.bubbleLevels = {{3, 2310, 2}, {1, 900, 3}};

    GameDataAsset& game = tree._gameDataAsset;
    game.normalGameLevel.isNewGame = false;
    game.normalGameLevel.clickAreaID = 5;
    OneDayGameLevelInMonth started("D1");
    started.nowGameLevel.isNewGame = false;
    started.finishCount = 1;
    started.challengeProgress = 0.75f;
    // The braced list copies started, so its fields must be set before this call.
    game.monthLevelData.emplace_back(
        "2024-05", std::vector<OneDayGameLevelInMonth>{started, OneDayGameLevelInMonth("D2")});

    ActivityCardData card(8);
    card.isFinish = true;
    card.finishTime = "2024-05-01 10:00";
    card.cardChipInfos.emplace_back(1, std::vector<std::string>{"c1", "c2"});
    card.cardChipInfos[0].challengeProgress = 0.5f;
    card.cardChipInfos[0].activityType = ActivityType::Tower;
    card.cardChipInfos[0].finishCount = 9;
    tree._activityDataAsset.cardData.push_back(card);
    ActivityTowerDataInfo tower("tower", {"t0"});
    tower.finishProgress = 0.25f;
    tower.towers[0] = ActivityTowerData(0, "t0", "8", "gold:10", "clip:1", TowerItemType::Clip, {"l1"});
    // Set after the assignment above, which replaces the whole element. Unlike 0.75, 0.5 and 0.25,
    // 0.1 has no exact binary form, so it also exercises the rounding of floats.
    tower.towers[0].challengeProgress = 0.1f;
    tower.finishCount = 2;
    tree._activityDataAsset.towerData.push_back(tower);

    tree._settingDataAsset.isOpenMusic = false;
    tree._specialGameDataAsset = {true, true, 777};
    tree._newGuideGameDataAsset = {false, 6};
    return tree;
}

}  // namespace savetest
