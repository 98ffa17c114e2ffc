/*
 * Finds a mask's clip box by taking the rectangle's corners through world space into design units
 * and bounding them.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/GameObject.h"
#include "engine/render/DesignCanvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

Rect RectMask2D::clipRect() const {
    Rect r = transform().rect();
    const float inv = 1.f / DesignSpace::worldPerDesign();
    Affine2D m = Affine2D::TRS({0.f, 0.f, 0.f}, 0.f, {inv, inv, 1.f}) * transform().localToWorld();
    // All four corners are needed: once the rectangle is rotated, any of them can be the
    // outermost.
    const Vector2 corners[4] = {m.Apply(Vector3(r.x, r.y)).xy(), m.Apply(Vector3(r.x, r.y + r.height)).xy(),
                                m.Apply(Vector3(r.x + r.width, r.y + r.height)).xy(),
                                m.Apply(Vector3(r.x + r.width, r.y)).xy()};
    return BoundsOf(corners);
}

}  // namespace engine
