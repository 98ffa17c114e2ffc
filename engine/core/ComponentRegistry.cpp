/*
 * Keeps a map from class name to a factory and a field reader, from which Add builds a component
 * named in a template, reads its fields and only then attaches it to the object.
 */
#include "engine/core/ComponentRegistry.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::Register(std::string typeName, Factory factory, FieldReader reader) {
    // Registering a name again replaces its entry.
    entries_[std::move(typeName)] = Entry{std::move(factory), std::move(reader)};
}

bool ComponentRegistry::Has(std::string_view typeName) const {
    return entries_.find(typeName) != entries_.end();
}

Component* ComponentRegistry::Add(GameObject& object, std::string_view typeName,
                                  const nlohmann::json& fields) const {
    auto it = entries_.find(typeName);
    if (it == entries_.end()) {
        Log::Error("template names an unknown component: " + std::string(typeName) + " on " + object.name());
        return nullptr;
    }
    std::shared_ptr<Component> c = it->second.factory();
    try {
        // Fields are read before Attach, so a component whose reader throws is dropped without
        // ever reaching the object.
        if (it->second.reader) it->second.reader(*c, fields);
    } catch (const std::exception& e) {
        Log::Error("template fields of " + std::string(typeName) + " on " + object.name() +
                   " do not read: " + e.what());
        return nullptr;
    }
    // Taken before the move, which leaves c empty.
    Component* raw = c.get();
    object.Attach(std::move(c));
    return raw;
}

}  // namespace engine
