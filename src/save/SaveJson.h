#pragma once
// JSON of the save records: one object without whitespace, keys in field order, lists always
// written, records always written as objects. Reading is tolerant field by field: unknown keys
// are ignored and a missing or mistyped value keeps the field's default.
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "src/save/GameAllDataAsset.h"
#include "src/save/SaveJsonFields.h"
#include "src/save/SaveRecordFields.h"

namespace ZemraGame {

// Keeps keys in insertion order and prints floats in their shortest exact form ("0.1", "0.0").
using SaveJsonValue = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                           std::int64_t, std::uint64_t, float>;

// Records are the types with a field list in SaveRecordFields.h.
template <class T>
concept SaveRecord = requires(T& record) {
    VisitSaveFields(record, [](const char*, auto&) {});
};

// What a tolerant read passed over.
struct SaveReadReport {
    bool everyValueRead = true;  // false when some value was of the wrong type
    // Keys no record has, as paths ("_playerDataAsset.nowPlayLevl"); the first few only.
    std::vector<std::string> unknownFields;
    static constexpr std::size_t kMaxNamed = 8;
};

class SaveJson {
public:
    template <SaveRecord T>
    static SaveJsonValue ToJson(const T& record) {
        SaveJsonValue json = SaveJsonValue::object();
        VisitSaveFields(record, [&](const char* key, const auto& value) { json[key] = Write(value); });
        return json;
    }

    // Fills the record from a JSON object; anything that is not an object changes nothing. False
    // when some value was there but of the wrong type (it was left at its default).
    // Keys of the object that the record does not have are named in `unknown`, when given.
    template <SaveRecord T>
    static bool FromJson(const nlohmann::json& json, T& record, std::vector<std::string>* unknown = nullptr,
                         const std::string& path = "") {
        bool ok = true;
        std::vector<const char*> known;
        VisitSaveFields(record, [&](const char* key, auto& value) {
            known.push_back(key);
            // Paths are only built when someone asks for the unknown keys.
            ok &= Read(json, key, value, unknown,
                       unknown == nullptr ? std::string()
                       : path.empty()     ? std::string(key)
                                          : path + "." + key);
        });
        if (unknown != nullptr && json.is_object()) NoteUnknown(json, known, path, *unknown);
        return ok;
    }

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
    // As above, also naming the keys that were passed over.
    template <class T>
    static T Parse(std::string_view text, SaveReadReport& report) {
        T record{};
        report = {};
        report.everyValueRead = FromJson(ParseObject(text), record, &report.unknownFields);
        return record;
    }

    // Far more than the deepest record (a level inside a chip inside a card inside the root).
    static constexpr int kMaxDepth = 32;

private:
    static std::string Text(const SaveJsonValue& json);
    static nlohmann::json ParseObject(std::string_view text);
    static void NoteUnknown(const nlohmann::json& object, const std::vector<const char*>& known,
                            const std::string& path, std::vector<std::string>& unknown);

    // JSON has no form for infinities or NaN; such a value is stored as 0.
    static float Storable(float value) { return std::isfinite(value) ? value : 0.f; }

    template <class V>
    static SaveJsonValue Write(const V& value) {
        if constexpr (SaveRecord<V>) {
            return ToJson(value);
        } else if constexpr (std::is_same_v<V, float>) {
            return Storable(value);
        } else if constexpr (std::is_enum_v<V>) {
            return static_cast<int32_t>(value);
        } else if constexpr (requires { typename V::value_type; } && !std::is_same_v<V, std::string>) {
            SaveJsonValue list = SaveJsonValue::array();
            for (const auto& item : value)
                list.push_back(Write(item));
            return list;
        } else {
            return value;
        }
    }

    template <class V>
    static bool Read(const nlohmann::json& object, const char* key, V& field,
                     std::vector<std::string>* unknown, const std::string& path) {
        if constexpr (SaveRecord<V>) {
            // A record field is filled in place, so keys missing inside it keep its own defaults.
            const nlohmann::json* value = SaveJsonFields::Find(object, key);
            if (value == nullptr) return true;
            if (!value->is_object()) return false;
            return FromJson(*value, field, unknown, path);
        } else if constexpr (requires { typename V::value_type; } && !std::is_same_v<V, std::string>) {
            // A list replaces the default list; entries that are not objects are dropped.
            const nlohmann::json* value = SaveJsonFields::Find(object, key);
            if (value == nullptr) return true;
            if (!value->is_array()) return false;
            bool ok = true;
            V items;
            items.reserve(value->size());
            for (const auto& element : *value) {
                if (!element.is_object()) {
                    ok = false;
                    continue;
                }
                typename V::value_type item{};
                ok &= FromJson(element, item, unknown, path + "[]");
                items.push_back(std::move(item));
            }
            field = std::move(items);
            return ok;
        } else {
            return SaveJsonFields::Read(object, key, field);
        }
    }
};

}  // namespace ZemraGame
