/*
 * Rasterizes textured and coloured triangles on the CPU into a picture in memory. DrawGeometry
 * clips, fetches the texture's premultiplied copy from a cache and maps vertices to window pixels,
 * then tries six indices at a time as an upright rectangle and falls back to single triangles.
 * Both paths reduce the shape to horizontal runs and hand them to a span function picked by flags.
 * Draws write to pixels_, which BeginLayer swaps with the layer's buffer until EndLayer swaps it
 * back, and opaque_ tracks whether that target is known to have full alpha throughout.
 */
#include "engine/render/ScanlineRenderer.h"

#include "engine/render/SpanKernels.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Texture positions and colours step in 16.16 fixed point.
constexpr double kOne = 65536.0;

float Unit(float v) {
    return v > 0.f ? (v < 1.f ? v : 1.f) : 0.f;
}  // also takes a NaN to 0
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(Unit(v) * 255.f + 0.5f);
}

// Copying the bytes keeps R, G, B, A order in memory whatever the machine's byte order.
uint32_t Word(Rgba8 c) {
    uint32_t w;
    std::memcpy(&w, &c, 4);
    return w;
}

// In double: far-off vertices square past the float range.
double Edge(double ax, double ay, double bx, double by, double px, double py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

// floor(v) within [lo, hi]; a value that is not a number goes to lo.
int FloorWithin(double v, int lo, int hi) {
    // The range is tested before the cast, since converting a double outside int's range is
    // undefined. The negated comparison is what sends a NaN to lo.
    if (!(v > lo)) return lo;
    if (!(v < hi)) return hi;
    return std::clamp(static_cast<int>(std::floor(v)), lo, hi);
}

// Rounds to nearest within the limits; a NaN becomes -limit.
int64_t Fixed(double v, double limit) {
    if (!(v > -limit)) return static_cast<int64_t>(-limit);
    if (!(v < limit)) return static_cast<int64_t>(limit);
    return std::llround(v);
}

// Kept in double so that edge crossings and plane slopes lose little precision for large
// coordinates.
struct Point {
    double x, y;
};
// Where the edge from `a` down to `b` (a.y < b.y) crosses the row at `py`. Computed from the
// edge alone, the same way for both triangles that share it, and exact at its ends.
double EdgeX(const Point& a, const Point& b, double py) {
    const double t = (py - a.y) / (b.y - a.y);
    return a.x + t * (b.x - a.x);
}

// A value over the triangle as a plane: value(x, y) = at + dx * (x - origin.x) + dy * (y - origin.y).
struct Plane {
    double at = 0, dx = 0, dy = 0;
    double At(double x, double y, const Point& origin) const {
        return at + dx * (x - origin.x) + dy * (y - origin.y);
    }
};
// Solves for the plane through three corner values, with p[0] as origin, so At must be given the
// same point. `det` is twice the signed area and must not be zero. Corners (0,0), (2,0), (0,2)
// with values 0, 10, 0 give det 4, dx = 10 * 2 / 4 = 5 and dy = 0.
Plane MakePlane(const Point (&p)[3], double fa, double fb, double fc, double det) {
    const double db = fb - fa, dc = fc - fa;
    return {fa, (db * (p[2].y - p[0].y) - dc * (p[1].y - p[0].y)) / det,
            (dc * (p[1].x - p[0].x) - db * (p[2].x - p[0].x)) / det};
}

// Texture positions far outside the texture only need to stay far outside, without overflow.
constexpr double kPositionLimit = 70368744177664.0;  // 2^46
// Leaves room for multiplying by a column: a step of 2^40 at column 2^14 is 2^54, well within 64
// bits.
constexpr double kStepLimit = 1099511627776.0;       // 2^40
constexpr int64_t kColorLimit = 536870912;           // 2^29: a value plus a step stays in 32 bits

// Whether a run's lookups from `start` stepping by `step` for `count` pixels stay in [0, max].
bool Inside(int64_t start, int64_t step, int count, int64_t max) {
    // Lookups move in a straight line, so when both the first and the last are in range the ones
    // between are too.
    const int64_t end = start + step * (count - 1);
    return start >= 0 && start <= max && end >= 0 && end <= max;
}

}  // namespace

