/*
 * Turns stored field paths into objects on request, first climbing parents and then searching
 * downwards. An unknown field or a climb past the root gives null.
 */
#include "src/shooting/TemplatePaths.h"

#include <nlohmann/json.hpp>

namespace ZemraGame::Games {

void TemplatePaths::Read(const nlohmann::json& entry) {
    if (!entry.is_object()) return;
    for (auto it = entry.begin(); it != entry.end(); ++it)
        if (it.key() != "type" && it->is_string()) paths_[it.key()] = it->get<std::string>();
}

engine::GameObject* TemplatePaths::Object(const engine::Component& owner, std::string_view field) const {
    auto it = paths_.find(field);
    if (it == paths_.end() || owner.gameObject() == nullptr) return nullptr;
    // Leading "../" steps reach the owner's siblings and the rest of its screen.
    engine::GameObject* from = owner.gameObject();
    std::string_view path = it->second;
    // "../../A/B" climbs two parents and leaves "A/B" for Find.
    while (path.starts_with("../") && from != nullptr) {
        from = from->parent();
        path.remove_prefix(3);
    }
    if (from == nullptr) return nullptr;
    // A remaining ".." is one more climb, so "../.." ends two levels up.
    if (path == "." || path == "..") return path == "." ? from : from->parent();
    return from->Find(path);
}

}  // namespace ZemraGame::Games
