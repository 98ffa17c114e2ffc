#include "src/save/SaveJson.h"

#include <cmath>
#include <stdexcept>

#include "src/save/SaveJsonFields.h"

namespace ZemraGame {
namespace {

using Fields = SaveJsonFields;

// JSON has no form for infinities or NaN; such a value is stored as 0.
float Storable(float value) {
    return std::isfinite(value) ? value : 0.f;
}

template <class E>
int32_t EnumValue(E value) {
    return static_cast<int32_t>(value);
}

template <class T>
SaveJsonValue List(const std::vector<T>& items) {
    SaveJsonValue list = SaveJsonValue::array();
    for (const auto& item : items)
        list.push_back(SaveJson::ToJson(item));
    return list;
}

// A record field is filled in place, so keys missing inside it keep its own defaults.
template <class T>
bool ReadRecord(const nlohmann::json& object, const char* key, T& field) {
    const nlohmann::json* value = Fields::Find(object, key);
    if (value == nullptr) return true;
    if (!value->is_object()) return false;
    return SaveJson::FromJson(*value, field);
}

// A list replaces the default list; entries that are not objects are dropped.
template <class T>
bool ReadList(const nlohmann::json& object, const char* key, std::vector<T>& field) {
    const nlohmann::json* value = Fields::Find(object, key);
    if (value == nullptr) return true;
    if (!value->is_array()) return false;
    bool ok = true;
    std::vector<T> items;
    items.reserve(value->size());
    for (const auto& element : *value) {
        if (!element.is_object()) {
            ok = false;
            continue;
        }
        T item{};
        ok &= SaveJson::FromJson(element, item);
        items.push_back(std::move(item));
    }
    field = std::move(items);
    return ok;
}

}  // namespace

std::string SaveJson::Text(const SaveJsonValue& json) {
    return json.dump(-1, ' ', false, SaveJsonValue::error_handler_t::replace);
}

nlohmann::json SaveJson::ParseObject(std::string_view text) {
    // The tree is a few levels deep; a hostile file of nested brackets would otherwise cost
    // tens of bytes of memory per byte of text.
    const nlohmann::json::parser_callback_t limitDepth = [](int depth, nlohmann::json::parse_event_t,
                                                            nlohmann::json&) {
        if (depth > kMaxDepth) {
            throw std::invalid_argument("save record nested deeper than " + std::to_string(kMaxDepth) +
                                        " levels");
        }
        return true;
    };
    nlohmann::json json = nlohmann::json::parse(text, limitDepth);
    if (!json.is_object())
        throw std::invalid_argument(std::string("save record is a JSON ") + json.type_name() +
                                    ", not an object");
    return json;
}

SaveJsonValue SaveJson::ToJson(const PlayerDataAsset& record) {
    SaveJsonValue json = SaveJsonValue::object();
    json["playerName"] = record.playerName;
    json["playerID"] = record.playerID;
    json["nowPlayLevel"] = record.nowPlayLevel;
    json["goldCount"] = record.goldCount;
    json["bombCount"] = record.bombCount;
    json["rainBowCount"] = record.rainBowCount;
    json["thunderCount"] = record.thunderCount;
    json["rocketCount"] = record.rocketCount;
    return json;
}

bool SaveJson::FromJson(const nlohmann::json& json, PlayerDataAsset& record) {
    bool ok = true;
    ok &= Fields::Read(json, "playerName", record.playerName);
    ok &= Fields::Read(json, "playerID", record.playerID);
    ok &= Fields::Read(json, "nowPlayLevel", record.nowPlayLevel);
    ok &= Fields::Read(json, "goldCount", record.goldCount);
    ok &= Fields::Read(json, "bombCount", record.bombCount);
    ok &= Fields::Read(json, "rainBowCount", record.rainBowCount);
    ok &= Fields::Read(json, "thunderCount", record.thunderCount);
    ok &= Fields::Read(json, "rocketCount", record.rocketCount);
    return ok;
}

SaveJsonValue SaveJson::ToJson(const BubbleLevelDataInfo& record) {
    SaveJsonValue json = SaveJsonValue::object();
    json["levelID"] = record.levelID;
    json["maxScore"] = record.maxScore;
    json["nowStar"] = record.nowStar;
    return json;
}

bool SaveJson::FromJson(const nlohmann::json& json, BubbleLevelDataInfo& record) {
    bool ok = true;
    ok &= Fields::Read(json, "levelID", record.levelID);
    ok &= Fields::Read(json, "maxScore", record.maxScore);
    ok &= Fields::Read(json, "nowStar", record.nowStar);
    return ok;
}

SaveJsonValue SaveJson::ToJson(const BubbleLevelDataAsset& record) {
    SaveJsonValue json = SaveJsonValue::object();
    json["bubbleLevels"] = List(record.bubbleLevels);
    return json;
}

bool SaveJson::FromJson(const nlohmann::json& json, BubbleLevelDataAsset& record) {
    bool ok = true;
    ok &= ReadList(json, "bubbleLevels", record.bubbleLevels);
    return ok;
}

SaveJsonValue SaveJson::ToJson(const SettingDataAsset& record) {
    SaveJsonValue json = SaveJsonValue::object();
    json["isOpenSound"] = record.isOpenSound;
    json["isOpenMusic"] = record.isOpenMusic;
    json["isOpenVirbrate"] = record.isOpenVirbrate;
    return json;
}

bool SaveJson::FromJson(const nlohmann::json& json, SettingDataAsset& record) {
    bool ok = true;
    ok &= Fields::Read(json, "isOpenSound", record.isOpenSound);
    ok &= Fields::Read(json, "isOpenMusic", record.isOpenMusic);
    ok &= Fields::Read(json, "isOpenVirbrate", record.isOpenVirbrate);
    return ok;
}

SaveJsonValue SaveJson::ToJson(const SpecialGameDataAsset& record) {
    SaveJsonValue json = SaveJsonValue::object();
    json["isHaveChooseDailyChallangePage"] = record.isHaveChooseDailyChallangePage;
    json["isOpenStrongNewGuide"] = record.isOpenStrongNewGuide;
    json["maxScore"] = record.maxScore;
    return json;
}

bool SaveJson::FromJson(const nlohmann::json& json, SpecialGameDataAsset& record) {
    bool ok = true;
    ok &= Fields::Read(json, "isHaveChooseDailyChallangePage", record.isHaveChooseDailyChallangePage);
    ok &= Fields::Read(json, "isOpenStrongNewGuide", record.isOpenStrongNewGuide);
    ok &= Fields::Read(json, "maxScore", record.maxScore);
    return ok;
}

SaveJsonValue SaveJson::ToJson(const NewGuideDataAsset& record) {
    SaveJsonValue json = SaveJsonValue::object();
    json["isShowNewGuide"] = record.isShowNewGuide;
    json["completedGameCount"] = record.completedGameCount;
    return json;
}

bool SaveJson::FromJson(const nlohmann::json& json, NewGuideDataAsset& record) {
    bool ok = true;
    ok &= Fields::Read(json, "isShowNewGuide", record.isShowNewGuide);
    ok &= Fields::Read(json, "completedGameCount", record.completedGameCount);
    return ok;
}

SaveJsonValue SaveJson::ToJson(const GameLevel& record) {
    SaveJsonValue json = SaveJsonValue::object();
    json["clickAreaID"] = record.clickAreaID;
    json["levelStartState"] = record.levelStartState;
    json["totalScore"] = record.totalScore;
    json["isShowMaxScore"] = record.isShowMaxScore;
    json["challangeProgress"] = Storable(record.challangeProgress);
    json["levelID"] = record.levelID;
    json["isNewGame"] = record.isNewGame;
    json["gameType"] = EnumValue(record.gameType);
    return json;
}

bool SaveJson::FromJson(const nlohmann::json& json, GameLevel& record) {
    bool ok = true;
    ok &= Fields::Read(json, "clickAreaID", record.clickAreaID);
    ok &= Fields::Read(json, "levelStartState", record.levelStartState);
    ok &= Fields::Read(json, "totalScore", record.totalScore);
    ok &= Fields::Read(json, "isShowMaxScore", record.isShowMaxScore);
    ok &= Fields::Read(json, "challangeProgress", record.challangeProgress);
    ok &= Fields::Read(json, "levelID", record.levelID);
    ok &= Fields::Read(json, "isNewGame", record.isNewGame);
    ok &= Fields::Read(json, "gameType", record.gameType);
    return ok;
}

SaveJsonValue SaveJson::ToJson(const OneDayGameLevelInMonth& record) {
    SaveJsonValue json = SaveJsonValue::object();
    json["levelID"] = record.levelID;
    json["nowGameLevel"] = ToJson(record.nowGameLevel);
    json["finishCount"] = record.finishCount;
    json["challangeProgress"] = Storable(record.challangeProgress);
    return json;
}

bool SaveJson::FromJson(const nlohmann::json& json, OneDayGameLevelInMonth& record) {
    bool ok = true;
    ok &= Fields::Read(json, "levelID", record.levelID);
    ok &= ReadRecord(json, "nowGameLevel", record.nowGameLevel);
    ok &= Fields::Read(json, "finishCount", record.finishCount);
    ok &= Fields::Read(json, "challangeProgress", record.challangeProgress);
    return ok;
}

SaveJsonValue SaveJson::ToJson(const GameMouthLevel& record) {
    SaveJsonValue json = SaveJsonValue::object();
    json["yearMouth"] = record.yearMouth;
    json["mouthLevelData"] = List(record.mouthLevelData);
    return json;
}

bool SaveJson::FromJson(const nlohmann::json& json, GameMouthLevel& record) {
    bool ok = true;
    ok &= Fields::Read(json, "yearMouth", record.yearMouth);
    ok &= ReadList(json, "mouthLevelData", record.mouthLevelData);
    return ok;
}

SaveJsonValue SaveJson::ToJson(const GameDataAsset& record) {
    SaveJsonValue json = SaveJsonValue::object();
    json["mouthLevelData"] = List(record.mouthLevelData);
    json["normalGameLevel"] = ToJson(record.normalGameLevel);
    return json;
}

bool SaveJson::FromJson(const nlohmann::json& json, GameDataAsset& record) {
    bool ok = true;
    ok &= ReadList(json, "mouthLevelData", record.mouthLevelData);
    ok &= ReadRecord(json, "normalGameLevel", record.normalGameLevel);
    return ok;
}

SaveJsonValue SaveJson::ToJson(const ActivityCardChipData& record) {
    SaveJsonValue json = SaveJsonValue::object();
    json["chipID"] = record.chipID;
    json["finishCount"] = record.finishCount;
    json["challangeProgress"] = Storable(record.challangeProgress);
    json["activityType"] = EnumValue(record.activityType);
    json["gameLevelInfos"] = List(record.gameLevelInfos);
    return json;
}

bool SaveJson::FromJson(const nlohmann::json& json, ActivityCardChipData& record) {
    bool ok = true;
    ok &= Fields::Read(json, "chipID", record.chipID);
    ok &= Fields::Read(json, "finishCount", record.finishCount);
    ok &= Fields::Read(json, "challangeProgress", record.challangeProgress);
    ok &= Fields::Read(json, "activityType", record.activityType);
    ok &= ReadList(json, "gameLevelInfos", record.gameLevelInfos);
    return ok;
}

SaveJsonValue SaveJson::ToJson(const ActivityCardData& record) {
    SaveJsonValue json = SaveJsonValue::object();
    json["cardID"] = record.cardID;
    json["isLock"] = record.isLock;
    json["isFinish"] = record.isFinish;
    json["finishTime"] = record.finishTime;
    json["activityType"] = EnumValue(record.activityType);
    json["cardChipInfos"] = List(record.cardChipInfos);
    return json;
}

bool SaveJson::FromJson(const nlohmann::json& json, ActivityCardData& record) {
    bool ok = true;
    ok &= Fields::Read(json, "cardID", record.cardID);
    ok &= Fields::Read(json, "isLock", record.isLock);
    ok &= Fields::Read(json, "isFinish", record.isFinish);
    ok &= Fields::Read(json, "finishTime", record.finishTime);
    ok &= Fields::Read(json, "activityType", record.activityType);
    ok &= ReadList(json, "cardChipInfos", record.cardChipInfos);
    return ok;
}

SaveJsonValue SaveJson::ToJson(const ActivityTowerData& record) {
    SaveJsonValue json = SaveJsonValue::object();
    json["towerOrdor"] = record.towerOrdor;
    json["towerID"] = record.towerID;
    json["cardID"] = record.cardID;
    json["normalRewards"] = record.normalRewards;
    json["clipRewards"] = record.clipRewards;
    json["finishCount"] = record.finishCount;
    json["challangeProgress"] = Storable(record.challangeProgress);
    json["towerItemType"] = EnumValue(record.towerItemType);
    json["gameLevelInfos"] = List(record.gameLevelInfos);
    return json;
}

bool SaveJson::FromJson(const nlohmann::json& json, ActivityTowerData& record) {
    bool ok = true;
    ok &= Fields::Read(json, "towerOrdor", record.towerOrdor);
    ok &= Fields::Read(json, "towerID", record.towerID);
    ok &= Fields::Read(json, "cardID", record.cardID);
    ok &= Fields::Read(json, "normalRewards", record.normalRewards);
    ok &= Fields::Read(json, "clipRewards", record.clipRewards);
    ok &= Fields::Read(json, "finishCount", record.finishCount);
    ok &= Fields::Read(json, "challangeProgress", record.challangeProgress);
    ok &= Fields::Read(json, "towerItemType", record.towerItemType);
    ok &= ReadList(json, "gameLevelInfos", record.gameLevelInfos);
    return ok;
}

SaveJsonValue SaveJson::ToJson(const ActivityTowerDataInfo& record) {
    SaveJsonValue json = SaveJsonValue::object();
    json["activityID"] = record.activityID;
    json["finishCount"] = record.finishCount;
    json["finishProgress"] = Storable(record.finishProgress);
    json["towers"] = List(record.towers);
    return json;
}

bool SaveJson::FromJson(const nlohmann::json& json, ActivityTowerDataInfo& record) {
    bool ok = true;
    ok &= Fields::Read(json, "activityID", record.activityID);
    ok &= Fields::Read(json, "finishCount", record.finishCount);
    ok &= Fields::Read(json, "finishProgress", record.finishProgress);
    ok &= ReadList(json, "towers", record.towers);
    return ok;
}

SaveJsonValue SaveJson::ToJson(const ActivityDataAsset& record) {
    SaveJsonValue json = SaveJsonValue::object();
    json["cardData"] = List(record.cardData);
    json["towerData"] = List(record.towerData);
    return json;
}

bool SaveJson::FromJson(const nlohmann::json& json, ActivityDataAsset& record) {
    bool ok = true;
    ok &= ReadList(json, "cardData", record.cardData);
    ok &= ReadList(json, "towerData", record.towerData);
    return ok;
}

SaveJsonValue SaveJson::ToJson(const GameAllDataAsset& record) {
    SaveJsonValue json = SaveJsonValue::object();
    json["_playerDataAsset"] = ToJson(record._playerDataAsset);
    json["_BubbleLevelDataAsset"] = ToJson(record._BubbleLevelDataAsset);
    json["_gameDataAsset"] = ToJson(record._gameDataAsset);
    json["_activityDataAsset"] = ToJson(record._activityDataAsset);
    json["_settingDataAsset"] = ToJson(record._settingDataAsset);
    json["_specialGamedeataAsset"] = ToJson(record._specialGamedeataAsset);
    json["_newGuideGamedeataAsset"] = ToJson(record._newGuideGamedeataAsset);
    return json;
}

bool SaveJson::FromJson(const nlohmann::json& json, GameAllDataAsset& record) {
    bool ok = true;
    ok &= ReadRecord(json, "_playerDataAsset", record._playerDataAsset);
    ok &= ReadRecord(json, "_BubbleLevelDataAsset", record._BubbleLevelDataAsset);
    ok &= ReadRecord(json, "_gameDataAsset", record._gameDataAsset);
    ok &= ReadRecord(json, "_activityDataAsset", record._activityDataAsset);
    ok &= ReadRecord(json, "_settingDataAsset", record._settingDataAsset);
    ok &= ReadRecord(json, "_specialGamedeataAsset", record._specialGamedeataAsset);
    ok &= ReadRecord(json, "_newGuideGamedeataAsset", record._newGuideGamedeataAsset);
    return ok;
}

}  // namespace ZemraGame