ScanlineRenderer::ScanlineRenderer(int width, int height)
    : letterbox_(width, height), pixels_(letterbox_.windowWidth(), letterbox_.windowHeight()) {
    // The new buffer starts with zero alpha, so blending cannot assume an opaque destination until
    // a clear makes it so.
    opaque_ = false;
}

// Clamps before multiplying, then rounds each channel: (1, 0.5, 0) at alpha 0.5 becomes the bytes
// 128, 64, 0, 128.
uint32_t ScanlineRenderer::Premultiplied(const Color& c) {
    const float a = Unit(c.a);
    return Word({ToByte(Unit(c.r) * a), ToByte(Unit(c.g) * a), ToByte(Unit(c.b) * a), ToByte(a)});
}

void ScanlineRenderer::Resize(int width, int height) {
    letterbox_ = Letterbox(width, height);
    // With an unchanged size the pixels, the held frame and the layer survive. Otherwise what was
    // drawn no longer matches the output, so it is dropped together with the flags that vouch for
    // it.
    if (pixels_.width() == letterbox_.windowWidth() && pixels_.height() == letterbox_.windowHeight()) return;
    pixels_ = PixelBuffer(letterbox_.windowWidth(), letterbox_.windowHeight());
    layer_ = PixelBuffer();
    opaque_ = false;
    held_ = false;
    layerHeld_ = false;
    hasRegion_ = false;
    byRegions_ = false;
    drawnRegions_.clear();
}

void ScanlineRenderer::Clear(Color clear) {
    // The clear colour is stored with straight alpha, as PixelBuffer holds it, not premultiplied
    // like the colours given to the spans.
    const Rgba8 c{ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a)};
    FillArea({0, 0, pixels_.width(), pixels_.height()}, Word(c));
    opaque_ = c.a == 255;
}

void ScanlineRenderer::BeginFrame(Color clear) {
    // The frame number marks textures as used, and EndFrame passes it to the cache for eviction.
    ++frame_;
    hasRegion_ = false;
    byRegions_ = false;
    drawnRegions_.clear();
    Clear(clear);
}

void ScanlineRenderer::BeginKeptFrame() {
    if (!KeepsLastFrame()) {
        BeginFrame(Color::Black());
        return;
    }
    ++frame_;
    hasRegion_ = false;
    // From here BeginRegion records the pixel rectangles it clears. opaque_ is left alone because
    // the old pixels stay.
    byRegions_ = true;
    drawnRegions_.clear();
}

// The bounds are half-open, x1 and y1 excluded, and must already lie inside the buffer because
// nothing is checked here.
void ScanlineRenderer::FillArea(const Bounds& b, uint32_t color) {
    for (int y = b.y0; y < b.y1; ++y)
        std::fill_n(
            reinterpret_cast<uint32_t*>(pixels_.data()) + static_cast<size_t>(y) * pixels_.width() + b.x0,
            b.x1 - b.x0, color);
}

void ScanlineRenderer::BeginRegion(const Rect& region, Color clear) {
    region_ = RegionPixels(letterbox_, region, pixels_.width(), pixels_.height());
    hasRegion_ = true;
    // hasRegion_ is already set, so draws that follow an empty region are cut to nothing instead
    // of covering the canvas.
    if (region_.empty()) return;
    if (byRegions_)
        drawnRegions_.push_back({region_.x0, region_.y0, region_.x1 - region_.x0, region_.y1 - region_.y0});
    const Rgba8 c{ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a)};
    // A translucent clear makes part of the picture non-opaque, but an opaque one says nothing
    // about the pixels outside the region, so the flag is not raised here.
    if (c.a != 255) opaque_ = false;
    FillArea(region_, Word(c));
}

