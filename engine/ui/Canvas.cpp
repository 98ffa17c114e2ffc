/*
 * Finds where a canvas sits among the enabled canvases above it, and sizes and places a root
 * canvas to cover the design area.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/DesignCanvas.h"

namespace engine {

namespace {
Canvas* EnabledCanvasOn(const GameObject* o) {
    for (auto* c : o->GetComponents<Canvas>())
        if (c->enabled()) return c;
    return nullptr;
}
}  // namespace

bool Canvas::isRootCanvas() const {
    if (gameObject() == nullptr) return true;
    for (const GameObject* o = gameObject()->parent(); o != nullptr; o = o->parent())
        if (EnabledCanvasOn(o) != nullptr) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    if (gameObject() == nullptr) return root;
    for (const GameObject* o = gameObject()->parent(); o != nullptr; o = o->parent())
        if (auto* c = EnabledCanvasOn(o)) root = c;
    return root;
}

void Canvas::ApplyRootLayout() {
    if (gameObject() == nullptr || !isRootCanvas()) return;
    RectTransform& t = transform();
    t.anchorMin = t.anchorMax = t.pivot = {0.5f, 0.5f};
    const float height = CanvasHeight();
    laidOutHeight_ = height;
    t.sizeDelta = {static_cast<float>(kDesignWidth), height};
    const float s = DesignSpace::worldPerDesign();
    t.localScale = {s, s, 1.f};
    t.localRotationZ = 0.f;
    // With the pivot centred, half the scaled size puts the bottom-left corner at the world
    // origin: a 1080 by 1920 canvas centres at (540s, 960s).
    t.SetPosition({kDesignWidth * 0.5f * s, height * 0.5f * s, 0.f});
}

void Canvas::Update() {
    // A canvas that has only ever been nested keeps height 0, so it retries each frame and is laid
    // out once it becomes a root.
    if (CanvasHeight() != laidOutHeight_) ApplyRootLayout();
}

}  // namespace engine
