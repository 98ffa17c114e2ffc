/*
 * Turns a straight-alpha picture into the bordered copy the rasterizer samples. From picks between
 * one alpha byte a texel for a picture that is white throughout and a premultiplied word a texel
 * otherwise, and both go through Fill, which lays out the rows and repeats the edges. An empty
 * picture gives an empty result.
 */
#include "engine/render/PremultipliedTexels.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// Rows of `out` (stride + 2 wide, height + 2 high) from `texel(x, y)`, edges repeated into the border.
template <typename T, typename Texel>
void Fill(std::vector<T>& out, int w, int h, Texel texel) {
    const size_t stride = static_cast<size_t>(w) + 2;
    out.resize(stride * static_cast<size_t>(h + 2));
    for (int y = 0; y < h; ++y) {
        T* dst = out.data() + static_cast<size_t>(y + 1) * stride;
        for (int x = 0; x < w; ++x)
            dst[x + 1] = texel(x, y);
        // The side borders are written before the border rows are copied, so the copied rows carry
        // the corner texels too. This reads dst[1] and dst[w], so w and h must be at least 1,
        // which From ensures.
        dst[0] = dst[1];
        dst[w + 1] = dst[w];
    }
    std::copy_n(out.data() + stride, stride, out.data());
    std::copy_n(out.data() + static_cast<size_t>(h) * stride, stride,
                out.data() + static_cast<size_t>(h + 1) * stride);
}

}  // namespace

PremultipliedTexels PremultipliedTexels::From(const PixelBuffer& pixels) {
    PremultipliedTexels out;
    if (pixels.empty()) return out;
    out.width = pixels.width();
    out.height = pixels.height();
    const int w = out.width, h = out.height;
    const Rgba8* src = pixels.data();
    const auto at = [&](int x, int y) { return src[static_cast<size_t>(y) * w + x]; };
    const size_t count = static_cast<size_t>(w) * static_cast<size_t>(h);
    // White premultiplied by a is a in every channel: (255 * a + 127) / 255 == a.
    if (std::all_of(src, src + count, [](Rgba8 c) { return c.r == 255 && c.g == 255 && c.b == 255; })) {
        Fill(out.alpha, w, h, [&](int x, int y) { return at(x, y).a; });
        return out;
    }
    auto premultiply = [](Rgba8 c) {
        // Adding 127 rounds the division to nearest: 200 at alpha 128 gives (25600 + 127) / 255 =
        // 100.
        auto m = [&](uint8_t v) { return static_cast<uint32_t>((v * c.a + 127) / 255); };
        const Rgba8 p{static_cast<uint8_t>(m(c.r)), static_cast<uint8_t>(m(c.g)),
                      static_cast<uint8_t>(m(c.b)), c.a};
        uint32_t word;
        std::memcpy(&word, &p, 4);
        return word;
    };
    Fill(out.texels, w, h, [&](int x, int y) { return premultiply(at(x, y)); });
    return out;
}

}  // namespace engine
