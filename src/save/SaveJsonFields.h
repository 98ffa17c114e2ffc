#pragma once
// Tolerant reads of one field of a parsed save record: a missing key, or a value of another
// type or out of the field's range, leaves the field as it is. Each read is false only when a
// value was there and could not be taken.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

namespace ZemraGame {

class SaveJsonFields {
public:
    // The member of an object, or null.
    static const nlohmann::json* Find(const nlohmann::json& object, const char* key);

    // A whole number within 32 bits (written as an integer or as an integral float).
    static bool Read(const nlohmann::json& object, const char* key, int32_t& field);
    // Any finite number within the float range.
    static bool Read(const nlohmann::json& object, const char* key, float& field);
    static bool Read(const nlohmann::json& object, const char* key, bool& field);
    // A text; null reads as no text.
    static bool Read(const nlohmann::json& object, const char* key, std::string& field);
    // Enumerations are stored as their integer values; any 32-bit value is kept.
    template <class E>
    requires std::is_enum_v<E>
    static bool Read(const nlohmann::json& object, const char* key, E& field) {
        auto value = static_cast<int32_t>(field);
        const bool read = Read(object, key, value);
        field = static_cast<E>(value);
        return read;
    }
};

}  // namespace ZemraGame
