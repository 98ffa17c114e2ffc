#pragma once
// Round pictures sit in square textures with transparent corners and rims, and a software
// rasterizer pays for every pixel a quad covers, transparent or not. A textured quad can be cut
// down to the part of its texture that shows, without changing a pixel it draws.
#include <span>

#include "engine/render/PixelBuffer.h"
#include "engine/render/Vertex.h"

namespace engine {

// Texels x0 <= x < x1, y0 <= y < y1; empty when x1 <= x0 or y1 <= y0.
struct TexelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// The texels that are not fully transparent.
TexelBox VisibleBox(const PixelBuffer& pixels);

// When `vertices` are one quad (four corners, one colour, texture coordinates along its sides, a
// parallelogram on screen) whose texture shows only inside `visible`, writes the same quad cut down
// to that part (grown by a texel, which filtering may still reach) into `out`, in the same order
// so the same indices draw it, and returns true. Pixels outside the cut quad would only have
// sampled fully transparent texels. False leaves the quad as it is.
bool TrimQuad(std::span<const Vertex> vertices, const TexelBox& visible, int textureWidth, int textureHeight,
              Vertex (&out)[4]);

}  // namespace engine
