/*
 * Lists the JSON keys of the save records through overloads of VisitSaveFields, one per record
 * type. SaveJson::ToJson walks a const record and writes each member it is handed, while FromJson
 * walks a mutable one and fills each member from the key of the same name. Nested records and
 * lists are handed over whole; SaveJson then calls back here for the type inside them. Having an
 * overload here is also what makes a type a SaveRecord, which decides how SaveJson treats it.
 */
#pragma once
// The fields of every save record, once: key and member in the order they are written. Both
// the JSON writer and the tolerant reader walk these lists, so a field added here is saved and
// loaded alike. `R` is the record, const or not; `field(key, member)` is called for each.
#include <type_traits>

#include "src/save/GameAllDataAsset.h"

namespace ZemraGame {

// Drops const before comparing, so one overload serves both the const record of a save and the
// mutable one of a load. The match is exact, so no argument can fit two overloads.
template <class R, class T>
concept SaveRecordOf = std::is_same_v<std::remove_const_t<R>, T>;

template <class R, class F>
requires SaveRecordOf<R, PlayerDataAsset>
void VisitSaveFields(R& r, F&& field) {
    // The key string is the saved format. If it is renamed, a load misses the old key, keeps the
    // member's default and can report the old key as unknown. Renaming the C++ member changes
    // nothing on disk.
    field("playerName", r.playerName);
    field("playerID", r.playerID);
    field("nowPlayLevel", r.nowPlayLevel);
    field("goldCount", r.goldCount);
    field("bombCount", r.bombCount);
    field("rainBowCount", r.rainBowCount);
    field("thunderCount", r.thunderCount);
    field("rocketCount", r.rocketCount);
}

template <class R, class F>
requires SaveRecordOf<R, BubbleLevelDataInfo>
void VisitSaveFields(R& r, F&& field) {
    field("levelID", r.levelID);
    field("maxScore", r.maxScore);
    field("nowStar", r.nowStar);
}

template <class R, class F>
requires SaveRecordOf<R, BubbleLevelDataAsset>
void VisitSaveFields(R& r, F&& field) {
    field("bubbleLevels", r.bubbleLevels);
}

template <class R, class F>
requires SaveRecordOf<R, SettingDataAsset>
void VisitSaveFields(R& r, F&& field) {
    field("isOpenSound", r.isOpenSound);
    field("isOpenMusic", r.isOpenMusic);
    // The key is spelled unlike the member, and only the key is looked up in a file. A default
    // record is written as {"isOpenSound":true,"isOpenMusic":true,"isOpenVirbrate":true}.
    field("isOpenVirbrate", r.isOpenVibrate);
}

template <class R, class F>
requires SaveRecordOf<R, SpecialGameDataAsset>
void VisitSaveFields(R& r, F&& field) {
    field("isHaveChooseDailyChallangePage", r.isHaveChooseDailyChallengePage);
    field("isOpenStrongNewGuide", r.isOpenStrongNewGuide);
    // A stored 12.0 reads as 12, but 3000000000 does not fit 32 bits, so the member stays 0 and
    // FromJson returns false.
    field("maxScore", r.maxScore);
}

template <class R, class F>
requires SaveRecordOf<R, NewGuideDataAsset>
void VisitSaveFields(R& r, F&& field) {
    field("isShowNewGuide", r.isShowNewGuide);
    field("completedGameCount", r.completedGameCount);
}

template <class R, class F>
requires SaveRecordOf<R, GameLevel>
void VisitSaveFields(R& r, F&& field) {
    // The order of these calls is the order of the keys in the text. Loading looks each key up by
    // name, so it does not depend on that order.
    field("clickAreaID", r.clickAreaID);
    field("levelStartState", r.levelStartState);
    field("totalScore", r.totalScore);
    field("isShowMaxScore", r.isShowMaxScore);
    field("challangeProgress", r.challengeProgress);
    field("levelID", r.levelID);
    field("isNewGame", r.isNewGame);
    field("gameType", r.gameType);
}

template <class R, class F>
requires SaveRecordOf<R, OneDayGameLevelInMonth>
void VisitSaveFields(R& r, F&& field) {
    field("levelID", r.levelID);
    field("nowGameLevel", r.nowGameLevel);
    field("finishCount", r.finishCount);
    field("challangeProgress", r.challengeProgress);
}

template <class R, class F>
requires SaveRecordOf<R, GameMonthLevel>
void VisitSaveFields(R& r, F&& field) {
    field("yearMouth", r.yearMonth);
    // GameDataAsset uses this key as well. They do not clash, since keys need to differ only
    // within one record, where a repeated key would overwrite the earlier member's value on
    // saving.
    field("mouthLevelData", r.monthLevelData);
}

template <class R, class F>
requires SaveRecordOf<R, GameDataAsset>
void VisitSaveFields(R& r, F&& field) {
    field("mouthLevelData", r.monthLevelData);
    field("normalGameLevel", r.normalGameLevel);
}

template <class R, class F>
requires SaveRecordOf<R, ActivityCardChipData>
void VisitSaveFields(R& r, F&& field) {
    field("chipID", r.chipID);
    field("finishCount", r.finishCount);
    field("challangeProgress", r.challengeProgress);
    field("activityType", r.activityType);
    field("gameLevelInfos", r.gameLevelInfos);
}

template <class R, class F>
requires SaveRecordOf<R, ActivityCardData>
void VisitSaveFields(R& r, F&& field) {
    field("cardID", r.cardID);
    field("isLock", r.isLock);
    field("isFinish", r.isFinish);
    field("finishTime", r.finishTime);
    field("activityType", r.activityType);
    field("cardChipInfos", r.cardChipInfos);
}

template <class R, class F>
requires SaveRecordOf<R, ActivityTowerData>
void VisitSaveFields(R& r, F&& field) {
    field("towerOrdor", r.towerOrder);
    field("towerID", r.towerID);
    field("cardID", r.cardID);
    field("normalRewards", r.normalRewards);
    field("clipRewards", r.clipRewards);
    field("finishCount", r.finishCount);
    field("challangeProgress", r.challengeProgress);
    field("towerItemType", r.towerItemType);
    field("gameLevelInfos", r.gameLevelInfos);
}

template <class R, class F>
requires SaveRecordOf<R, ActivityTowerDataInfo>
void VisitSaveFields(R& r, F&& field) {
    field("activityID", r.activityID);
    field("finishCount", r.finishCount);
    field("finishProgress", r.finishProgress);
    field("towers", r.towers);
}

template <class R, class F>
requires SaveRecordOf<R, ActivityDataAsset>
void VisitSaveFields(R& r, F&& field) {
    field("cardData", r.cardData);
    field("towerData", r.towerData);
}

template <class R, class F>
requires SaveRecordOf<R, GameAllDataAsset>
void VisitSaveFields(R& r, F&& field) {
    field("_playerDataAsset", r._playerDataAsset);
    field("_BubbleLevelDataAsset", r._BubbleLevelDataAsset);
    field("_gameDataAsset", r._gameDataAsset);
    field("_activityDataAsset", r._activityDataAsset);
    field("_settingDataAsset", r._settingDataAsset);
    // A missing key counts as read. If this one were changed, the whole nested record would load
    // as defaults while everyValueRead stayed true.
    field("_specialGamedeataAsset", r._specialGameDataAsset);
    field("_newGuideGamedeataAsset", r._newGuideGameDataAsset);
}

}  // namespace ZemraGame
