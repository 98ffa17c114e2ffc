/*
 * Switches components on and off, names their class at run time and maps references from a
 * template to its copy. SetEnabled runs the activation helpers of GameObject only while the owner
 * is active; otherwise just the flag changes, and it is read when the object comes on.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

// Needs an attached component, as gameObject_ is dereferenced directly.
RectTransform& Component::transform() const {
    return gameObject_->transform();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ != nullptr && !destroyed_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (gameObject_ == nullptr || destroyed_ || !gameObject_->activeInHierarchy()) return;
    // The kept update lists skip a component that went off; one coming on needs a walk.
    if (enabled && WantsLoop()) gameObject_->LoopEntriesMayHaveAppeared();
    if (enabled)
        GameObject::ActivateComponent(*this);
    else
        GameObject::DeactivateComponent(*this);
}

std::string_view Component::TypeName() const {
    // Worked out on first use and kept in typeName_.
    if (typeName_.empty()) {
        const char* mangled = typeid(*this).name();
        int status = 0;
        char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
        std::string full = (status == 0 && demangled) ? demangled : mangled;
        std::free(demangled);
        // Drop namespaces and template arguments: "ZemraGame::Games::Bubble" -> "Bubble".
        auto lt = full.find('<');
        // Cut before looking for "::", or "a::Box<b::C>" would yield "C>" and not "Box".
        if (lt != std::string::npos) full.resize(lt);
        auto colon = full.rfind("::");
        typeName_ = colon == std::string::npos ? full : full.substr(colon + 2);
    }
    return typeName_;
}

// An object missing from the map lies outside the copied tree, so the reference stays as it was.
GameObject* Remap(const CloneMap& map, GameObject* original) {
    if (original == nullptr) return nullptr;
    auto it = map.find(original);
    return it == map.end() ? original : it->second;
}

}  // namespace engine
