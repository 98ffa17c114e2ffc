#pragma once
// JSON of the save records: one object without whitespace, keys in field order, lists always
// written, records always written as objects. Reading is tolerant field by field: unknown keys
// are ignored and a missing or mistyped value keeps the field's default.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "src/save/GameAllDataAsset.h"

namespace ZemraGame {

// Keeps keys in insertion order and prints floats in their shortest exact form ("0.1", "0.0").
using SaveJsonValue = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                           std::int64_t, std::uint64_t, float>;

class SaveJson {
public:
    static SaveJsonValue ToJson(const PlayerDataAsset& record);
    static SaveJsonValue ToJson(const BubbleLevelDataInfo& record);
    static SaveJsonValue ToJson(const BubbleLevelDataAsset& record);
    static SaveJsonValue ToJson(const SettingDataAsset& record);
    static SaveJsonValue ToJson(const SpecialGameDataAsset& record);
    static SaveJsonValue ToJson(const NewGuideDataAsset& record);
    static SaveJsonValue ToJson(const GameLevel& record);
    static SaveJsonValue ToJson(const OneDayGameLevelInMonth& record);
    static SaveJsonValue ToJson(const GameMouthLevel& record);
    static SaveJsonValue ToJson(const GameDataAsset& record);
    static SaveJsonValue ToJson(const ActivityCardChipData& record);
    static SaveJsonValue ToJson(const ActivityCardData& record);
    static SaveJsonValue ToJson(const ActivityTowerData& record);
    static SaveJsonValue ToJson(const ActivityTowerDataInfo& record);
    static SaveJsonValue ToJson(const ActivityDataAsset& record);
    static SaveJsonValue ToJson(const GameAllDataAsset& record);

    // Fills the record from a JSON object; anything that is not an object changes nothing. False
    // when some value was there but of the wrong type (it was left at its default).
    static bool FromJson(const nlohmann::json& json, PlayerDataAsset& record);
    static bool FromJson(const nlohmann::json& json, BubbleLevelDataInfo& record);
    static bool FromJson(const nlohmann::json& json, BubbleLevelDataAsset& record);
    static bool FromJson(const nlohmann::json& json, SettingDataAsset& record);
    static bool FromJson(const nlohmann::json& json, SpecialGameDataAsset& record);
    static bool FromJson(const nlohmann::json& json, NewGuideDataAsset& record);
    static bool FromJson(const nlohmann::json& json, GameLevel& record);
    static bool FromJson(const nlohmann::json& json, OneDayGameLevelInMonth& record);
    static bool FromJson(const nlohmann::json& json, GameMouthLevel& record);
    static bool FromJson(const nlohmann::json& json, GameDataAsset& record);
    static bool FromJson(const nlohmann::json& json, ActivityCardChipData& record);
    static bool FromJson(const nlohmann::json& json, ActivityCardData& record);
    static bool FromJson(const nlohmann::json& json, ActivityTowerData& record);
    static bool FromJson(const nlohmann::json& json, ActivityTowerDataInfo& record);
    static bool FromJson(const nlohmann::json& json, ActivityDataAsset& record);
    static bool FromJson(const nlohmann::json& json, GameAllDataAsset& record);

    // The record's JSON text. Broken UTF-8 in a text is written as U+FFFD rather than failing.
    template <class T>
    static std::string Dump(const T& record) {
        return Text(ToJson(record));
    }
    // A freshly built record filled from the text. Throws std::exception (with a message fit for
    // the log) when the text is not JSON, not a JSON object or nested deeper than kMaxDepth.
    // `everyValueRead`, when given, is set to false if some value was of the wrong type.
    template <class T>
    static T Parse(std::string_view text, bool* everyValueRead = nullptr) {
        T record{};
        const bool complete = FromJson(ParseObject(text), record);
        if (everyValueRead != nullptr) *everyValueRead = complete;
        return record;
    }

    // Far more than the deepest record (a level inside a chip inside a card inside the root).
    static constexpr int kMaxDepth = 32;

private:
    static std::string Text(const SaveJsonValue& json);
    static nlohmann::json ParseObject(std::string_view text);
};

}  // namespace ZemraGame