bool ScanlineRenderer::BeginLayer(Color clear) {
    // The layer's buffer becomes the draw target and the frame is parked in layer_, so the drawing
    // code needs no separate path for layers. EndLayer must follow to bring the frame back.
    std::swap(pixels_, layer_);
    std::swap(opaque_, layerOpaque_);
    // After the swap layer_ is the frame, whose size the layer must share. This allocates the
    // buffer on first use and after a resize.
    if (pixels_.width() != layer_.width() || pixels_.height() != layer_.height())
        pixels_ = PixelBuffer(layer_.width(), layer_.height());
    hasRegion_ = false;
    Clear(clear);
    // The layer does not count as held while it is being drawn, so a DrawLayer before EndLayer
    // returns at once.
    layerHeld_ = false;
    inLayer_ = true;
    layerTextures_.clear();
    return true;
}

void ScanlineRenderer::EndLayer() {
    std::swap(pixels_, layer_);
    std::swap(opaque_, layerOpaque_);
    hasRegion_ = false;
    layerHeld_ = true;
    inLayer_ = false;
    // Each textured draw added its id, repeats included; sorting brings equal ids together so that
    // unique can drop them.
    std::sort(layerTextures_.begin(), layerTextures_.end());
    layerTextures_.erase(std::unique(layerTextures_.begin(), layerTextures_.end()), layerTextures_.end());
}

void ScanlineRenderer::DrawLayer() {
    if (!layerHeld_) return;
    // Copying the layer does not look up its textures, so they are marked as used in this frame
    // here; otherwise the cache would see them as idle while the layer still depends on them.
    for (uint64_t id : layerTextures_)
        textures_.Touch(id, frame_);
    const Bounds b = hasRegion_ ? region_ : Bounds{0, 0, pixels_.width(), pixels_.height()};
    if (b.x1 <= b.x0 || b.y1 <= b.y0) return;
    // One row width serves both buffers. That holds because Resize drops the layer whenever the
    // size changes.
    const size_t w = static_cast<size_t>(pixels_.width());
    for (int y = b.y0; y < b.y1; ++y)
        std::memcpy(pixels_.data() + y * w + b.x0, layer_.data() + y * w + b.x0,
                    static_cast<size_t>(b.x1 - b.x0) * sizeof(Rgba8));
    // The copy replaces alpha as well, so a layer that is not opaque ends the guarantee for the
    // frame.
    if (!layerOpaque_) opaque_ = false;
}

void ScanlineRenderer::EndFrame() {
    held_ = true;
    hasRegion_ = false;
    // Eviction waits until the frame's draws and DrawLayer have marked what they used.
    textures_.Evict(frame_, [](PremultipliedTexels&) {});
}

bool ScanlineRenderer::ReadPixels(PixelBuffer& out) {
    out = pixels_;
    return true;
}

unsigned ScanlineRenderer::Flags(const Paint& paint, bool varying, const Color& color) const {
    unsigned f = 0;
    if (paint.texels != nullptr) {
        f |= spans::kTextured;
        if (paint.texels->white()) f |= spans::kAlphaTexels;
        // A colour of opaque white multiplies by one, so the tint step is left out. With varying
        // colours the tint comes from the interpolated channels instead.
        if (!varying && Premultiplied(color) != 0xFFFFFFFFu) f |= spans::kTinted;
    }
    if (varying) f |= spans::kVarying;
    if (paint.blend) {
        f |= spans::kBlend;
        // Blending onto a destination known to be opaque needs no handling of its alpha; this flag
        // asks for the general case.
        if (!opaque_) f |= spans::kAnyDestination;
    }
    return f;
}

