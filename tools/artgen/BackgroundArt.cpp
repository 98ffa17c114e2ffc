/*
 * Paints whole-canvas backdrops in layers, back to front. Game and Map first cover every pixel
 * with an opaque gradient, so earlier canvas content does not matter, then blend soft shapes on
 * top; Boot runs Map and adds a glow. Positions follow the canvas size, while several radii and
 * wave heights are fixed in pixels. Scatter comes from a fixed integer hash, not a random
 * generator, so repeated runs place things identically.
 */
#include "tools/artgen/BackgroundArt.h"

#include <cmath>

namespace artgen {
namespace {

// Scrambles an integer into a repeatable value from 0 to 1, both ends possible. The arithmetic is
// unsigned because it relies on wrapping, which would be undefined for int.
float Hash(int i) {
    uint32_t x = static_cast<uint32_t>(i) * 2654435761u + 12345u;
    x ^= x >> 15;
    x *= 2246822519u;
    x ^= x >> 13;
    return static_cast<float>(x & 0xFFFF) / 65535.f;
}

void Clouds(Canvas& c, float y, float scale, float alpha) {
    const float w = static_cast<float>(c.width());
    for (int k = 0; k < 3; ++k) {
        // Centres start at 0.2, 0.5 and 0.8 of the width and move right by up to 0.1. Seeding with
        // y gives rows at different heights different offsets.
        const float x = w * (0.2f + 0.3f * k + 0.1f * Hash(k + int(y)));
        const float cy = y + 30.f * Hash(k + 7);
        // The three parts are joined into one distance before filling; filled separately, their
        // overlaps would blend twice and show as brighter patches.
        c.FillSolid(
            [&](Vec2 p) {
                float d = sdf::Box(p, {x, cy + 10.f * scale}, {60.f * scale, 18.f * scale}, 18.f * scale);
                d = sdf::Union(d, sdf::Circle(p, {x - 25.f * scale, cy}, 26.f * scale));
                d = sdf::Union(d, sdf::Circle(p, {x + 15.f * scale, cy - 10.f * scale}, 34.f * scale));
                return d;
            },
            Rgbaf::White(alpha), 3.f);
    }
}

}  // namespace

void BackgroundArt::Game(Canvas& c) {
    const float h = static_cast<float>(c.height()), w = static_cast<float>(c.width());
    c.Paint([&](Vec2 p) {
        const float t = p.y / h;
        Rgbaf col = Mix(Rgbaf::Bytes(30, 22, 72), Rgbaf::Bytes(70, 40, 120), Smoothstep(0.f, 0.8f, t));
        col = Mix(col, Rgbaf::Bytes(120, 70, 150), Smoothstep(0.75f, 1.f, t) * 0.6f);
        // Bell-shaped glow: full at the centre and about 0.37 at a distance of 0.7 widths, where
        // the mix below is 0.35 * 0.37, or about 13%.
        const float glow = std::exp(-std::pow(Length(p - Vec2{w * 0.5f, h * 0.42f}) / (w * 0.7f), 2.f));
        col = Mix(col, Rgbaf::Bytes(90, 70, 170), glow * 0.35f);
        col.a = 1.f;
        return col;
    });
    for (int i = 0; i < 14; ++i) {
        // Each light uses three consecutive seeds (1, 2, 3, then 4, 5, 6), so x, y and radius vary
        // independently and no two lights share a seed.
        const Vec2 at{w * Hash(i * 3 + 1), h * Hash(i * 3 + 2)};
        const float r = 18.f + 40.f * Hash(i * 3 + 3);
        // With an edge 0.6 r wide, coverage fades from full at 0.7 r to nothing at 1.3 r.
        c.FillSolid([&](Vec2 p) { return sdf::Circle(p, at, r); }, Rgbaf::Bytes(180, 160, 255, 22), r * 0.6f);
    }
    for (int i = 0; i < 40; ++i) {
        const Vec2 at{w * Hash(i * 5 + 100), h * 0.8f * Hash(i * 5 + 101)};
        const float r = 0.8f + 1.4f * Hash(i * 5 + 102);
        c.FillSolid([&](Vec2 p) { return sdf::Circle(p, at, r); }, Rgbaf::White(0.5f + 0.4f * Hash(i)), 1.5f);
    }
}

void BackgroundArt::Map(Canvas& c) {
    const float h = static_cast<float>(c.height()), w = static_cast<float>(c.width());
    c.Paint([&](Vec2 p) {
        const float t = p.y / h;
        Rgbaf col = Mix(Rgbaf::Bytes(110, 190, 250), Rgbaf::Bytes(190, 232, 255), Smoothstep(0.f, 0.5f, t));
        col.a = 1.f;
        return col;
    });
    Clouds(c, h * 0.1f, 1.1f, 0.85f);
    Clouds(c, h * 0.3f, 0.8f, 0.7f);
    // Hills in three layers, darker towards the front.
    const Rgbaf hills[3] = {Rgbaf::Bytes(150, 214, 120), Rgbaf::Bytes(110, 190, 90),
                            Rgbaf::Bytes(80, 166, 70)};
    for (int k = 0; k < 3; ++k) {
        const float base = h * (0.45f + 0.17f * k);
        c.Fill(
            [&](Vec2 p) {
                const float top = base - 40.f * std::sin(p.x / w * kPi * (2.f + k) + k * 1.3f) -
                                  25.f * std::sin(p.x / w * 7.f + k);
                // Negative below the ridge because y grows downwards, so each hill fills to the
                // bottom edge and the next one covers its lower part. This is a vertical distance,
                // not the shortest one, which is enough for gentle slopes.
                return top - p.y;
            },
            [&](Vec2 p) {
                return Mix(Tint(hills[k], 0.12f), hills[k], Clamp01((p.y - base + 60.f) / (h * 0.3f)));
            });
    }
    for (int i = 0; i < 26; ++i) {
        // Flowers start at 0.55 h so that they land on grass: at 960 high that is 528, while the
        // back ridge dips no lower than 432 + 40 + 25 = 497.
        const Vec2 at{w * Hash(i * 7 + 1), h * (0.55f + 0.43f * Hash(i * 7 + 2))};
        const Rgbaf flower = i % 3 == 0 ? Rgbaf::Bytes(255, 240, 120)
                                        : (i % 3 == 1 ? Rgbaf::White() : Rgbaf::Bytes(255, 170, 200));
        c.FillSolid([&](Vec2 p) { return sdf::Circle(p, at, 2.6f); }, flower);
    }
}

void BackgroundArt::Boot(Canvas& c) {
    Map(c);
    const float h = static_cast<float>(c.height()), w = static_cast<float>(c.width());
    // The edge is wider than the radius: the glow is strongest within 0.1 w of its centre and gone
    // at 0.4 w.
    c.FillSolid(
        [&](Vec2 p) {
            return sdf::Circle(p, {w * 0.5f, h * 0.38f}, w * 0.25f);
        },
        Rgbaf::Bytes(255, 250, 220, 120), w * 0.3f);
}

}  // namespace artgen
