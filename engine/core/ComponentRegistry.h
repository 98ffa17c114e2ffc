#pragma once
// Builds components by class name and fills their fields from template data, so templates
// (prefabs and scenes as JSON) can name any component a module registers.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"

namespace engine {

class GameObject;

class ComponentRegistry {
public:
    using Factory = std::function<std::shared_ptr<Component>()>;
    // Reads the fields of one component entry (the whole JSON object, "type" included).
    using FieldReader = std::function<void(Component&, const nlohmann::json&)>;

    static ComponentRegistry& Instance();

    void Register(std::string typeName, Factory factory, FieldReader reader);
    // Registers T under `typeName`; `reader` may be empty for components without fields.
    template <class T>
    void Register(std::string typeName, std::function<void(T&, const nlohmann::json&)> reader = {}) {
        Register(
            std::move(typeName), [] { return std::make_shared<T>(); },
            [reader](Component& c, const nlohmann::json& j) {
                if (reader) reader(static_cast<T&>(c), j);
            });
    }
    bool Has(std::string_view typeName) const;

    // Adds a component of the named type to `object` and reads its fields; null (with an error
    // line) for an unknown type or fields that do not read.
    Component* Add(GameObject& object, std::string_view typeName, const nlohmann::json& fields) const;

private:
    ComponentRegistry() = default;
    struct Entry {
        Factory factory;
        FieldReader reader;
    };
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine
