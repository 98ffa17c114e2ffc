/*
 * Reads single members of a parsed JSON object into typed fields without throwing on a mismatch.
 * Each Read overload asks Find for the member first, and an absent one ends the read as a success
 * with the field untouched. A member that is present must pass the type and range checks before
 * the field is assigned, so a refused value never leaves a half-changed field.
 */
#include "src/save/SaveJsonFields.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ZemraGame {

// The pointer refers to the value inside `object`, so it is good only while that object lives and
// keeps the member. A JSON null under the key still gives a non-null pointer, which lets the
// callers tell null from absent.
const nlohmann::json* SaveJsonFields::Find(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

bool SaveJsonFields::Read(const nlohmann::json& object, const char* key, int32_t& field) {
    const nlohmann::json* value = Find(object, key);
    if (value == nullptr) return true;
    constexpr auto kMin = std::numeric_limits<int32_t>::min();
    constexpr auto kMax = std::numeric_limits<int32_t>::max();
    // Unsigned comes first because is_number_integer() is true for unsigned values too, and
    // reading 18446744073709551615 as int64_t would turn it into -1 and pass the range check.
    if (value->is_number_unsigned()) {
        const auto n = value->get<uint64_t>();
        if (n > static_cast<uint64_t>(kMax)) return false;
        field = static_cast<int32_t>(n);
        return true;
    }
    if (value->is_number_integer()) {
        const auto n = value->get<int64_t>();
        if (n < kMin || n > kMax) return false;
        field = static_cast<int32_t>(n);
        return true;
    }
    if (value->is_number_float()) {
        const double d = value->get<double>();
        // 3.0 is taken as 3 while 3.5 is refused by the trunc comparison. The range test must
        // precede the cast, since converting an out-of-range double to int32_t is undefined.
        if (!std::isfinite(d) || std::trunc(d) != d || d < kMin || d > kMax) return false;
        field = static_cast<int32_t>(d);
        return true;
    }
    return false;
}

bool SaveJsonFields::Read(const nlohmann::json& object, const char* key, float& field) {
    const nlohmann::json* value = Find(object, key);
    if (value == nullptr) return true;
    if (!value->is_number()) return false;
    // The shortest text of the largest float reads as a double a little above it; anything that
    // rounds to a finite float is taken.
    constexpr double kMax = std::numeric_limits<float>::max();
    // The largest float is 2^128 - 2^104, so the limit is 2^128 - 2^103. A value exactly on it
    // would round up to infinity, hence `>=` in the test below.
    constexpr double kHalfStep = 0x1p103;  // half the float spacing at kMax
    const double d = value->get<double>();
    if (!std::isfinite(d) || std::fabs(d) >= kMax + kHalfStep) return false;
    // 3.4028235e38 lies just above the largest float but under the limit, so the clamp lowers it
    // to that float before the cast; 3.5e38 has already been refused.
    field = static_cast<float>(std::clamp(d, -kMax, kMax));
    return true;
}

bool SaveJsonFields::Read(const nlohmann::json& object, const char* key, bool& field) {
    const nlohmann::json* value = Find(object, key);
    if (value == nullptr) return true;
    if (!value->is_boolean()) return false;
    field = value->get<bool>();
    return true;
}

bool SaveJsonFields::Read(const nlohmann::json& object, const char* key, std::string& field) {
    const nlohmann::json* value = Find(object, key);
    if (value == nullptr) return true;
    if (value->is_string()) {
        field = value->get<std::string>();
        return true;
    }
    // Null is refused by the number and boolean overloads; here it empties the field and counts as
    // a good read.
    if (value->is_null()) {
        field.clear();
        return true;
    }
    return false;
}

}  // namespace ZemraGame
