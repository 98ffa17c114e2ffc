#pragma once
// A texture as the scanline rasterizer samples it: premultiplied RGBA8 (R, G, B, A in memory
// order) with a one-texel border repeating the edge texels, so bilinear lookups near the edge need
// no clamping and interpolate colour without darkening transparent rims. A white picture (text,
// glows) keeps one byte a texel, its alpha, which is all four premultiplied channels.
#include <cstdint>
#include <vector>

#include "engine/render/PixelBuffer.h"

namespace engine {

struct PremultipliedTexels {
    int width = 0, height = 0;     // of the texture; the stored rows are width + 2 texels
    std::vector<uint32_t> texels;  // empty for a white picture
    std::vector<uint8_t> alpha;    // a white picture's texels

    int stride() const { return width + 2; }
    bool white() const { return !alpha.empty(); }
    bool empty() const { return texels.empty() && alpha.empty(); }
    // Texel (x, y) of the bordered copy: -1 <= x <= width, -1 <= y <= height.
    uint32_t At(int x, int y) const {
        const size_t i = static_cast<size_t>(y + 1) * stride() + static_cast<size_t>(x + 1);
        return white() ? alpha[i] * 0x01010101u : texels[i];
    }

    static PremultipliedTexels From(const PixelBuffer& pixels);
};

}  // namespace engine
