/*
 * Answers both pointer questions with one upward walk that fails at the first enabled group
 * refusing the predicate; meeting no group at all gives true.
 */
#include "engine/ui/CanvasGroupRules.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

namespace {

template <class Pred>
bool AllGroups(const GameObject& object, Pred ok) {
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        bool stop = false;
        for (const auto& c : o->components()) {
            const auto* g = ComponentCast<const CanvasGroup>(c.get());
            if (g == nullptr || !g->enabled()) continue;
            if (!ok(*g)) return false;
            stop = stop || g->ignoreParentGroups;
        }
        // Tested only after the object's last component, so enabled groups beside the one that
        // ignores its parents still count, whatever their order.
        if (stop) break;
    }
    return true;
}

}  // namespace

bool GroupsAllowInteraction(const GameObject& object) {
    return AllGroups(object, [](const CanvasGroup& g) { return g.interactable; });
}

bool GroupsBlockRaycasts(const GameObject& object) {
    return AllGroups(object, [](const CanvasGroup& g) { return g.blocksRaycasts; });
}

}  // namespace engine
