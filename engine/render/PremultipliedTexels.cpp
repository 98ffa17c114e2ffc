#include "engine/render/PremultipliedTexels.h"

#include <algorithm>
#include <cstring>

namespace engine {

PremultipliedTexels PremultipliedTexels::From(const PixelBuffer& pixels) {
    PremultipliedTexels out;
    if (pixels.empty()) return out;
    out.width = pixels.width();
    out.height = pixels.height();
    const int w = out.width, h = out.height, stride = out.stride();
    out.texels.resize(static_cast<size_t>(stride) * static_cast<size_t>(h + 2));
    auto premultiply = [](Rgba8 c) {
        auto m = [&](uint8_t v) { return static_cast<uint32_t>((v * c.a + 127) / 255); };
        const Rgba8 p{static_cast<uint8_t>(m(c.r)), static_cast<uint8_t>(m(c.g)),
                      static_cast<uint8_t>(m(c.b)), c.a};
        uint32_t word;
        std::memcpy(&word, &p, 4);
        return word;
    };
    for (int y = 0; y < h; ++y) {
        uint32_t* dst = out.texels.data() + static_cast<size_t>(y + 1) * stride;
        const Rgba8* src = pixels.data() + static_cast<size_t>(y) * w;
        for (int x = 0; x < w; ++x)
            dst[x + 1] = premultiply(src[x]);
        dst[0] = dst[1];
        dst[w + 1] = dst[w];
    }
    std::copy_n(out.texels.data() + stride, stride, out.texels.data());
    std::copy_n(out.texels.data() + static_cast<size_t>(h) * stride, stride,
                out.texels.data() + static_cast<size_t>(h + 1) * stride);
    return out;
}

}  // namespace engine
