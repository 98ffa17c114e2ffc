#pragma once
// A float RGBA drawing surface, kept premultiplied so layers blend without fringes, and turned
// into a straight-alpha picture whose see-through pixels carry their edge colour.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/PixelBuffer.h"
#include "tools/artgen/Color.h"
#include "tools/artgen/Shapes.h"

namespace artgen {

class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 Centre() const { return {width_ * 0.5f, height_ * 0.5f}; }

    // Source-over of a straight colour at one pixel, scaled by coverage 0..1.
    void Blend(int x, int y, Rgbaf c, float coverage);
    // Removes coverage × amount of what is there (cut-outs).
    void Erase(int x, int y, float amount);
    // Premultiplied value at a pixel.
    Rgbaf At(int x, int y) const { return px_[Index(x, y)]; }

    // Fills the shape `dist` (signed distance in pixels at a point) with `paint` (straight colour
    // at a point). `soft` widens the edge in pixels, for glows and blurred shadows.
    template <class Dist, class PaintFn>
    void Fill(const Dist& dist, const PaintFn& paint, float soft = 1.f) {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                const Vec2 p{x + 0.5f, y + 0.5f};
                const float d = dist(p);
                const float cov = Clamp01(0.5f - d / soft);
                if (cov <= 0.f) continue;
                Blend(x, y, paint(p), cov);
            }
    }
    template <class Dist>
    void FillSolid(const Dist& dist, Rgbaf colour, float soft = 1.f) {
        Fill(
            dist, [colour](Vec2) { return colour; }, soft);
    }
    template <class Dist>
    void Cut(const Dist& dist, float soft = 1.f) {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                const float cov = Clamp01(0.5f - dist(Vec2{x + 0.5f, y + 0.5f}) / soft);
                if (cov > 0.f) Erase(x, y, cov);
            }
    }
    // Paints every pixel with `paint` (coverage 1), e.g. a background gradient.
    template <class PaintFn>
    void Paint(const PaintFn& paint) {
        Fill([](Vec2) { return -1e9f; }, paint);
    }

    // Composites another canvas over this one, scaled by `scale` with its top-left at `at`.
    void Draw(const Canvas& src, Vec2 at, float scale = 1.f, float opacity = 1.f);

    // Straight alpha 8-bit picture; fully transparent pixels take the colour of the nearest
    // visible pixels so filtering at any scale never pulls in black.
    engine::PixelBuffer ToPixels() const;
    static Canvas FromPixels(const engine::PixelBuffer& pixels);

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(width_) + x; }
    Rgbaf Sample(float x, float y) const;

    int width_;
    int height_;
    std::vector<Rgbaf> px_;  // premultiplied
};

}  // namespace artgen
