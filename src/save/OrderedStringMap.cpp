/*
 * Keeps the entries in a vector for their order and a hash index from key to vector position for
 * lookup. Both must change together: after an erase or an insertion at the front, Reindex rewrites
 * the shifted positions, so those two operations take linear time.
 */
#include "src/save/OrderedStringMap.h"

namespace ZemraGame {

const std::string* OrderedStringMap::Find(std::string_view key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
}

void OrderedStringMap::Set(std::string_view key, std::string value) {
    if (auto it = index_.find(key); it != index_.end()) {
        entries_[it->second].second = std::move(value);
        return;
    }
    index_.emplace(std::string(key), entries_.size());
    entries_.emplace_back(std::string(key), std::move(value));
}

void OrderedStringMap::SetFirst(std::string_view key, std::string value) {
    Erase(key);
    entries_.emplace(entries_.begin(), std::string(key), std::move(value));
    index_.emplace(std::string(key), 0);
    // The new entry is indexed at 0 already; the others moved back by one.
    Reindex(1);
}

bool OrderedStringMap::Erase(std::string_view key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    // Taken before the index node that holds it is erased.
    const std::size_t at = it->second;
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
    Reindex(at);
    return true;
}

void OrderedStringMap::Clear() {
    entries_.clear();
    index_.clear();
}

// Entries before `from` have not moved. Each later key must already be in index_, since the result
// of find is not tested.
void OrderedStringMap::Reindex(std::size_t from) {
    for (std::size_t i = from; i < entries_.size(); ++i)
        index_.find(entries_[i].first)->second = i;
}

}  // namespace ZemraGame
