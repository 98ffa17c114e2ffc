#pragma once
// Alpha and input switches for a whole subtree. Groups multiply down the hierarchy; a group
// that is not interactable or does not block raycasts makes its subtree ignore the pointer.
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Cloneable<CanvasGroup> {
public:
    float alpha = 1.f;  // 0..1, multiplies the alpha of everything drawn below
    bool interactable = true;
    bool blocksRaycasts = true;
    // When set, groups above this one do not affect its subtree.
    bool ignoreParentGroups = false;
};

}  // namespace engine