void ScanlineRenderer::DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                                    std::span<const int> indices, const ClipRect& clip) {
    if (vertices.empty() || indices.size() < 3) return;
    Bounds bounds = ClipPixels(letterbox_, clip, pixels_.width(), pixels_.height());
    if (hasRegion_) bounds = bounds.Intersect(region_);
    if (bounds.empty()) return;

    Paint paint;
    // Written as a negation so that a NaN alpha counts as translucent and goes through blending.
    auto translucent = [](const Vertex& v) { return !(v.color.a >= 1.f); };
    Vertex trimmed[4];
    if (texture != nullptr) {
        auto* entry = textures_.Get(*texture, frame_, [](const PixelBuffer& px, PremultipliedTexels& copy) {
            copy = PremultipliedTexels::From(px);
            return !copy.empty();
        });
        // Recorded before the early return, so the layer lists a texture even when nothing of it
        // shows.
        if (inLayer_) layerTextures_.push_back(texture->id());
        if (entry == nullptr || entry->visible.empty()) return;  // nothing of it shows
        // Past the picture's edges lookups repeat its edge texels, which a cut quad would leave out.
        const bool withinPicture = std::all_of(vertices.begin(), vertices.end(), [](const Vertex& v) {
            return v.uv.x >= 0.f && v.uv.x <= 1.f && v.uv.y >= 0.f && v.uv.y <= 1.f;
        });
        // `vertices` may point at `trimmed` from here on, which is why that array is declared
        // outside this block.
        if (withinPicture && TrimQuad(vertices, entry->visible, texture->width(), texture->height(), trimmed))
            vertices = trimmed;
        paint.texels = &entry->copy;
        paint.blend = !entry->opaque || std::any_of(vertices.begin(), vertices.end(), translucent);
    } else {
        paint.blend = std::any_of(vertices.begin(), vertices.end(), translucent);
    }

    screen_.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vector2 p = letterbox_.DesignToWindow(vertices[i].position);
        screen_[i] = {p.x, p.y, vertices[i].uv, vertices[i].color};
    }
    const int n = static_cast<int>(vertices.size());
    auto valid = [n](int i) { return i >= 0 && i < n; };
    // A recognised rectangle consumes six indices, otherwise three, so the second triangle of a
    // failed pair can still pair with the one after it. One or two indices left over at the end
    // are ignored.
    for (size_t i = 0; i + 2 < indices.size();) {
        if (i + 5 < indices.size() && n >= 4) {
            int six[6];
            std::copy_n(indices.begin() + static_cast<std::ptrdiff_t>(i), 6, six);
            if (std::all_of(six, six + 6, valid)) {
                const ScreenVertex* s = screen_.data();
                // The four distinct corners, when there are four.
                int ids[4], count = 0;
                bool four = true;
                for (int k : six) {
                    if (std::find(ids, ids + count, k) != ids + count) continue;
                    if (count == 4) {
                        four = false;
                        break;
                    }
                    ids[count++] = k;
                }
                if (four && count == 4) {
                    const ScreenVertex corners[4] = {s[ids[0]], s[ids[1]], s[ids[2]], s[ids[3]]};
                    int local[6];
                    // Renumbers the indices to positions in `corners`: 4, 5, 6, 4, 6, 7 gives ids
                    // 4, 5, 6, 7 and local 0, 1, 2, 0, 2, 3.
                    for (int k = 0; k < 6; ++k)
                        local[k] = static_cast<int>(std::find(ids, ids + 4, six[k]) - ids);
                    if (DrawRectangle(paint, corners, local, bounds)) {
                        i += 6;
                        continue;
                    }
                }
            }
        }
        const int i0 = indices[i], i1 = indices[i + 1], i2 = indices[i + 2];
        // A triangle with an index outside the vertices is skipped and the rest are still drawn.
        if (valid(i0) && valid(i1) && valid(i2))
            DrawTriangle(paint, screen_[i0], screen_[i1], screen_[i2], bounds);
        i += 3;
    }
}

