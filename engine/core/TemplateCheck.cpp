#include "engine/core/TemplateCheck.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

namespace engine {
namespace {

struct Range {
    double lo;
    double hi;
};

constexpr Range kAny{-TemplateCheck::kMaxNumber, TemplateCheck::kMaxNumber};
constexpr Range kExtent{-TemplateCheck::kMaxExtent, TemplateCheck::kMaxExtent};
constexpr Range kScale{-TemplateCheck::kMaxScale, TemplateCheck::kMaxScale};

// Rect transform fields, by key inside "rect".
std::optional<Range> RectRange(std::string_view key) {
    if (key == "pos" || key == "size" || key == "offsetMin" || key == "offsetMax") return kExtent;
    if (key == "scale" || key == "anchorMin" || key == "anchorMax" || key == "pivot") return kScale;
    return std::nullopt;
}

// Sizes and counts that decide how much is built or allocated, wherever they appear.
std::optional<Range> FieldRange(std::string_view key) {
    if (key == "fontSize" || key == "resizeTextMinSize") return Range{0, 1000};
    if (key == "poolMaxCount") return Range{0, 10000};
    if (key == "characterLimit") return Range{0, 100000};
    if (key == "radius") return Range{0, TemplateCheck::kMaxExtent};
    return std::nullopt;
}

std::string Shown(std::string_view key) {
    constexpr size_t kMaxShown = 40;
    return key.size() <= kMaxShown ? std::string(key) : std::string(key.substr(0, kMaxShown)) + "...";
}

std::string Number(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", v);
    return buffer;
}

// One value met on the walk; the path to it is rebuilt from its parents only for a fault.
struct Visit {
    const nlohmann::json* value;
    size_t parent;            // index into the visits, npos for the root
    const std::string* key;   // set when the parent is an object
    size_t index;             // position when the parent is an array
    Range range;
    bool rect;                // the value is a node's "rect" object
};

constexpr size_t kRoot = static_cast<size_t>(-1);

std::string PathOf(const std::vector<Visit>& visits, size_t at) {
    std::vector<std::string> parts;
    for (size_t i = at; i != kRoot && visits[i].parent != kRoot; i = visits[i].parent)
        parts.push_back(visits[i].key != nullptr ? "." + Shown(*visits[i].key)
                                                 : "[" + std::to_string(visits[i].index) + "]");
    std::string path;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it)
        path += *it;
    if (!path.empty() && path.front() == '.') path.erase(0, 1);
    return path.empty() ? "value" : path;
}

}  // namespace

std::optional<std::string> TemplateCheck::FirstFault(const nlohmann::json& data) {
    // Iterative: a hostile file may nest far deeper than the stack would take.
    std::vector<Visit> visits;
    std::vector<size_t> pending;
    visits.push_back({&data, kRoot, nullptr, 0, kAny, false});
    pending.push_back(0);
    while (!pending.empty()) {
        const size_t at = pending.back();
        pending.pop_back();
        const Visit item = visits[at];
        const nlohmann::json& v = *item.value;
        if (v.is_number()) {
            const double d = v.get<double>();
            if (!std::isfinite(d) || d < item.range.lo || d > item.range.hi)
                return PathOf(visits, at) + " = " + Number(d) + ", outside " + Number(item.range.lo) + ".." +
                       Number(item.range.hi);
            continue;
        }
        // Children go on the stack last first, so faults are found in the order of the file.
        const size_t first = visits.size();
        if (v.is_array()) {
            for (size_t i = 0; i < v.size(); ++i)
                visits.push_back({&v[i], at, nullptr, i, item.range, false});
        } else if (v.is_object()) {
            for (auto it = v.begin(); it != v.end(); ++it) {
                const std::string& key = it.key();
                Range range = item.range;
                if (auto r = item.rect ? RectRange(key) : std::nullopt) range = *r;
                if (auto r = FieldRange(key)) range = *r;
                visits.push_back({&*it, at, &key, 0, range, key == "rect" && it->is_object()});
            }
        }
        for (size_t i = visits.size(); i-- > first;)
            if (visits[i].value->is_number() || visits[i].value->is_structured()) pending.push_back(i);
    }
    return std::nullopt;
}

}  // namespace engine
