#pragma once
// Tolerant reading of one parsed configuration asset: a missing or null value keeps the field's
// default quietly, a value of the wrong type keeps it with a warning that names where it sits, and
// unknown keys are ignored. Warnings are capped per asset so a hostile file cannot flood the log.
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "src/config/LocalizationLanguage.h"

namespace ZemraGame {

class ConfigJsonReader {
public:
    static constexpr int kMaxWarnings = 20;

    explicit ConfigJsonReader(std::string_view assetName) : assetName_(assetName) {}
    // Logs how many warnings the cap held back, if any.
    ~ConfigJsonReader();
    ConfigJsonReader(const ConfigJsonReader&) = delete;
    ConfigJsonReader& operator=(const ConfigJsonReader&) = delete;

    // `at` is the location of `obj` in the asset ("smallGameCFG.bubbleLevelnfo[3]").
    void Read(const nlohmann::json& obj, std::string_view key, int32_t& out, const std::string& at);
    void Read(const nlohmann::json& obj, std::string_view key, int64_t& out, const std::string& at);
    void Read(const nlohmann::json& obj, std::string_view key, bool& out, const std::string& at);
    void Read(const nlohmann::json& obj, std::string_view key, std::string& out, const std::string& at);
    // All elements must have the element type, or the whole list keeps its default.
    void Read(const nlohmann::json& obj, std::string_view key, std::vector<int32_t>& out,
              const std::string& at);
    void Read(const nlohmann::json& obj, std::string_view key, std::vector<std::string>& out,
              const std::string& at);
    // Maps are JSON objects. An entry whose key or value does not read is skipped on its own.
    // Ids are keys in decimal ("32"); texts by id keep their keys as written.
    void Read(const nlohmann::json& obj, std::string_view key, std::map<int32_t, std::string>& out,
              const std::string& at);
    void Read(const nlohmann::json& obj, std::string_view key, StringStringDictionary& out,
              const std::string& at);
    template <class E>
    requires std::is_enum_v<E>
    void Read(const nlohmann::json& obj, std::string_view key, E& out, const std::string& at) {
        auto value = static_cast<int32_t>(out);
        Read(obj, key, value, at);
        out = static_cast<E>(value);
    }

    // obj[key] when it is an object (or an array); none when absent, null or of another type (warned).
    const nlohmann::json* Object(const nlohmann::json& obj, std::string_view key, const std::string& at);
    const nlohmann::json* Array(const nlohmann::json& obj, std::string_view key, const std::string& at);

    // A list of records: each element that is an object is read by `readOne(element, record, where)`;
    // any other element becomes a default record, so positions keep their meaning.
    template <class T, class ReadOne>
    void ReadList(const nlohmann::json& obj, std::string_view key, std::vector<T>& out, const std::string& at,
                  ReadOne&& readOne) {
        const nlohmann::json* list = Array(obj, key, at);
        if (list == nullptr) return;
        const std::string base = Join(at, key);
        out.clear();
        out.reserve(list->size());
        for (size_t i = 0; i < list->size(); ++i) {
            const nlohmann::json& element = (*list)[i];
            const std::string where = base + "[" + std::to_string(i) + "]";
            T& record = out.emplace_back();
            if (element.is_object())
                readOne(element, record, where);
            else
                Ignored(where);
        }
    }

    // Logs that the value at `where` was of the wrong type and is not used.
    void Ignored(const std::string& where);
    // Logs (as an error) that the record at `where` is refused and why; shares the cap.
    void Refused(const std::string& where, const std::string& why);
    static std::string Join(const std::string& at, std::string_view key);
    // The 32-bit value of a JSON integer; false for any other value or one out of range.
    static bool ToInt32(const nlohmann::json& value, int32_t& out);
    // A whole decimal int32 text ("-3", "1046"); false for anything else ("", "1x", " 1", "+1").
    static bool ParseInt32(std::string_view text, int32_t& out);

private:
    // obj[key], or none when obj is not an object or holds no non-null value for the key.
    static const nlohmann::json* Find(const nlohmann::json& obj, std::string_view key);

    std::string assetName_;
    int warnings_ = 0;
};

}  // namespace ZemraGame