// Returns false before touching a pixel when the six indices are not a plain upright rectangle, so
// the caller can draw triangles instead. True means it is done, even if no pixel was covered.
bool ScanlineRenderer::DrawRectangle(const Paint& paint, const ScreenVertex (&v)[4], const int (&tri)[6],
                                     const Bounds& bounds) {
    // Each triangle has three corners, and they share a diagonal.
    auto distinct = [](int a, int b, int c) { return a != b && b != c && a != c; };
    if (!distinct(tri[0], tri[1], tri[2]) || !distinct(tri[3], tri[4], tri[5])) return false;
    const float x0 = std::min({v[0].x, v[1].x, v[2].x, v[3].x}),
                x1 = std::max({v[0].x, v[1].x, v[2].x, v[3].x});
    const float y0 = std::min({v[0].y, v[1].y, v[2].y, v[3].y}),
                y1 = std::max({v[0].y, v[1].y, v[2].y, v[3].y});
    if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1)) return false;
    if (!(x1 > x0) || !(y1 > y0)) return false;
    int corner[4], seen = 0;
    for (int k = 0; k < 4; ++k) {
        if ((v[k].x != x0 && v[k].x != x1) || (v[k].y != y0 && v[k].y != y1)) return false;
        // Bit 0 means right and bit 1 means bottom, so 0 is top left, 1 top right, 2 bottom left
        // and 3 bottom right. `seen` rejects two vertices in the same corner.
        corner[k] = (v[k].x == x1 ? 1 : 0) | (v[k].y == y1 ? 2 : 0);
        if ((seen & (1 << corner[k])) != 0) return false;
        seen |= 1 << corner[k];
        if (std::memcmp(&v[k].color, &v[0].color, sizeof(Color)) != 0) return false;
    }
    // The corner the first triangle leaves out is opposite the one the second leaves out.
    auto missing = [&](int from) {
        int mask = 15;
        for (int k = from; k < from + 3; ++k)
            mask &= ~(1 << corner[tri[k]]);
        return mask;
    };
    const int m0 = missing(0), m1 = missing(3);
    // Each mask must hold exactly one bit. Triangles over corners 2, 0, 1 and 2, 1, 3 leave masks
    // 8 and 1, so corners 3 and 0, and 3 ^ 0 = 3 confirms they are diagonal opposites.
    if (m0 == 0 || m1 == 0 || (m0 & (m0 - 1)) != 0 || (m1 & (m1 - 1)) != 0) return false;
    const int c0 = __builtin_ctz(static_cast<unsigned>(m0)), c1 = __builtin_ctz(static_cast<unsigned>(m1));
    if ((c0 ^ c1) != 3) return false;

    float uLeft = 0, uRight = 0, vTop = 0, vBottom = 0;
    if (paint.texels != nullptr) {
        const ScreenVertex* at[4];
        for (int k = 0; k < 4; ++k)
            at[corner[k]] = &v[k];
        // Texture coordinates along the sides: u follows x only, v follows y only.
        if (at[0]->uv.x != at[2]->uv.x || at[1]->uv.x != at[3]->uv.x || at[0]->uv.y != at[1]->uv.y ||
            at[2]->uv.y != at[3]->uv.y)
            return false;
        // Left may be larger than right for a mirrored picture; the step then comes out negative.
        uLeft = at[0]->uv.x;
        uRight = at[1]->uv.x;
        vTop = at[0]->uv.y;
        vBottom = at[2]->uv.y;
    }
    // Pixel centres strictly right of the left side and on or left of the right one, the same
    // for rows: what the two triangles cover together.
    const int px0 = FloorWithin(x0 + 0.5, bounds.x0, bounds.x1),
              px1 = FloorWithin(x1 + 0.5, bounds.x0, bounds.x1);
    const int py0 = FloorWithin(y0 + 0.5, bounds.y0, bounds.y1),
              py1 = FloorWithin(y1 + 0.5, bounds.y0, bounds.y1);
    if (px0 >= px1 || py0 >= py1) return true;
    const int count = px1 - px0;
    const Color color = v[0].color;
    spans::Source src;
    src.color = Premultiplied(color);
    const unsigned flags = Flags(paint, false, color);
    uint32_t* frame = reinterpret_cast<uint32_t*>(pixels_.data());
    const size_t width = static_cast<size_t>(pixels_.width());
    filled_ += static_cast<uint64_t>(count) * static_cast<uint64_t>(py1 - py0);
    if (paint.texels == nullptr) {
        const spans::RunFn run = spans::RunFor(flags);
        for (int y = py0; y < py1; ++y)
            run(frame + y * width + px0, count, src);
        return true;
    }
    const PremultipliedTexels& tex = *paint.texels;
    src.texels = tex.texels.data();
    src.alpha = tex.alpha.data();
    src.stride = tex.stride();
    // The highest position whose right-hand neighbour, the border column width + 1, is still
    // stored.
    src.uMax = static_cast<int64_t>(tex.width) << 16;
    src.vMax = static_cast<int64_t>(tex.height) << 16;
    const double w = tex.width, h = tex.height;
    // Texels per pixel in 16.16: 64 texels across 128 pixels step by 32768.
    const double dudx = (static_cast<double>(uRight) - uLeft) / (static_cast<double>(x1) - x0) * w * kOne;
    // Stepped from the window's first column, so a run gives the same values wherever it is cut.
    const double u0 = (uLeft * w + 0.5) * kOne + dudx * (0.5 - x0);
    const double dvdy = (static_cast<double>(vBottom) - vTop) / (static_cast<double>(y1) - y0) * h * kOne;
    // The extra 0.5 is the border's one texel less the half texel to a centre: the middle of texel
    // 0, at 0.5, becomes 1.0, its column or row in the stored copy.
    const double v0 = (vTop * h + 0.5) * kOne;
    const int64_t du = Fixed(dudx, kStepLimit), uStart = Fixed(u0, kPositionLimit) + du * px0;
    const bool uInside = Inside(uStart, du, count, src.uMax);
    for (int y = py0; y < py1; ++y) {
        src.u = uStart;
        src.du = du;
        // Worked out afresh for each row, so rounding does not build up down the picture.
        src.v = Fixed(v0 + dvdy * (y + 0.5 - y0), kPositionLimit);
        src.dv = 0;
        const bool inside = uInside && src.v >= 0 && src.v <= src.vMax;
        // Clamped lookups are chosen row by row, for runs that would leave the stored texels.
        spans::RunFor(flags | (inside ? 0u : spans::kClamp))(frame + y * width + px0, count, src);
    }
    return true;
}

