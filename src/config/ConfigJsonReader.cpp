/*
 * Copies values out of parsed JSON into typed fields and leaves a field alone when its value
 * cannot be used. Each Read looks up its key through Find, directly or by way of Object and Array,
 * and reports a bad value through Ignored under a path built by Join. The report count lives as
 * long as the reader, and the destructor logs what went over the cap, so one instance should serve
 * one asset.
 */
#include "src/config/ConfigJsonReader.h"

#include <charconv>
#include <limits>

#include "engine/platform/Log.h"

namespace ZemraGame {

using nlohmann::json;

namespace {

// Keys come from the file; a hostile one must not turn a warning into megabytes of log.
std::string Shortened(std::string_view key) {
    constexpr size_t kMaxShown = 40;
    if (key.size() <= kMaxShown) return std::string(key);
    return std::string(key.substr(0, kMaxShown)) + "...";
}

}  // namespace

ConfigJsonReader::~ConfigJsonReader() {
    // After 23 reports, the first 20 have been logged as they came and this line says 3 more.
    if (warnings_ > kMaxWarnings)
        engine::Log::Warning("Config asset values ignored: " + assetName_ + ": " +
                             std::to_string(warnings_ - kMaxWarnings) + " more");
}

// The result points into obj, so it must not outlive obj or a change to it.
const json* ConfigJsonReader::Find(const json& obj, std::string_view key) {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return nullptr;
    return &*it;
}

std::string ConfigJsonReader::Join(const std::string& at, std::string_view key) {
    // At the top level there is no parent path, so the key stands without a leading dot; below it,
    // "list[3]" and "id" give "list[3].id".
    return at.empty() ? std::string(key) : at + "." + std::string(key);
}

void ConfigJsonReader::Ignored(const std::string& where) {
    // The count goes up even when nothing is logged, because the destructor works out the
    // held-back number from it.
    if (++warnings_ <= kMaxWarnings)
        engine::Log::Warning("Config asset value ignored: " + assetName_ + ": " + where);
}

void ConfigJsonReader::Refused(const std::string& where, const std::string& why) {
    if (++warnings_ <= kMaxWarnings)
        engine::Log::Error("Config asset value refused: " + assetName_ + ": " + where + ": " + why);
}

// Writes out only on success, which is how callers keep their default. A number written as 5.0 is
// a float in JSON terms and fails.
bool ConfigJsonReader::ToInt32(const json& value, int32_t& out) {
    // The unsigned case must come first: is_number_integer is true for unsigned values too, and a
    // huge one read as int64_t would wrap before the range check.
    if (value.is_number_unsigned()) {
        const auto v = value.get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
        out = static_cast<int32_t>(v);
        return true;
    }
    if (value.is_number_integer()) {
        const auto v = value.get<int64_t>();
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
        out = static_cast<int32_t>(v);
        return true;
    }
    return false;
}

void ConfigJsonReader::Read(const json& obj, std::string_view key, int32_t& out, const std::string& at) {
    const json* value = Find(obj, key);
    if (value == nullptr) return;
    if (!ToInt32(*value, out)) Ignored(Join(at, key));
}

void ConfigJsonReader::Read(const json& obj, std::string_view key, int64_t& out, const std::string& at) {
    const json* value = Find(obj, key);
    if (value == nullptr) return;
    // Unsigned values are kept out of this branch so that one above the int64_t maximum ends in a
    // warning instead of turning negative.
    if (value->is_number_integer() && !value->is_number_unsigned())
        out = value->get<int64_t>();
    else if (value->is_number_unsigned() &&
             value->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
        out = static_cast<int64_t>(value->get<uint64_t>());
    else
        Ignored(Join(at, key));
}

void ConfigJsonReader::Read(const json& obj, std::string_view key, bool& out, const std::string& at) {
    const json* value = Find(obj, key);
    if (value == nullptr) return;
    if (value->is_boolean())
        out = value->get<bool>();
    else
        Ignored(Join(at, key));
}

void ConfigJsonReader::Read(const json& obj, std::string_view key, std::string& out, const std::string& at) {
    const json* value = Find(obj, key);
    if (value == nullptr) return;
    if (value->is_string())
        out = value->get<std::string>();
    else
        Ignored(Join(at, key));
}

void ConfigJsonReader::Read(const json& obj, std::string_view key, std::vector<int32_t>& out,
                            const std::string& at) {
    const json* list = Array(obj, key, at);
    if (list == nullptr) return;
    // Collected apart from out, so a bad element near the end cannot leave half a list: [1, "2",
    // 3] gives one warning and changes nothing.
    std::vector<int32_t> values;
    values.reserve(list->size());
    for (const json& element : *list) {
        int32_t v = 0;
        if (!ToInt32(element, v)) {
            Ignored(Join(at, key));
            return;
        }
        values.push_back(v);
    }
    out = std::move(values);
}

void ConfigJsonReader::Read(const json& obj, std::string_view key, std::vector<std::string>& out,
                            const std::string& at) {
    const json* list = Array(obj, key, at);
    if (list == nullptr) return;
    std::vector<std::string> values;
    values.reserve(list->size());
    for (const json& element : *list) {
        if (!element.is_string()) {
            Ignored(Join(at, key));
            return;
        }
        values.push_back(element.get<std::string>());
    }
    out = std::move(values);
}

bool ConfigJsonReader::ParseInt32(std::string_view text, int32_t& out) {
    if (text.empty() || text.front() == '+') return false;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing "1x" succeeds with 1 but stops at the x, so the end must be checked too; a number
    // too large for int32_t sets the error instead.
    if (error != std::errc{} || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

void ConfigJsonReader::Read(const json& obj, std::string_view key, std::map<int32_t, std::string>& out,
                            const std::string& at) {
    const json* map = Object(obj, key, at);
    if (map == nullptr) return;
    const std::string base = Join(at, key);
    // Cleared only once the value is known to be an object. The file's entries replace the
    // defaults rather than merge with them, and an empty object leaves an empty map.
    out.clear();
    for (const auto& [entryKey, value] : map->items()) {
        int32_t id = 0;
        if (!ParseInt32(entryKey, id) || !value.is_string()) {
            Ignored(base + "[\"" + Shortened(entryKey) + "\"]");
            continue;
        }
        // Different texts can give the same id: "07" and "7" both read as 7, and the one visited
        // later wins.
        out[id] = value.get<std::string>();
    }
}

void ConfigJsonReader::Read(const json& obj, std::string_view key, StringStringDictionary& out,
                            const std::string& at) {
    const json* map = Object(obj, key, at);
    if (map == nullptr) return;
    const std::string base = Join(at, key);
    // Replaces the defaults as the id map does; a skipped entry therefore does not fall back to
    // its default text.
    out.clear();
    out.reserve(map->size());
    for (const auto& [entryKey, value] : map->items()) {
        if (!value.is_string()) {
            Ignored(base + "[\"" + Shortened(entryKey) + "\"]");
            continue;
        }
        out[entryKey] = value.get<std::string>();
    }
}

// Warns about a wrong type itself, so callers simply return on null and must not report it again.
const json* ConfigJsonReader::Object(const json& obj, std::string_view key, const std::string& at) {
    const json* value = Find(obj, key);
    if (value == nullptr) return nullptr;
    if (value->is_object()) return value;
    Ignored(Join(at, key));
    return nullptr;
}

// The list counterpart of Object, shared by the vector reads and ReadList; an empty array is
// returned as a valid list, so it empties the field.
const json* ConfigJsonReader::Array(const json& obj, std::string_view key, const std::string& at) {
    const json* value = Find(obj, key);
    if (value == nullptr) return nullptr;
    if (value->is_array()) return value;
    Ignored(Join(at, key));
    return nullptr;
}

}  // namespace ZemraGame
