#pragma once
// Base of everything a canvas draws. A graphic covers its object's rectangle; its colour's
// alpha is multiplied by the canvas groups above it, and rect masks above it clip it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Renderer.h"

namespace engine {

// What the graphic's place in the tree adds when it is drawn.
struct GraphicDrawState {
    float alpha = 1.f;               // product of the canvas groups above
    ClipRect clip;                   // intersection of the rect masks above, design units
    Color tint{1.f, 1.f, 1.f, 1.f};  // product of the tint sources above (animation rigs)
    // The object's rectangle and local-to-design matrix when the draw list's walk worked them out
    // on its way down (a graphic drawn on its own has them worked out from its transform).
    bool placed = false;
    Rect rect{};
    Affine2D toDesign{};
};

class Graphic : public Component {
public:
    Color color = Color::White();
    // Whether the pointer can hit this graphic's rectangle.
    bool raycastTarget = true;

    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }

    virtual void Draw(Renderer& renderer, const GraphicDrawState& state) = 0;

    // The rectangle's corners in design units: bottom-left, top-left, top-right, bottom-right.
    void WorldCorners(Vector2 (&out)[4]) const;
    // Whether a design-unit point lies on the (possibly turned) rectangle.
    bool ContainsPoint(Vector2 design) const;
    // Local point (relative to the pivot) to design units.
    Vector2 LocalToDesign(Vector2 local) const;
    Affine2D LocalToDesignMatrix() const;

protected:
    // The rectangle and matrix a draw uses: the walk's when it has them.
    Rect DrawRect(const GraphicDrawState& state) const {
        return state.placed ? state.rect : transform().rect();
    }
    Affine2D DrawMatrix(const GraphicDrawState& state) const {
        return state.placed ? state.toDesign : LocalToDesignMatrix();
    }
};

// The axis-aligned box around a set of corners.
Rect BoundsOf(const Vector2 (&corners)[4]);
// Overlap of two rectangles (zero size when they don't meet).
Rect Intersect(const Rect& a, const Rect& b);

}  // namespace engine
