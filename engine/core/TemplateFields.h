#pragma once
// Reading component fields from template data: a field that is missing or of the wrong kind
// keeps its default, so damaged templates never throw and never half-apply a value.
#include <array>
#include <cstdint>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace engine::fields {

// The number as a T, when the T can hold it: finite for floating types, within range for
// integers (converting 1e308 to a float or an int is no value at all).
template <class T>
std::optional<T> NumberAs(const nlohmann::json& v) {
    if (!v.is_number()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        const T x = static_cast<T>(v.get<double>());
        if (!std::isfinite(x)) return std::nullopt;
        return x;
    } else {
        if (v.is_number_float()) {
            const double d = v.get<double>();
            if (!(d >= static_cast<double>(std::numeric_limits<T>::min()) &&
                  d <= static_cast<double>(std::numeric_limits<T>::max())))
                return std::nullopt;
            return static_cast<T>(d);
        }
        if (v.is_number_unsigned()) {
            const auto u = v.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return std::nullopt;
            return static_cast<T>(u);
        }
        const auto i = v.get<std::int64_t>();
        if constexpr (std::is_signed_v<T>) {
            if (i < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                i > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
                return std::nullopt;
        } else {
            if (i < 0 || static_cast<std::uint64_t>(i) > std::numeric_limits<T>::max()) return std::nullopt;
        }
        return static_cast<T>(i);
    }
}

// bool from a JSON boolean, numbers from a JSON number the field can hold, text from a JSON string.
template <class T>
void Read(const nlohmann::json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) out = it->get<bool>();
    } else if constexpr (std::is_arithmetic_v<T>) {
        if (auto v = NumberAs<T>(*it)) out = *v;
    } else {
        if (it->is_string()) out = it->get<T>();
    }
}

// An enumeration written as the name at its index in `names`.
template <class E, std::size_t N>
void ReadEnum(const nlohmann::json& j, const char* key, const std::array<const char*, N>& names, E& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_string()) return;
    const auto& s = it->get_ref<const std::string&>();
    for (std::size_t i = 0; i < N; ++i)
        if (s == names[i]) out = static_cast<E>(i);
}

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseHexColor(std::string_view text);

// A colour as [r, g, b] or [r, g, b, a] in 0..1, or as hex text.
void ReadColor(const nlohmann::json& j, const char* key, Color& out);

}  // namespace engine::fields
