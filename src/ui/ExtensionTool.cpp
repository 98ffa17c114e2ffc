/*
 * Converts loosely typed config values to bool, int or a nested dictionary, and holds small
 * logging and show/hide helpers. A dictionary read goes through Lookup first; DicToBool then turns
 * the value into text with ValueText and parses that, so numbers, strings and booleans follow one
 * set of rules. Bad input does not throw: it logs a warning where the text or dictionary is
 * unusable and yields false, 0, null or the caller's default.
 */
#include "src/ui/ExtensionTool.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/NumberText.h"

namespace VexoTool::Utils {
namespace {

void ConvertError(const std::string& error) {
    engine::Log::Warning("convert error:" + error);
}

// A value quoted in a warning; a hostile config text must not flood the log.
std::string Quoted(std::string_view text) {
    constexpr size_t kMax = 64;
    std::string out = "\"";
    out.append(text.substr(0, kMax));
    if (text.size() > kMax) out += "...";
    return out + "\"";
}

// The blanks a number may carry around it: space, tab, line feed, vertical tab, form feed, return.
bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Returns a view into the caller's text, so it lives only as long as that text; blanks alone give
// an empty view.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The dictionary's value for `key`, or null when it has none; `function` names the caller in a failure.
const nlohmann::json* Lookup(const nlohmann::json* dic, std::string_view key, const char* function) {
    // A wrong container is reported, while an absent key or a JSON null below is an ordinary case
    // and stays silent.
    if (dic == nullptr || !dic->is_object()) {
        ConvertError(std::string(function) + " got " +
                     (dic == nullptr ? "no dictionary" : "a value that is not a dictionary") + " for key " +
                     Quoted(key));
        return nullptr;
    }
    auto it = dic->find(key);
    if (it == dic->end() || it->is_null()) return nullptr;
    // Points into the dictionary itself, so it is valid only while that entry stays in place.
    return &*it;
}

}  // namespace

void ExtensionTool::DLog(std::string_view str) {
    engine::Log::Debug("log>>>>>>>>>>>>>>>>>>:" + std::string(str));
}

void ExtensionTool::ELog(std::string_view str) {
    engine::Log::Error("Error>>>>>>>>>>>:" + std::string(str));
}

// Switches the object on only if its own flag is off, and returns the same pointer, null included,
// so calls can be chained.
engine::GameObject* ExtensionTool::Show(engine::GameObject* selfObj) {
    if (selfObj != nullptr && !selfObj->activeSelf()) selfObj->SetActive(true);
    return selfObj;
}

engine::GameObject* ExtensionTool::Hide(engine::GameObject* selfObj) {
    if (selfObj != nullptr && selfObj->activeSelf()) selfObj->SetActive(false);
    return selfObj;
}

std::optional<std::string> ExtensionTool::ValueText(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null:
        case nlohmann::json::value_t::discarded:
            return std::nullopt;
        case nlohmann::json::value_t::boolean:
            // Capitalised spellings; StringToBool accepts "True", so a JSON boolean survives the
            // trip through text.
            return value.get<bool>() ? "True" : "False";
        case nlohmann::json::value_t::string:
            return value.get<std::string>();
        case nlohmann::json::value_t::number_integer:
            return std::to_string(value.get<int64_t>());
        case nlohmann::json::value_t::number_unsigned:
            return std::to_string(value.get<uint64_t>());
        case nlohmann::json::value_t::number_float: {
            // Shortest form, without a trailing ".0": 1.0 reads as "1", as the game's texts expect.
            return engine::NumberText::Shortest(value.get<double>());
        }
        default:
            // Arrays and objects become JSON on one line. The replace handler substitutes invalid
            // UTF-8, where the default one would throw.
            return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

bool ExtensionTool::StringToBool(std::optional<std::string_view> str) {
    if (!str) {
        ConvertError("StringToBool got no text");
        return false;
    }
    // An exact match: "TRUE", " 1" and "2" are all false, without a warning.
    return *str == "1" || *str == "true" || *str == "True";
}

bool ExtensionTool::StringToBool(const std::string* str) {
    return StringToBool(str ? std::optional<std::string_view>(*str) : std::nullopt);
}

// Null or empty text is a silent 0, but blanks alone warn. For " -42 " the blanks go, the sign is
// noted, 42 is parsed and the result is -42.
int ExtensionTool::StringToInt(std::optional<std::string_view> str) {
    if (!str || str->empty()) return 0;
    std::string_view text = Trimmed(*str);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Digits only from here: from_chars would take a second sign.
    if (text.empty() || text.front() < '0' || text.front() > '9') {
        ConvertError(Quoted(*str) + " is not a whole number");
        return 0;
    }
    uint64_t magnitude = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // Stopping before the end means trailing characters, as in "12abc" or "3.5". An overlong run
    // of digits is still consumed whole, so it passes here and is reported as out of range below.
    if (ec == std::errc::invalid_argument || end != text.data() + text.size()) {
        ConvertError(Quoted(*str) + " is not a whole number");
        return 0;
    }
    // The negative side reaches one further: 2147483648 is allowed after a minus, but only
    // 2147483647 without one.
    const uint64_t limit = negative ? uint64_t{1} << 31 : uint64_t{std::numeric_limits<int>::max()};
    if (ec == std::errc::result_out_of_range || magnitude > limit) {
        ConvertError(Quoted(*str) + " is outside the 32-bit range");
        return 0;
    }
    // Negated in 64 bits, because 2147483648 does not fit an int before its sign is applied.
    const int64_t value = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
    return static_cast<int>(value);
}

int ExtensionTool::StringToInt(const std::string* str) {
    return StringToInt(str ? std::optional<std::string_view>(*str) : std::nullopt);
}

bool ExtensionTool::DicToBool(const nlohmann::json* dic, std::string_view key, bool defaultValue) {
    const nlohmann::json* value = Lookup(dic, key, "DicToBool");
    // The default serves only an absent or null value or an unusable dictionary. A value that is
    // present but not recognised, such as 2, gives false even when the default is true.
    return value ? StringToBool(ValueText(*value)) : defaultValue;
}

const nlohmann::json* ExtensionTool::DicToDic(const nlohmann::json* dic, std::string_view key) {
    const nlohmann::json* value = Lookup(dic, key, "DicToDic");
    // A value of another type gives null without a warning, just like an absent key.
    return value && value->is_object() ? value : nullptr;
}

}  // namespace VexoTool::Utils
