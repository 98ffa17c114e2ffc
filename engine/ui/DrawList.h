#pragma once
// The order canvases draw in, shared by drawing and by hit testing (which walks it backwards:
// the last drawn is the top-most). Canvases sort by sorting layer, then sortingOrder, then
// the order they are met in the tree; inside a canvas, graphics follow the hierarchy
// (parents before children, siblings in order). Graphics outside any canvas are not drawn.
#include <span>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

class GameObject;

struct DrawItem {
    Graphic* graphic;
    GraphicDrawState state;
};

class DrawList {
public:
    // `sortingLayers`: layer names from the bottom up; an unknown name sorts as the first.
    static std::vector<DrawItem> Build(std::span<GameObject* const> roots,
                                       std::span<const std::string> sortingLayers);
    // Every root of every loaded scene (persistent objects first).
    static std::vector<GameObject*> LoadedRoots();
};

}  // namespace engine
