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
    if (it->second == ".") return owner.gameObject();
    return owner.gameObject()->Find(it->second);
}

}  // namespace ZemraGame::Games
