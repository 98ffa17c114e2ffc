#include "engine/render/SoftwareRenderer.h"

#include <algorithm>

#include <cmath>

namespace engine {
namespace {

uint8_t ToByte(float v) {
    // Rounds like lround for the clamped, non-negative range, without its cost per pixel.
    return static_cast<uint8_t>(mathf::Clamp01(v) * 255.f + 0.5f);
}

// Bilinear lookup with clamped edges. Interpolates premultiplied colour so the transparent
// texels around a picture don't darken its rim.
Color Sample(const PixelBuffer& tex, Vector2 uv) {
    float fx = uv.x * tex.width() - 0.5f, fy = uv.y * tex.height() - 0.5f;
    int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    float tx = fx - x0, ty = fy - y0;
    auto texel = [&](int x, int y) {
        return tex.At(std::clamp(x, 0, tex.width() - 1), std::clamp(y, 0, tex.height() - 1));
    };
    float r = 0.f, g = 0.f, b = 0.f, a = 0.f;
    auto add = [&](Rgba8 t, float w) {
        float ta = t.a * w;
        r += t.r * ta;
        g += t.g * ta;
        b += t.b * ta;
        a += ta;
    };
    add(texel(x0, y0), (1 - tx) * (1 - ty));
    add(texel(x0 + 1, y0), tx * (1 - ty));
    add(texel(x0, y0 + 1), (1 - tx) * ty);
    add(texel(x0 + 1, y0 + 1), tx * ty);
    if (a <= 0.f) return Color::Clear();
    return {r / (a * 255.f), g / (a * 255.f), b / (a * 255.f), a / 255.f};
}

// In double: far-off vertices square past the float range.
double Edge(double ax, double ay, double bx, double by, double px, double py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

// Which triangle owns pixels exactly on a shared edge: the edge counts for the triangle that
// runs it in this direction only, so neighbours never draw a pixel twice.
bool OwnsEdge(float ax, float ay, float bx, float by) {
    float dy = by - ay, dx = bx - ax;
    return dy > 0.f || (dy == 0.f && dx < 0.f);
}

}  // namespace

SoftwareRenderer::SoftwareRenderer(int width, int height)
    : letterbox_(width, height), pixels_(letterbox_.windowWidth(), letterbox_.windowHeight()) {}

void SoftwareRenderer::EndFrame() {
    held_ = true;
    hasRegion_ = false;
}

void SoftwareRenderer::BeginKeptFrame() {
    if (!KeepsLastFrame()) {
        BeginFrame(Color::Black());
        return;
    }
    hasRegion_ = false;
}

void SoftwareRenderer::BeginRegion(const Rect& region, Color clear) {
    region_ = RegionPixels(letterbox_, region, pixels_.width(), pixels_.height());
    hasRegion_ = true;
    const Rgba8 c{ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a)};
    for (int y = region_.y0; y < region_.y1; ++y)
        for (int x = region_.x0; x < region_.x1; ++x)
            pixels_.Set(x, y, c);
}

bool SoftwareRenderer::BeginLayer(Color clear) {
    std::swap(pixels_, layer_);
    if (pixels_.width() != layer_.width() || pixels_.height() != layer_.height())
        pixels_ = PixelBuffer(layer_.width(), layer_.height());
    BeginFrame(clear);
    layerHeld_ = false;
    return true;
}

void SoftwareRenderer::EndLayer() {
    std::swap(pixels_, layer_);
    hasRegion_ = false;
    layerHeld_ = true;
}

void SoftwareRenderer::DrawLayer() {
    if (!layerHeld_) return;
    const Bounds b = hasRegion_ ? region_ : Bounds{0, 0, pixels_.width(), pixels_.height()};
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x)
            pixels_.Set(x, y, layer_.At(x, y));
}

void SoftwareRenderer::BeginFrame(Color clear) {
    hasRegion_ = false;
    pixels_.Fill({ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a)});
}

void SoftwareRenderer::DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                                    std::span<const int> indices, const ClipRect& clip) {
    Bounds bounds = ClipPixels(letterbox_, clip, pixels_.width(), pixels_.height());
    if (hasRegion_) bounds = bounds.Intersect(region_);
    if (bounds.empty()) return;
    // Looked up once per draw: a texture from a file may have to read its pixels again.
    const PixelBuffer* texels = texture != nullptr ? &texture->pixels() : nullptr;
    if (texels != nullptr && texels->empty()) return;

    auto toScreen = [&](const Vertex& v) {
        Vector2 p = letterbox_.DesignToWindow(v.position);
        return ScreenVertex{p.x, p.y, v.uv, v.color};
    };
    const int n = static_cast<int>(vertices.size());
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        int i0 = indices[i], i1 = indices[i + 1], i2 = indices[i + 2];
        if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= n || i1 >= n || i2 >= n) continue;
        DrawTriangle(texels, toScreen(vertices[i0]), toScreen(vertices[i1]), toScreen(vertices[i2]), bounds);
    }
}

