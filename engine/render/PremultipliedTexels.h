#pragma once
// A texture as the scanline rasterizer samples it: premultiplied RGBA8 (R, G, B, A in memory
// order) with a one-texel border repeating the edge texels, so bilinear lookups near the edge need
// no clamping and interpolate colour without darkening transparent rims.
#include <cstdint>
#include <vector>

#include "engine/render/PixelBuffer.h"

namespace engine {

struct PremultipliedTexels {
    int width = 0, height = 0;  // of the texture; the stored rows are width + 2 texels
    std::vector<uint32_t> texels;

    int stride() const { return width + 2; }
    // Texel (x, y) of the bordered copy: -1 <= x <= width, -1 <= y <= height.
    const uint32_t* row(int y) const { return texels.data() + static_cast<size_t>(y + 1) * stride() + 1; }

    static PremultipliedTexels From(const PixelBuffer& pixels);
};

}  // namespace engine
