/*
 * Maps a graphic's rectangle between its local space and design units, and supplies two helpers
 * for upright boxes. LocalToDesignMatrix is the one forward mapping, which LocalToDesign and
 * WorldCorners both apply. ContainsPoint goes the other way, from design units through the world
 * into local space.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/render/DesignCanvas.h"

namespace engine {

Affine2D Graphic::LocalToDesignMatrix() const {
    const float inv = 1.f / DesignSpace::worldPerDesign();
    return Affine2D::TRS({0.f, 0.f, 0.f}, 0.f, {inv, inv, 1.f}) * transform().localToWorld();
}

Vector2 Graphic::LocalToDesign(Vector2 local) const {
    return LocalToDesignMatrix().Apply(Vector3(local)).xy();
}

void Graphic::WorldCorners(Vector2 (&out)[4]) const {
    Rect r = transform().rect();
    Affine2D m = LocalToDesignMatrix();
    out[0] = m.Apply(Vector3(r.x, r.y)).xy();
    out[1] = m.Apply(Vector3(r.x, r.y + r.height)).xy();
    out[2] = m.Apply(Vector3(r.x + r.width, r.y + r.height)).xy();
    out[3] = m.Apply(Vector3(r.x + r.width, r.y)).xy();
}

bool Graphic::ContainsPoint(Vector2 design) const {
    // Testing in local space keeps the answer exact for a turned rectangle, where an upright box
    // around its corners would also accept points outside it.
    Vector2 local = transform().worldToLocal().Apply(Vector3(DesignSpace::DesignToWorld(design))).xy();
    return transform().rect().Contains(local);
}

Rect BoundsOf(const Vector2 (&corners)[4]) {
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vector2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Spans 0 to 10 and 20 to 30 give x0 = 20 and x1 = 10; the clamp turns the -10 into width 0.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

}  // namespace engine
