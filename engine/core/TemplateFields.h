#pragma once
// Reading component fields from template data: a field that is missing or of the wrong kind
// keeps its default, so damaged templates never throw and never half-apply a value.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace engine::fields {

// bool from a JSON boolean, numbers from a JSON number, text from a JSON string.
template <class T>
void Read(const nlohmann::json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) out = it->get<bool>();
    } else if constexpr (std::is_arithmetic_v<T>) {
        if (it->is_number()) out = it->get<T>();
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