void SoftwareRenderer::DrawTriangle(const PixelBuffer* texels, ScreenVertex a, ScreenVertex b, ScreenVertex c,
                                    Bounds bounds) {
    for (float v : {a.x, a.y, b.x, b.y, c.x, c.y})
        if (!std::isfinite(v)) return;
    double area = Edge(a.x, a.y, b.x, b.y, c.x, c.y);
    if (std::fabs(area) < 1e-8 || !std::isfinite(area)) return;
    if (area < 0.0) {
        std::swap(b, c);
        area = -area;
    }
    // Clamp in floating point first: a far-off vertex must not overflow the int conversion.
    auto clampTo = [](float v, int lo, int hi) {
        return static_cast<int>(std::clamp(v, float(lo), float(hi)));
    };
    int x0 = clampTo(std::floor(std::min({a.x, b.x, c.x})), bounds.x0, bounds.x1);
    int x1 = clampTo(std::ceil(std::max({a.x, b.x, c.x})) + 1.f, bounds.x0, bounds.x1);
    int y0 = clampTo(std::floor(std::min({a.y, b.y, c.y})), bounds.y0, bounds.y1);
    int y1 = clampTo(std::ceil(std::max({a.y, b.y, c.y})) + 1.f, bounds.y0, bounds.y1);
    const bool ownA = OwnsEdge(b.x, b.y, c.x, c.y), ownB = OwnsEdge(c.x, c.y, a.x, a.y),
               ownC = OwnsEdge(a.x, a.y, b.x, b.y);
    const double inv = 1.0 / area;
    // Edge values step by a constant per pixel along a row: E(x+1) = E(x) - (by - ay).
    const double stepA = -(c.y - b.y), stepB = -(a.y - c.y), stepC = -(b.y - a.y);
    for (int y = y0; y < y1; ++y) {
        const double py = y + 0.5, px0 = x0 + 0.5;
        double ea = Edge(b.x, b.y, c.x, c.y, px0, py);
        double eb = Edge(c.x, c.y, a.x, a.y, px0, py);
        double ec = Edge(a.x, a.y, b.x, b.y, px0, py);
        bool entered = false;
        for (int x = x0; x < x1; ++x, ea += stepA, eb += stepB, ec += stepC) {
            if (ea < 0.0 || eb < 0.0 || ec < 0.0) {
                if (entered) break;  // a triangle's row is one run: once left, done
                continue;
            }
            entered = true;
            if ((ea == 0.0 && !ownA) || (eb == 0.0 && !ownB) || (ec == 0.0 && !ownC)) continue;
            const float wa = static_cast<float>(ea * inv), wb = static_cast<float>(eb * inv),
                        wc = static_cast<float>(ec * inv);
            Color col{a.color.r * wa + b.color.r * wb + c.color.r * wc,
                      a.color.g * wa + b.color.g * wb + c.color.g * wc,
                      a.color.b * wa + b.color.b * wb + c.color.b * wc,
                      a.color.a * wa + b.color.a * wb + c.color.a * wc};
            if (texels != nullptr) {
                Vector2 uv = a.uv * wa + b.uv * wb + c.uv * wc;
                Color t = Sample(*texels, uv);
                if (!(t.a > 0.f)) continue;
                col = {col.r * t.r, col.g * t.g, col.b * t.b, col.a * t.a};
            }
            Blend(x, y, col);
        }
    }
}

void SoftwareRenderer::Blend(int x, int y, Color src) {
    float sa = mathf::Clamp01(src.a);
    if (!(sa > 0.f)) return;  // also drops a colour that is not a number
    Rgba8 d = pixels_.At(x, y);
    if (d.a == 255) {
        // Onto an opaque pixel (the usual case): the result stays opaque.
        auto over = [&](float s, uint8_t dc) { return s * sa + (dc / 255.f) * (1.f - sa); };
        pixels_.Set(x, y,
                    {ToByte(over(src.r, d.r)), ToByte(over(src.g, d.g)), ToByte(over(src.b, d.b)), 255});
        return;
    }
    float da = d.a / 255.f;
    float outA = sa + da * (1.f - sa);
    auto mix = [&](float s, uint8_t dc) { return (s * sa + (dc / 255.f) * da * (1.f - sa)) / outA; };
    pixels_.Set(x, y,
                {ToByte(mix(src.r, d.r)), ToByte(mix(src.g, d.g)), ToByte(mix(src.b, d.b)), ToByte(outA)});
}

bool SoftwareRenderer::ReadPixels(PixelBuffer& out) {
    out = pixels_;
    return true;
}

}  // namespace engine
