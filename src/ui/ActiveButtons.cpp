/*
 * Looks up an object by name among those active in the hierarchy and tells whether a press could
 * reach it, changing nothing in the scene.
 */
#include "src/ui/ActiveButtons.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroupRules.h"

namespace ZemraGame {

engine::GameObject* FindShownByName(engine::GameObject* root, std::string_view name) {
    // An inactive object hides its whole subtree, so the search stops here.
    if (root == nullptr || !root->activeInHierarchy()) return nullptr;
    if (root->name() == name) return root;
    for (const auto& child : root->children())
        if (engine::GameObject* found = FindShownByName(child.get(), name)) return found;
    return nullptr;
}

// An object without a button is judged by its canvas groups alone.
bool IsPressableNow(const engine::GameObject& object) {
    const auto* button = object.GetComponent<engine::Button>();
    return (button == nullptr || button->interactable) && engine::GroupsAllowInteraction(object) &&
           engine::GroupsBlockRaycasts(object);
}

}  // namespace ZemraGame
