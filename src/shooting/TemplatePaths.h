#pragma once
// Child paths named by a template's component entry. The builder reads a component before it
// builds the children, so the paths are kept as text and looked up when the component wakes.
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace ZemraGame::Games {

class TemplatePaths {
public:
    // Keeps every text field of the entry but "type".
    void Read(const nlohmann::json& entry);
    void Set(std::string field, std::string path) { paths_[std::move(field)] = std::move(path); }
    // The object at the field's path from `owner`'s object ("../" climbs to its parent); none
    // when unnamed or missing.
    engine::GameObject* Object(const engine::Component& owner, std::string_view field) const;
    template <class T>
    T* Get(const engine::Component& owner, std::string_view field) const {
        engine::GameObject* o = Object(owner, field);
        return o != nullptr ? o->GetComponent<T>() : nullptr;
    }

private:
    std::map<std::string, std::string, std::less<>> paths_;
};

}  // namespace ZemraGame::Games
