#pragma once
// Root of a UI tree. A root canvas covers the design canvas (1080 across and as high as the
// screen's shape makes it, at least 1920; y up, origin at the bottom-left), scaled by
// DesignSpace::worldPerDesign(), so world positions under it are design units times that scale. Canvases draw
// in order of sorting layer, then sortingOrder; a nested canvas draws with its parent unless it overrides
// sorting, when it takes its own place (the heads-up display's 10 and 30).
#include <string>

#include "engine/core/Component.h"

namespace engine {

class Canvas : public Cloneable<Canvas> {
public:
    int sortingOrder = 0;
    bool overrideSorting = false;
    std::string sortingLayerName = "Default";

    // No enabled canvas above this one.
    bool isRootCanvas() const;
    // Starts its own place in the draw order: a root, or a nested canvas that overrides sorting.
    bool isSortingRoot() const { return overrideSorting || isRootCanvas(); }
    // The top-most enabled canvas this one belongs to.
    Canvas* rootCanvas();

    // Stretches a root canvas over the design canvas; nested canvases are laid out by their parents.
    void ApplyRootLayout();

    void Awake() override { ApplyRootLayout(); }
    void OnEnable() override { ApplyRootLayout(); }
    // Follows the screen when the window changes shape.
    void Update() override;

private:
    float laidOutHeight_ = 0.f;
};

}  // namespace engine
