#pragma once
// Text keys to text values, iterated in the order keys were first inserted; replacing a value
// keeps its place. Lookups are hashed so a file of many lines still loads in linear time.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ZemraGame {

class OrderedStringMap {
public:
    using Entry = std::pair<std::string, std::string>;

    // The value of the key, or null; valid until the map changes.
    const std::string* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // Replaces the value of an existing key in place, else appends.
    void Set(std::string_view key, std::string value);
    // Puts the key at the front with this value, moving it there if it was elsewhere.
    void SetFirst(std::string_view key, std::string value);
    // Whether the key was there.
    bool Erase(std::string_view key);
    void Clear();

    const std::vector<Entry>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    void Reindex(std::size_t from);

    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> index_;
};

}  // namespace ZemraGame
