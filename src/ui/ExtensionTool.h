#pragma once
// Helpers used all over the game: prefixed log lines, showing and hiding objects without
// redundant switches, conversions of loosely typed values that never throw (a failure logs
// "convert error:" and gives the default), and the list shuffle behind the random colour picks.
#include <concepts>
#include <cstddef>
#include <iterator>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/platform/Random.h"

namespace engine {
class GameObject;
}

namespace VexoTool::Utils {

// Exactly a parsed JSON value, so that texts never convert to one by accident.
template <class J>
concept JsonValue = std::same_as<std::remove_cvref_t<J>, nlohmann::json>;

class ExtensionTool {
public:
    static void DLog(std::string_view str);
    // Written as an error line.
    static void ELog(std::string_view str);

    // Switches only the object's own flag, and only when it differs; a null object is returned as is.
    static engine::GameObject* Show(engine::GameObject* selfObj);
    static engine::GameObject* Hide(engine::GameObject* selfObj);

    // A parsed JSON value as the game reads it: true -> "True", false -> "False", 1 -> "1",
    // 2.5 -> "2.5", a text as itself, null -> none.
    static std::optional<std::string> ValueText(const nlohmann::json& value);

    // True exactly for "1", "true" and "True"; a none text is a failure and gives false.
    static bool StringToBool(std::optional<std::string_view> str);
    static bool StringToBool(const std::string* str);
    template <JsonValue J>
    static bool StringToBool(const J& value) {
        return StringToBool(ValueText(value));
    }

    // A 32-bit decimal, blanks around it and a leading sign allowed; none or "" give 0 quietly,
    // anything else that does not parse (junk, out of range) is a failure and gives 0.
    static int StringToInt(std::optional<std::string_view> str);
    static int StringToInt(const std::string* str);
    template <JsonValue J>
    static int StringToInt(const J& value) {
        return StringToInt(ValueText(value));
    }

    // StringToBool of the key's value when the dictionary holds it and it is not null, else
    // defaultValue. A none dictionary (or a value that is not one) is a failure.
    static bool DicToBool(const nlohmann::json* dic, std::string_view key, bool defaultValue);
    // The key's value when it is itself a dictionary, else none; it lives as long as `dic`.
    // A none dictionary (or a value that is not one) is a failure.
    static const nlohmann::json* DicToDic(const nlohmann::json* dic, std::string_view key);

    // Calls the action on each element in index order.
    template <class Array, class Action>
    static Array& ForEach(Array& selfArray, Action&& action) {
        for (auto& element : selfArray)
            action(element);
        return selfArray;
    }

    // n times: draw j in [0, n) from the engine's generator and swap positions 0 and j. Not the
    // Fisher-Yates walk, so the orders are not equally likely; the colour picks rely on this one.
    template <class List>
    static List& ShuffleList(List& list) {
        return ShuffleList(list, [](int n) { return engine::Random::Range(0, n); });
    }
    // The same with the draws taken from `draw(n)`, which returns a whole number in [0, n).
    template <class List, class Draw>
    static List& ShuffleList(List& list, Draw&& draw) {
        const int n = static_cast<int>(std::size(list));
        for (int i = 0; i < n; ++i) {
            const int j = draw(n);
            using std::swap;
            swap(list[0], list[static_cast<std::size_t>(j)]);
        }
        return list;
    }
};

}  // namespace VexoTool::Utils
