/*
 * Reads catalogue text into a list of entries and writes it back, refusing names and paths that
 * could lead outside the content root. Parse builds each entry, runs both checks on it and hands
 * it to Put, which keeps names unique so that Find has one answer. The list keeps its order from
 * Parse to Dump, and Digest hashes it in that order.
 */
#include "engine/content/ContentCatalog.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/content/Sha256.h"
#include "engine/platform/Log.h"

namespace engine {

bool CatalogEntry::HasLabel(std::string_view label) const {
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

bool ContentCatalog::IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.size() > 512 || path.front() == '/') return false;
    for (unsigned char c : path)
        if (c < 0x20 || c == 0x7f || c == '\\' || c == ':') return false;
    // Reject ".." as a whole path segment ("a/../b", "..", "../x"), not inside names like "a..b".
    std::size_t start = 0;
    // The `<=` lets a trailing slash be seen: "a/" leaves start at 2, equal to the size, and the
    // empty last segment is refused.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view segment = path.substr(start, end - start);
        if (segment == ".." || segment == "." || segment.empty()) return false;
        start = end + 1;
    }
    return true;
}

// Stricter than the path check on dots ("a..b" is refused here) but looser elsewhere: a colon or
// an empty segment, as in "a//b", passes.
bool ContentCatalog::IsSafeName(std::string_view name) {
    if (name.empty() || name.size() > 256 || name.front() == '/' || name.find("..") != std::string_view::npos)
        return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f || c == '\\') return false;
    return true;
}

std::optional<ContentCatalog> ContentCatalog::Parse(std::string_view text, int* refused) {
    if (refused) *refused = 0;
    // Exceptions are off, so bad text comes back as a discarded value.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Error("content catalogue is not valid JSON");
        return std::nullopt;
    }
    ContentCatalog catalog;
    if (auto v = j.find("version"); v != j.end() && v->is_string()) catalog.version_ = v->get<std::string>();
    auto list = j.find("entries");
    if (list == j.end() || !list->is_array()) {
        Log::Error("content catalogue has no entries");
        return std::nullopt;
    }
    for (const auto& e : *list) {
        if (!e.is_object()) {
            if (refused) ++*refused;
            continue;
        }
        CatalogEntry entry;
        // A missing key or a value of another type reads as empty. The checks below then refuse an
        // empty name or file, while an empty type or hash passes.
        auto text_of = [&](const char* key) {
            auto it = e.find(key);
            return it != e.end() && it->is_string() ? it->get<std::string>() : std::string{};
        };
        entry.name = text_of("name");
        entry.file = text_of("file");
        entry.sha256 = text_of("sha256");
        entry.type = text_of("type");
        // A negative, fractional or quoted size is ignored and leaves 0.
        if (auto b = e.find("bytes"); b != e.end() && b->is_number_unsigned())
            entry.bytes = b->get<std::uint64_t>();
        if (auto l = e.find("labels"); l != e.end() && l->is_array())
            for (const auto& label : *l)
                if (label.is_string()) entry.labels.push_back(label.get<std::string>());
        if (!IsSafeName(entry.name) || !IsSafeRelativePath(entry.file)) {
            if (refused) ++*refused;
            Log::Error("content catalogue: refused entry \"" + entry.name + "\" (file \"" + entry.file +
                       "\")");
            continue;
        }
        if (entry.bytes > kMaxFileBytes) {
            if (refused) ++*refused;
            Log::Error("content catalogue: refused oversize entry \"" + entry.name + "\"");
            continue;
        }
        // A repeated name is not counted as refused: the later entry takes the earlier one's
        // place.
        catalog.Put(std::move(entry));
    }
    return catalog;
}

std::string ContentCatalog::Dump() const {
    nlohmann::ordered_json out;
    out["version"] = version_;
    out["entries"] = nlohmann::ordered_json::array();
    for (const auto& e : entries_) {
        nlohmann::ordered_json j;
        j["name"] = e.name;
        j["file"] = e.file;
        j["bytes"] = e.bytes;
        j["sha256"] = e.sha256;
        j["type"] = e.type;
        j["labels"] = e.labels;
        out["entries"].push_back(std::move(j));
    }
    return out.dump(1) + "\n";
}

// The order of entries and labels counts, so the same entries in another order give another
// digest. The content system's shipped digest is a different value, taken over the raw catalogue
// text.
std::string ContentCatalog::Digest() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& e : entries_)
        list.push_back({e.name, e.file, e.bytes, e.sha256, e.type, e.labels});
    return Sha256Hex(list.dump());
}

// The pointer goes into the entry list, so it must not be kept across a Put, which can move the
// entries.
const CatalogEntry* ContentCatalog::Find(std::string_view name) const {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.name == name; });
    return it == entries_.end() ? nullptr : &*it;
}

void ContentCatalog::Put(CatalogEntry entry) {
    auto it =
        std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.name == entry.name; });
    if (it != entries_.end())
        *it = std::move(entry);
    else
        entries_.push_back(std::move(entry));
}

}  // namespace engine
