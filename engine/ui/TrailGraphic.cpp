/*
 * Turns the recorded points of the TrailRenderer on the same object into one triangle mesh. Each
 * point gives two vertices, one on either side of the path, and neighbouring pairs are joined by
 * two triangles. Positions come from the trail in world space and are converted to design space,
 * so the graphic's own rectangle plays no part.
 */
#include "engine/ui/TrailGraphic.h"

#include <cmath>
#include <vector>

#include "engine/anim/TrailRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/render/DesignCanvas.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

void TrailGraphic::SetSprite(std::string_view name) {
    sprite = SpriteLibrary::Instance().Get(name);
}

void TrailGraphic::Draw(Renderer& renderer, const GraphicDrawState& state) {
    const auto* trail = gameObject()->GetComponent<TrailRenderer>();
    // Two points are the least that make a segment; this also keeps n - 1 above zero for the
    // division that computes u.
    if (trail == nullptr || trail->points().size() < 2) return;
    const auto& points = trail->points();
    const size_t n = points.size();
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(n * 2);
    indices.reserve((n - 1) * 6);
    const Rect uv = sprite ? sprite->uv : Rect{0.f, 0.f, 1.f, 1.f};
    for (size_t i = 0; i < n; ++i) {
        // The ribbon turns with the path: its edge is square to the segment around the point.
        const Vector3 prev = points[i == 0 ? 0 : i - 1].position,
                      next = points[i + 1 < n ? i + 1 : i].position;
        Vector2 along{next.x - prev.x, next.y - prev.y};
        const float len = std::sqrt(along.x * along.x + along.y * along.y);
        // Points that coincide have no direction; a fixed one avoids dividing by zero.
        along = len > 0.f ? Vector2{along.x / len, along.y / len} : Vector2{1.f, 0.f};
        // The direction turned a quarter circle, still of length one, so `half` alone sets the
        // distance to the edge.
        const Vector2 across{-along.y, along.x};
        const float age = trail->Age(points[i]);
        // The trail's width is in world units, hence the division; half of it goes to each side.
        const float half = 0.5f * trail->WidthAt(age) / DesignSpace::worldPerDesign();
        Color c = trail->ColorAt(age);
        c = {c.r * color.r * state.tint.r, c.g * color.g * state.tint.g, c.b * color.b * state.tint.b,
             c.a * color.a * state.tint.a * state.alpha};
        const Vector2 p = DesignSpace::WorldToDesign({points[i].position.x, points[i].position.y});
        // Spread by point index, not by distance: with 5 points the third takes the middle of the
        // picture, however far apart they lie.
        const float u = uv.x + uv.width * static_cast<float>(i) / static_cast<float>(n - 1);
        vertices.push_back({{p.x + across.x * half, p.y + across.y * half}, {u, uv.y}, c});
        vertices.push_back({{p.x - across.x * half, p.y - across.y * half}, {u, uv.y + uv.height}, c});
        if (i + 1 < n) {
            // Point i owns vertices 2i and 2i + 1, so the first quad uses 0, 1, 2 and 1, 3, 2. The
            // last point starts no quad.
            const int k = static_cast<int>(i) * 2;
            indices.insert(indices.end(), {k, k + 1, k + 2, k + 1, k + 3, k + 2});
        }
    }
    renderer.DrawGeometry(sprite ? sprite->texture.get() : nullptr, vertices, indices, state.clip);
}

}  // namespace engine
