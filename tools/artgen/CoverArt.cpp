/*
 * Paints the cover layers as stacks of distance-field shapes, where a negative distance is inside
 * the shape. Lengths are mostly fractions of the ball radius, so a cover grows with its ball,
 * while outlines keep a width in pixels. y grows downwards, which puts a padlock at +0.72 radius
 * near the bottom. Later fills lie over earlier ones, so the order within a method matters. The
 * two lock covers share the band helper, and the crossed straps have a helper of their own.
 */
#include "tools/artgen/CoverArt.h"

#include <cmath>
#include <vector>

#include "tools/artgen/IconArt.h"
#include "tools/artgen/Palette.h"

namespace artgen {
namespace {

void SteelBand(Canvas& c, Vec2 centre, float radius) {
    const float r = 0.93f * radius, w = 0.1f * radius;
    // The dark shape goes first, 0.04 radius lower and one pixel wider, so it shows as a rim and
    // shadow round the bright band.
    c.FillSolid(
        [&](Vec2 p) {
            return sdf::Ring(p, centre + Vec2{0.f, 0.04f * radius}, r, w) - 1.f;
        },
        Rgbaf::Bytes(30, 34, 44, 200));
    c.Fill([&](Vec2 p) { return sdf::Ring(p, centre, r, w); },
           [&](Vec2 p) {
               const Vec2 q = p - centre;
               // Lights the band from above and slightly left: about 0.93 at the top and 0.08 at
               // the bottom. The weights keep the result within 0..1 without a clamp, and the fmax
               // avoids dividing by zero at the centre.
               const float light = 0.5f - 0.5f * (q.x * 0.5f + q.y * 0.85f) / std::fmax(Length(q), 1e-3f);
               return Mix(Rgbaf::Bytes(96, 104, 118), Rgbaf::Bytes(232, 236, 244), light);
           });
    for (int i = 0; i < 4; ++i) {
        // Puts the four studs on the diagonals, 90 degrees apart, which leaves the bottom free for
        // the padlocks.
        const float a = -kPi / 4.f + i * kPi / 2.f;
        const Vec2 at = centre + Vec2{std::cos(a), std::sin(a)} * r;
        c.FillSolid([&](Vec2 p) { return sdf::Circle(p, at, 0.07f * radius); }, Rgbaf::Bytes(70, 76, 90));
        c.FillSolid(
            [&](Vec2 p) {
                return sdf::Circle(p, at - Vec2{0.015f, 0.015f} * radius, 0.04f * radius);
            },
            Rgbaf::Bytes(220, 224, 232));
    }
}

// Three passes from wide to narrow: a dark edge one pixel larger, the body, and a highlight at a
// quarter of the width. The low alphas let the ball show through the straps.
void Strap(Canvas& c, Vec2 a, Vec2 b, float w) {
    c.FillSolid([&](Vec2 p) { return sdf::Capsule(p, a, b, w) - 1.f; }, Rgbaf::Bytes(30, 34, 44, 120));
    c.FillSolid([&](Vec2 p) { return sdf::Capsule(p, a, b, w); }, Rgbaf::Bytes(180, 188, 200, 110));
    c.FillSolid([&](Vec2 p) { return sdf::Capsule(p, a, b, w * 0.25f); }, Rgbaf::White(0.35f));
}

}  // namespace

void CoverArt::Lock(Canvas& c, Vec2 centre, float radius) {
    SteelBand(c, centre, radius);
    IconArt::Padlock(c, centre + Vec2{0.f, 0.72f * radius}, 0.22f * radius, Palette::kGold);
}

void CoverArt::DoubleLock(Canvas& c, Vec2 centre, float radius) {
    // A strap end at (0.66, 0.66) lies 0.93 radius from the centre, right on the band's circle.
    // The band is drawn after the straps and hides their ends; the two padlocks come last.
    const float k = 0.66f * radius;
    Strap(c, centre + Vec2{-k, -k}, centre + Vec2{k, k}, 0.065f * radius);
    Strap(c, centre + Vec2{k, -k}, centre + Vec2{-k, k}, 0.065f * radius);
    SteelBand(c, centre, radius);
    IconArt::Padlock(c, centre + Vec2{-0.32f * radius, 0.72f * radius}, 0.2f * radius, Palette::kGold);
    IconArt::Padlock(c, centre + Vec2{0.32f * radius, 0.72f * radius}, 0.2f * radius, Palette::kGold);
}

void CoverArt::Mucus(Canvas& c, Vec2 centre, float radius) {
    // A lumpy cap over the upper two thirds with three drips.
    auto slime = [&](Vec2 p) {
        const Vec2 q = (p - centre) * (1.f / radius);
        // The wavy lower edge moves between -0.17 and 0.07 radius, so the cap itself ends near the
        // centre line and only the drips hang lower. Multiplying by radius in the next step turns
        // the height back into pixels, to match the circle's distance.
        const float edge = -0.05f + 0.12f * std::sin(q.x * 9.f + 1.f);
        float d = sdf::Intersect(sdf::Circle(p, centre, radius * 1.02f), (q.y - edge) * radius);
        const float drips[3][2] = {{-0.55f, 0.45f}, {0.05f, 0.62f}, {0.5f, 0.38f}};
        for (const auto& dr : drips) {
            const Vec2 top = centre + Vec2{dr[0], 0.f} * radius;
            const Vec2 end = centre + Vec2{dr[0], dr[1]} * radius;
            // A drip is a thin stem with a rounder blob at its end. The wider blend that follows
            // melts it into the cap without a visible seam.
            const float drip = sdf::SmoothUnion(
                sdf::Capsule(p, top, end, 0.06f * radius),
                sdf::Circle(p, end + Vec2{0.f, 0.02f * radius}, 0.11f * radius), 0.12f * radius);
            d = sdf::SmoothUnion(d, drip, 0.2f * radius);
        }
        return d;
    };
    c.Fill(slime, [&](Vec2 p) {
        // Runs from 0 at the top of the ball to 1 at 0.6 radius below the centre, so the slime
        // darkens and thickens downwards.
        const float t = Clamp01((p.y - centre.y + radius) / (1.6f * radius));
        return Mix(Rgbaf::Bytes(190, 235, 60, 170), Rgbaf::Bytes(110, 170, 20, 200), t);
    });
    // Turns the filled shape into an outline: the value is negative for distances between -2.4 and
    // 0, a 2.4-pixel line just inside the edge.
    c.FillSolid([&](Vec2 p) { return std::fabs(slime(p) + 1.2f) - 1.2f; }, Rgbaf::Bytes(70, 120, 10, 200));
    // Glossy blobs and air bubbles.
    c.FillSolid(
        [&](Vec2 p) {
            return sdf::Ellipse(Rotate(p - (centre + Vec2{-0.35f, -0.55f} * radius), 0.5f), {},
                                {0.22f * radius, 0.09f * radius});
        },
        Rgbaf::White(0.6f), 2.f);
    for (const auto& b : {Vec2{0.3f, -0.45f}, Vec2{0.05f, -0.2f}, Vec2{-0.6f, -0.15f}})
        c.FillSolid(
            [&](Vec2 p) { return sdf::Ring(p, centre + b * radius, 0.06f * radius, 0.015f * radius); },
            Rgbaf::White(0.7f));
}

void CoverArt::Water(Canvas& c, Vec2 centre, float radius) {
    c.Fill([&](Vec2 p) { return sdf::Circle(p, centre, radius * 1.04f); },
           [&](Vec2 p) {
               const Vec2 q = (p - centre) * (1.f / radius);
               const float r = Length(q);
               const float wave = 0.5f + 0.5f * std::sin((q.y + 0.12f * std::sin(q.x * 6.f)) * 14.f);
               // Alpha is lowest in the middle, 0.22 plus up to 0.12 from the ripples, and climbs
               // to about 0.52 at the rim. The factor (1 - r) flattens the ripples towards the
               // rim.
               float a = 0.22f + 0.3f * Smoothstep(0.65f, 1.03f, r) + 0.12f * wave * (1.f - r);
               return Rgbaf{0.55f, 0.82f, 1.f, a};
           });
    c.FillSolid([&](Vec2 p) { return sdf::Ring(p, centre, radius * 1.02f, 0.025f * radius); },
                Rgbaf{0.85f, 0.96f, 1.f, 0.9f});
    // The tilted half-plane keeps the upper part of the ring, reaching further down on the left
    // than on the right, as a curved reflection.
    c.FillSolid(
        [&](Vec2 p) {
            return sdf::Intersect(sdf::Ring(p, centre, 0.86f * radius, 0.035f * radius),
                                  (p.x - centre.x) * 0.3f + (p.y - centre.y) - 0.1f * radius);
        },
        Rgbaf::White(0.65f));
    // Each pair is a centre and a size, both in ball radii. The lambdas capture these structured
    // bindings, which standard C++ allows from C++20.
    for (const auto& [b, r] : {std::pair{Vec2{0.45f, -0.5f}, 0.09f}, std::pair{Vec2{0.62f, -0.2f}, 0.06f},
                               std::pair{Vec2{-0.5f, 0.45f}, 0.07f}}) {
        c.FillSolid([&](Vec2 p) { return sdf::Ring(p, centre + b * radius, r * radius, 0.018f * radius); },
                    Rgbaf::White(0.85f));
        c.FillSolid(
            [&](Vec2 p) {
                return sdf::Circle(p, centre + (b + Vec2{-0.3f * r, -0.3f * r}) * radius, 0.3f * r * radius);
            },
            Rgbaf::White(0.9f));
    }
}

void CoverArt::Ice(Canvas& c, Vec2 centre, float radius) {
    std::vector<Vec2> block;
    // Corner distances in ball radii, uneven so that the block looks rough. The corners are 45
    // degrees apart, and the 0.2 turns the whole block slightly off the vertical.
    const float rs[8] = {1.08f, 1.f, 1.1f, 0.98f, 1.07f, 1.02f, 1.1f, 0.97f};
    for (int i = 0; i < 8; ++i) {
        const float a = -kPi / 2.f + i * kPi / 4.f + 0.2f;
        block.push_back(centre + Vec2{std::cos(a), std::sin(a)} * (rs[i] * radius));
    }
    auto ice = [&](Vec2 p) { return sdf::Round(sdf::Polygon(p, block), 0.04f * radius); };
    c.Fill(ice, [&](Vec2 p) {
        const Vec2 q = (p - centre) * (1.f / radius);
        // Shades along the diagonal: close to 0 at the upper left, where the ice is whiter and
        // denser, and close to 1 at the lower right.
        const float t = Clamp01(0.5f + 0.5f * (q.x + q.y) * 0.7f);
        return Mix(Rgbaf{0.9f, 0.97f, 1.f, 0.62f}, Rgbaf{0.6f, 0.8f, 0.95f, 0.5f}, t);
    });
    // Facets: lighter triangles from the centre to alternate edges.
    for (int i = 0; i < 8; i += 2) {
        const std::vector<Vec2> tri = {centre + Vec2{0.1f, -0.1f} * radius, block[i], block[(i + 1) % 8]};
        // Adding 1 to the distance draws the facet in by one pixel on each side.
        c.FillSolid([&](Vec2 p) { return sdf::Polygon(p, tri) + 1.f; }, Rgbaf::White(0.16f));
    }
    // A 3-pixel outline inside the block's edge, drawn over the facets.
    c.FillSolid([&](Vec2 p) { return std::fabs(ice(p) + 1.5f) - 1.5f; }, Rgbaf{0.95f, 1.f, 1.f, 0.95f});
    // Cracks.
    const Vec2 o = centre + Vec2{0.25f, -0.2f} * radius;
    const Vec2 ends[4] = {Vec2{0.75f, -0.65f}, Vec2{0.85f, 0.1f}, Vec2{-0.1f, -0.75f}, Vec2{0.3f, 0.5f}};
    // The cracks fan out from one point. The fixed 0.4 pixel keeps them from vanishing on small
    // balls: at radius 50 the width is 0.6 + 0.4 = 1.
    for (const Vec2& e : ends)
        c.FillSolid([&](Vec2 p) { return sdf::Capsule(p, o, centre + e * radius, 0.012f * radius + 0.4f); },
                    Rgbaf::White(0.8f));
    c.FillSolid(
        [&](Vec2 p) {
            return sdf::Ellipse(Rotate(p - (centre + Vec2{-0.45f, -0.5f} * radius), 0.7f), {},
                                {0.28f * radius, 0.07f * radius});
        },
        Rgbaf::White(0.75f), 2.f);
}

}  // namespace artgen