void ScanlineRenderer::DrawTriangle(const Paint& paint, const ScreenVertex& a, const ScreenVertex& b,
                                    const ScreenVertex& c, const Bounds& bounds) {
    for (float v : {a.x, a.y, b.x, b.y, c.x, c.y})
        if (!std::isfinite(v)) return;
    const double area = Edge(a.x, a.y, b.x, b.y, c.x, c.y);
    // Slivers with almost no area are dropped, which also keeps the divisor of the planes below
    // away from zero.
    if (std::fabs(area) < 1e-8 || !std::isfinite(area)) return;

    const Point p[3] = {{a.x, a.y}, {b.x, b.y}, {c.x, c.y}};
    // Corners top to bottom.
    int order[3] = {0, 1, 2};
    // Sorts indices and leaves p in the caller's order, because the planes pair p[0], p[1], p[2]
    // with a, b, c.
    std::sort(order, order + 3, [&](int i, int j) { return p[i].y < p[j].y; });
    const Point& top = p[order[0]];
    const Point& mid = p[order[1]];
    const Point& bottom = p[order[2]];
    // The sign tells on which side of the long edge the middle corner lies. Top (0,0), middle
    // (5,5), bottom (0,10) gives -50, so the two short edges are on the right.
    const double side = (bottom.x - top.x) * (mid.y - top.y) - (bottom.y - top.y) * (mid.x - top.x);
    if (side == 0.0 || !std::isfinite(side)) return;
    const bool shortOnRight = side < 0.0;

    // Keeps rows whose centre is strictly below the top corner and at or above the bottom one.
    const int y0 = FloorWithin(top.y + 0.5, bounds.y0, bounds.y1);
    const int y1 = FloorWithin(bottom.y + 0.5, bounds.y0, bounds.y1);
    if (y0 >= y1) return;

    const bool varying = std::memcmp(&a.color, &b.color, sizeof(Color)) != 0 ||
                         std::memcmp(&a.color, &c.color, sizeof(Color)) != 0;
    const unsigned flags = Flags(paint, varying, a.color);
    const double det = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
    spans::Source src;
    src.color = Premultiplied(a.color);
    Plane planeU, planeV, planeC[4];
    if (paint.texels != nullptr) {
        const PremultipliedTexels& tex = *paint.texels;
        src.texels = tex.texels.data();
        src.alpha = tex.alpha.data();
        src.stride = tex.stride();
        src.uMax = static_cast<int64_t>(tex.width) << 16;
        src.vMax = static_cast<int64_t>(tex.height) << 16;
        // Texel position plus the border, as the run looks it up.
        auto texel = [](float t, int size) { return (static_cast<double>(t) * size + 0.5) * kOne; };
        planeU =
            MakePlane(p, texel(a.uv.x, tex.width), texel(b.uv.x, tex.width), texel(c.uv.x, tex.width), det);
        planeV = MakePlane(p, texel(a.uv.y, tex.height), texel(b.uv.y, tex.height), texel(c.uv.y, tex.height),
                           det);
    }
    if (varying) {
        // Colours are interpolated with straight alpha, from 0 to 255 in 16.16, so the largest
        // corner value is 16711680, well under kColorLimit.
        auto channel = [](const Color& col, int i) {
            const float v = i == 0 ? col.r : i == 1 ? col.g : i == 2 ? col.b : col.a;
            return static_cast<double>(Unit(v)) * 255.0 * kOne;
        };
        for (int i = 0; i < 4; ++i)
            planeC[i] = MakePlane(p, channel(a.color, i), channel(b.color, i), channel(c.color, i), det);
    }
    const spans::RunFn run = spans::RunFor(flags);
    uint32_t* frame = reinterpret_cast<uint32_t*>(pixels_.data());
    const size_t width = static_cast<size_t>(pixels_.width());
    for (int y = y0; y < y1; ++y) {
        const double py = y + 0.5;
        const double xLong = EdgeX(top, bottom, py);
        // The row rule above keeps the divisor in EdgeX from being zero: with a flat top py is
        // greater than mid.y and the lower edge is used, with a flat bottom py is at most mid.y
        // and the upper one is.
        const double xShort = py <= mid.y ? EdgeX(top, mid, py) : EdgeX(mid, bottom, py);
        const double left = shortOnRight ? xLong : xShort, right = shortOnRight ? xShort : xLong;
        const int x0 = FloorWithin(left + 0.5, bounds.x0, bounds.x1);
        const int x1 = FloorWithin(right + 0.5, bounds.x0, bounds.x1);
        if (x0 >= x1) continue;
        const int count = x1 - x0;
        // Values at the row's first pixel stepped to the run: the same wherever bounds cut it.
        if (paint.texels != nullptr) {
            src.du = Fixed(planeU.dx, kStepLimit);
            src.u = Fixed(planeU.At(0.5, py, p[0]), kPositionLimit) + src.du * x0;
            src.dv = Fixed(planeV.dx, kStepLimit);
            src.v = Fixed(planeV.At(0.5, py, p[0]), kPositionLimit) + src.dv * x0;
        }
        if (varying)
            for (int i = 0; i < 4; ++i) {
                // The step is held to half of kColorLimit, 2^28, and the start to 2^29, so both
                // fit the 32-bit fields and their sum does too.
                const int64_t step = Fixed(planeC[i].dx, kColorLimit / 2.0);
                const int64_t at = Fixed(planeC[i].At(0.5, py, p[0]), kPositionLimit) + step * x0;
                src.dc[i] = static_cast<int32_t>(step);
                src.c[i] = static_cast<int32_t>(std::clamp<int64_t>(at, -kColorLimit, kColorLimit));
            }
        filled_ += static_cast<uint64_t>(count);
        // Both coordinates can change along a triangle's run, so u and v are each tested at both
        // ends, row by row.
        const bool inside = paint.texels == nullptr || (Inside(src.u, src.du, count, src.uMax) &&
                                                        Inside(src.v, src.dv, count, src.vMax));
        (inside ? run : spans::RunFor(flags | spans::kClamp))(frame + y * width + x0, count, src);
    }
}

}  // namespace engine
