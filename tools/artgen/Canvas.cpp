/*
 * Holds the picture as premultiplied floats and converts only at the borders: Blend takes straight
 * colours in, FromPixels multiplies 8-bit colours by their alpha, and ToPixels divides it out
 * again. Blend and Erase check their coordinates, while Draw clips its rectangle up front and
 * writes directly. Code that touches the pixel store must keep colour and alpha scaled together,
 * or later blends and the final division give wrong colours.
 */
#include "tools/artgen/Canvas.h"

#include <cstdint>

namespace artgen {

// Sizes below 1 become 1, so there is at least one pixel. The store is sized from the clamped
// members, which works because they are declared, and so initialised, before it.
Canvas::Canvas(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      px_(static_cast<size_t>(width_) * static_cast<size_t>(height_)) {}

// Only the incoming colour is multiplied by alpha, as the stored one already is. White at alpha
// 0.5 on an empty pixel stores 0.5 in all four channels; a second coat gives 0.75.
void Canvas::Blend(int x, int y, Rgbaf c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const float a = Clamp01(c.a * coverage);
    if (a <= 0.f) return;
    Rgbaf& d = px_[Index(x, y)];
    const float k = 1.f - a;
    d.r = c.r * a + d.r * k;
    d.g = c.g * a + d.g * k;
    d.b = c.b * a + d.b * k;
    d.a = a + d.a * k;
}

void Canvas::Erase(int x, int y, float amount) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const float k = 1.f - Clamp01(amount);
    Rgbaf& d = px_[Index(x, y)];
    // All four channels shrink by the same factor, so the pixel fades but its straight colour
    // stays the same.
    d = {d.r * k, d.g * k, d.b * k, d.a * k};
}

Rgbaf Canvas::Sample(float x, float y) const {
    // Bilinear in premultiplied space; outside the canvas is transparent.
    const float fx = x - 0.5f, fy = y - 0.5f;
    // Pixel centres lie at .5, hence the shift above: x = 1.5 gives exactly pixel 1. Floor matters
    // left of the first centre: x = 0.2 becomes -0.3, so column -1 with weight 0.7 for pixel 0,
    // where truncation would give a negative weight.
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - x0, ty = fy - y0;
    auto get = [&](int xi, int yi) {
        if (xi < 0 || yi < 0 || xi >= width_ || yi >= height_) return Rgbaf{};
        return px_[Index(xi, yi)];
    };
    return Mix(Mix(get(x0, y0), get(x0 + 1, y0), tx), Mix(get(x0, y0 + 1), get(x0 + 1, y0 + 1), tx), ty);
}

void Canvas::Draw(const Canvas& src, Vec2 at, float scale, float opacity) {
    // Zero would be divided by below, and a negative scale has no meaning here.
    if (scale <= 0.f) return;
    const int x0 = std::max(0, static_cast<int>(std::floor(at.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(at.y)));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(at.x + src.width_ * scale)));
    const int y1 = std::min(height_, static_cast<int>(std::ceil(at.y + src.height_ * scale)));
    // Shrinking by more than 2 averages several taps so small copies do not shimmer.
    const int taps = std::clamp(static_cast<int>(std::ceil(1.f / scale)), 1, 4);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Rgbaf s{};
            for (int j = 0; j < taps; ++j)
                for (int i = 0; i < taps; ++i) {
                    // Works backwards from the target pixel to the source, so enlarging leaves no
                    // holes. At scale 1 with a whole-number position the sample hits a source
                    // pixel's centre and copies it exactly.
                    const float sx = (x + (i + 0.5f) / taps - at.x) / scale;
                    const float sy = (y + (j + 0.5f) / taps - at.y) / scale;
                    const Rgbaf t = src.Sample(sx, sy);
                    s = {s.r + t.r, s.g + t.g, s.b + t.b, s.a + t.a};
                }
            const float n = static_cast<float>(taps * taps);
            // Opacity multiplies colour as well as alpha because the sample is premultiplied.
            s = {s.r / n * opacity, s.g / n * opacity, s.b / n * opacity, s.a / n * opacity};
            if (s.a <= 0.f) continue;
            Rgbaf& d = px_[Index(x, y)];
            const float k = 1.f - s.a;
            d = {s.r + d.r * k, s.g + d.g * k, s.b + d.b * k, s.a + d.a * k};
        }
}

engine::PixelBuffer Canvas::ToPixels() const {
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.f)); };
    engine::PixelBuffer out(width_, height_);
    std::vector<uint8_t> known(px_.size(), 0);
    std::vector<Rgbaf> straight(px_.size());
    for (size_t i = 0; i < px_.size(); ++i) {
        const Rgbaf& p = px_[i];
        const uint8_t a = byte(p.a);
        // Tested after rounding, so alpha too faint to survive in 8 bits also counts as
        // see-through. This also keeps the division below away from zero.
        if (a == 0) continue;
        straight[i] = {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
        known[i] = 1;
    }
    // Grow the visible colours outwards a few pixels, one ring per pass; anything further away
    // takes the average edge colour (flat areas also keep the file small).
    double sr = 0, sg = 0, sb = 0, sn = 0;
    for (int pass = 0; pass < 4; ++pass) {
        // New pixels are marked in a copy and become sources only in the next pass. Marking them
        // in place would let a colour run along the scan direction within a single pass.
        std::vector<uint8_t> next = known;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                const size_t i = Index(x, y);
                if (known[i]) continue;
                float r = 0, g = 0, b = 0, n = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
                        const size_t j = Index(nx, ny);
                        if (!known[j]) continue;
                        r += straight[j].r;
                        g += straight[j].g;
                        b += straight[j].b;
                        n += 1.f;
                    }
                if (n == 0.f) continue;
                straight[i] = {r / n, g / n, b / n, 0.f};
                next[i] = 1;
                // Only the first ring enters the average, since it touches visible pixels
                // directly; later rings are already averages of averages.
                if (pass == 0) {
                    sr += r / n;
                    sg += g / n;
                    sb += b / n;
                    sn += 1;
                }
            }
        known.swap(next);
    }
    // With no visible pixel at all there is no edge to average, and the picture becomes
    // transparent white.
    const Rgbaf rest = sn > 0 ? Rgbaf{static_cast<float>(sr / sn), static_cast<float>(sg / sn),
                                      static_cast<float>(sb / sn), 0.f}
                              : Rgbaf{1.f, 1.f, 1.f, 0.f};
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const size_t i = Index(x, y);
            const Rgbaf c = known[i] ? straight[i] : rest;
            // Alpha comes from the stored pixel, so the colours grown outwards stay invisible.
            out.Set(x, y, {byte(c.r), byte(c.g), byte(c.b), byte(px_[i].a)});
        }
    return out;
}

// Multiplying by alpha turns the colour of fully transparent pixels into zero; ToPixels works it
// out anew from the visible edges.
Canvas Canvas::FromPixels(const engine::PixelBuffer& pixels) {
    Canvas c(pixels.width(), pixels.height());
    for (int y = 0; y < c.height_; ++y)
        for (int x = 0; x < c.width_; ++x) {
            const engine::Rgba8 p = pixels.At(x, y);
            const float a = p.a / 255.f;
            c.px_[c.Index(x, y)] = {p.r / 255.f * a, p.g / 255.f * a, p.b / 255.f * a, a};
        }
    return c;
}

}  // namespace artgen
