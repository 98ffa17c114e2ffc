/*
 * Cuts textured quads down to the part of the texture that shows. VisibleBox finds the bounds of
 * the texels with any alpha, and TrimQuad takes such a box, checks that the vertices form a quad
 * it can cut exactly, and moves the corners and their texture coordinates inwards together. Any
 * doubt about the shape returns false before `out` is written.
 */
#include "engine/render/TightQuad.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

TexelBox VisibleBox(const PixelBuffer& pixels) {
    // The box starts inside out, so a fully transparent picture leaves it empty. In an 8 x 8
    // picture whose one visible texel is (3, 2), it ends as 3, 2, 4, 3.
    TexelBox box{pixels.width(), pixels.height(), 0, 0};
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            if (pixels.At(x, y).a != 0) {
                box.x0 = std::min(box.x0, x);
                box.y0 = std::min(box.y0, y);
                box.x1 = std::max(box.x1, x + 1);
                box.y1 = std::max(box.y1, y + 1);
            }
    return box;
}

bool TrimQuad(std::span<const Vertex> vertices, const TexelBox& visible, int textureWidth, int textureHeight,
              Vertex (&out)[4]) {
    if (vertices.size() != 4 || visible.empty() || textureWidth <= 0 || textureHeight <= 0) return false;
    float u0 = vertices[0].uv.x, u1 = u0, v0 = vertices[0].uv.y, v1 = v0;
    for (const Vertex& v : vertices) {
        // With a single colour, moving a corner can't change the tint; a gradient would shift.
        if (std::memcmp(&v.color, &vertices[0].color, sizeof(Color)) != 0) return false;
        u0 = std::min(u0, v.uv.x);
        u1 = std::max(u1, v.uv.x);
        v0 = std::min(v0, v.uv.y);
        v1 = std::max(v1, v.uv.y);
    }
    // Written as negations so that NaN coordinates are refused too.
    if (!(u1 > u0) || !(v1 > v0)) return false;
    // Each vertex sits on one corner of the texture rectangle: (s, t) in {0, 1}^2.
    int corner[4] = {-1, -1, -1, -1};
    for (int i = 0; i < 4; ++i) {
        const Vector2 uv = vertices[i].uv;
        // Exact comparison works here because the bounds were copied from these same vertices.
        if ((uv.x != u0 && uv.x != u1) || (uv.y != v0 && uv.y != v1)) return false;
        // Bit 0 of the index means the u1 side and bit 1 the v1 side. Four vertices without a
        // repeated corner fill all four slots, so no -1 is left after the loop.
        const int c = (uv.x == u1 ? 1 : 0) + (uv.y == v1 ? 2 : 0);
        if (corner[c] != -1) return false;
        corner[c] = i;
    }
    const Vector2 p00 = vertices[corner[0]].position, p10 = vertices[corner[1]].position,
                  p01 = vertices[corner[2]].position, p11 = vertices[corner[3]].position;
    const Vector2 ds = p10 - p00, dt = p01 - p00;
    // Only a parallelogram maps texture coordinates linearly, as the rasterizer interpolates them.
    const Vector2 gap = p11 - (p10 + dt);
    const float size = std::max({std::fabs(ds.x), std::fabs(ds.y), std::fabs(dt.x), std::fabs(dt.y)});
    // The tolerance grows with the quad: with a longest extent of 200 units, the fourth corner may
    // be off by 0.2.
    if (std::fabs(gap.x) > 1e-3f * size || std::fabs(gap.y) > 1e-3f * size) return false;

    // Filtering reaches half a texel past the visible texels; one texel keeps clear of rounding.
    const float w = static_cast<float>(textureWidth), h = static_cast<float>(textureHeight);
    // For a texture 64 wide with visible texels 16 to 48 and u from 0 to 1, this gives 15/64 and
    // 49/64. On a quad 100 units wide, the sides move to about 23.4 and 76.6. Clamping to the old
    // range keeps the quad from growing.
    const float tu0 = std::max(u0, static_cast<float>(visible.x0 - 1) / w);
    const float tu1 = std::min(u1, static_cast<float>(visible.x1 + 1) / w);
    const float tv0 = std::max(v0, static_cast<float>(visible.y0 - 1) / h);
    const float tv1 = std::min(v1, static_cast<float>(visible.y1 + 1) / h);
    // The quad's own part of the texture may miss the visible box altogether, which leaves no
    // range to draw from.
    if (!(tu1 > tu0) || !(tv1 > tv0)) return false;
    if (tu0 == u0 && tu1 == u1 && tv0 == v0 && tv1 == v1) return false;
    const float s0 = (tu0 - u0) / (u1 - u0), s1 = (tu1 - u0) / (u1 - u0);
    const float t0 = (tv0 - v0) / (v1 - v0), t1 = (tv1 - v0) / (v1 - v0);
    for (int c = 0; c < 4; ++c) {
        const float s = (c & 1) != 0 ? s1 : s0, t = (c & 2) != 0 ? t1 : t0;
        // Each result goes to the slot its vertex came from, so the winding and the caller's
        // indices still hold.
        Vertex& o = out[corner[c]];
        o = vertices[corner[c]];
        // A corner left where it was keeps its exact position.
        if (s != static_cast<float>(c & 1) || t != static_cast<float>((c >> 1) & 1))
            o.position = p00 + ds * s + dt * t;
        o.uv = {(c & 1) != 0 ? tu1 : tu0, (c & 2) != 0 ? tv1 : tv0};
    }
    return true;
}

}  // namespace engine
