/*
 * Paints bubbles as stacks of fills on a shared canvas, each blended over what is already there,
 * so the order of calls decides what stays visible. Shapes are signed distances in pixels, placed
 * from the centre and mostly scaled by the radius, with a few line widths held at a pixel size so
 * they survive at small sizes. SecondColour and SnipeTarget leave parts of the canvas untouched
 * and rely on a ball drawn beforehand with the same centre and radius.
 */
#include "tools/artgen/BubbleArt.h"

#include <cmath>
#include <vector>

#include "tools/artgen/Palette.h"
#include "tools/artgen/Sphere.h"
#include "tools/artgen/Symbols.h"

namespace artgen {

void BubbleArt::Colour(Canvas& c, Vec2 centre, float radius, int colourIndex) {
    const Rgbaf base = Palette::Kind(colourIndex);
    Sphere::Draw(c, centre, radius, base);
    Symbols::Draw(c, colourIndex, centre + Vec2{0.f, 0.02f * radius}, 0.48f * radius, base);
}

// Cuts a shifted, smaller circle out of the ball. The hollow's centre lies 0.28 radius to the
// upper left, so on that side it reaches 1.13 radius and removes everything, while on the lower
// right it ends at 0.57 radius and leaves a crescent 0.43 radius thick.
void BubbleArt::SecondColour(Canvas& c, Vec2 centre, float radius, int colourIndex) {
    const Rgbaf base = Palette::Kind(colourIndex);
    const Vec2 hollow = centre + Vec2{-0.20f, -0.20f} * radius;
    const float hollowR = 0.85f * radius;
    auto crescent = [&](Vec2 p) {
        return sdf::Subtract(sdf::Circle(p, centre, radius), sdf::Circle(p, hollow, hollowR));
    };
    // Shaded with the whole ball's centre and radius, not the crescent's, so the light runs on
    // smoothly from the ball underneath.
    c.Fill(crescent, [&](Vec2 p) { return Sphere::Shade(p, centre, radius, base); });
    const float w = std::fmax(1.f, radius * 0.03f);
    // The dark rim is intersected with the crescent; a full ring would also outline the first
    // colour's side.
    c.FillSolid([&](Vec2 p) { return sdf::Intersect(sdf::Ring(p, centre, radius - w, w), crescent(p)); },
                WithAlpha(Scale(base, 0.45f), 0.85f));
    // A white seam where the two colours meet.
    c.FillSolid(
        [&](Vec2 p) {
            // The seam follows the hollow's edge and is clipped 2 w inside the ball, so it neither
            // leaves the ball nor crosses the dark rim.
            return sdf::Intersect(sdf::Ring(p, hollow, hollowR, std::fmax(1.f, radius * 0.035f)),
                                  sdf::Circle(p, centre, radius - 2.f * w));
        },
        Rgbaf::White(0.9f));
    // The offset puts the sign 0.76 radius from the centre, near the middle of the crescent, which
    // spans 0.57 to 1 along the diagonal.
    Symbols::Draw(c, colourIndex, centre + Vec2{0.54f, 0.54f} * radius, 0.17f * radius, base);
}

void BubbleArt::Metal(Canvas& c, Vec2 centre, float radius) {
    SphereLook look;
    look.specular = 1.f;
    look.gloss = 0.6f;
    look.rimDark = 0.6f;
    const Rgbaf steel = Palette::kSteel;
    Sphere::Draw(c, centre, radius, steel, look);
    // Sunken plate with a bevel, four rivets and a hex bolt.
    const float plate = 0.64f * radius;
    // A dark ring, then a pale one shifted down by 0.04 radius: the lit lower edge is what makes
    // the plate look sunken.
    c.FillSolid([&](Vec2 p) { return sdf::Ring(p, centre, plate, 0.05f * radius); },
                Rgbaf{0.25f, 0.28f, 0.32f, 0.7f});
    c.FillSolid(
        [&](Vec2 p) {
            return sdf::Ring(p, centre + Vec2{0.f, 0.04f * radius}, plate, 0.03f * radius);
        },
        Rgbaf::White(0.35f));
    for (int i = 0; i < 4; ++i) {
        // Rivets sit on the diagonals, at 45, 135, 225 and 315 degrees. Centred at 0.82 with
        // radius 0.09, they reach 0.91 radius and stay inside the ball.
        const float a = kPi / 4.f + i * kPi / 2.f;
        const Vec2 at = centre + Vec2{std::cos(a), std::sin(a)} * (0.82f * radius);
        SphereLook rivet;
        rivet.gloss = 0.f;
        rivet.specular = 0.9f;
        Sphere::Draw(c, at, 0.09f * radius, Rgbaf::Bytes(120, 128, 140), rivet);
    }
    std::vector<Vec2> hex;
    for (int i = 0; i < 6; ++i) {
        const float a = i * kPi / 3.f;
        hex.push_back(centre + Vec2{std::cos(a), std::sin(a)} * (0.34f * radius));
    }
    c.FillSolid(
        [&](Vec2 p) {
            // Moving the sample point up by 0.04 radius draws the same hexagon that much lower,
            // giving a shadow without a second list of points.
            return sdf::Polygon(p - Vec2{0.f, 0.04f * radius}, hex);
        },
        Rgbaf{0.15f, 0.17f, 0.2f, 0.6f}, 2.f);
    c.Fill([&](Vec2 p) { return sdf::Round(sdf::Polygon(p, hex), 0.02f * radius); },
           [&](Vec2 p) {
               const float t = Clamp01((p.y - centre.y + 0.34f * radius) / (0.68f * radius));
               return Mix(Rgbaf::Bytes(214, 220, 228), Rgbaf::Bytes(110, 118, 130), t);
           });
    c.FillSolid([&](Vec2 p) { return sdf::Circle(p, centre, 0.13f * radius); }, Rgbaf::Bytes(70, 76, 88));
    // Comes last so that the highlight also lies over the plate, rivets and bolt.
    Sphere::DrawGloss(c, centre, radius, 0.35f);
}

void BubbleArt::Diamond(Canvas& c, Vec2 centre, float radius) {
    // A faint glass ball holds the gem so it still reads as a bubble on the board.
    c.Fill([&](Vec2 p) { return sdf::Circle(p, centre, radius); },
           [&](Vec2 p) {
               const float r = Length(p - centre) / radius;
               return Rgbaf{0.78f, 0.9f, 1.f, 0.18f + 0.3f * Smoothstep(0.6f, 1.f, r)};
           });
    c.FillSolid([&](Vec2 p) { return sdf::Ring(p, centre, radius - 1.5f, 1.5f); },
                Rgbaf{0.85f, 0.95f, 1.f, 0.8f});
    const float s = 0.78f * radius;
    // Maps gem coordinates to canvas pixels, with y downwards and the gem lowered by 0.06 radius.
    // The bottom tip at y 0.78 lands 0.78 * 0.78 + 0.06 = 0.67 radius below the centre.
    auto P = [&](float x, float y) { return centre + Vec2{x * s, y * s + 0.06f * radius}; };
    const Vec2 t0 = P(-0.45f, -0.42f), t1 = P(0.f, -0.42f), t2 = P(0.45f, -0.42f);
    const Vec2 g0 = P(-0.85f, -0.05f), g1 = P(-0.42f, -0.05f), g2 = P(0.f, -0.05f), g3 = P(0.42f, -0.05f),
               g4 = P(0.85f, -0.05f);
    const Vec2 culet = P(0.f, 0.78f);
    const std::vector<Vec2> outline = {t0, t2, g4, culet, g0};
    // Subtracting 1.6 from the distance grows the shape by 1.6 px, so this dark base shows as an
    // outline around the facets. It must be painted before them.
    c.FillSolid([&](Vec2 p) { return sdf::Polygon(p, outline) - 1.6f; }, Rgbaf::Bytes(40, 96, 170));
    struct Facet {
        std::vector<Vec2> pts;
        Rgbaf colour;
    };
    const Rgbaf a = Rgbaf::Bytes(235, 250, 255), b = Rgbaf::Bytes(160, 215, 250),
                d = Rgbaf::Bytes(110, 175, 240), e = Rgbaf::Bytes(200, 235, 255),
                f = Rgbaf::Bytes(140, 190, 245);
    const std::vector<Facet> facets = {
        {{g0, t0, g1}, e},    {{t0, t1, g1}, a},    {{t1, g2, g1}, b},    {{t1, g3, g2}, e},
        {{t1, t2, g3}, b},    {{t2, g4, g3}, f},    {{g0, g1, culet}, b}, {{g1, g2, culet}, e},
        {{g2, g3, culet}, d}, {{g3, g4, culet}, f},
    };
    // Adding 0.6 shrinks each facet by 0.6 px; neighbours therefore leave a gap of about 1.2 px
    // through which the dark base shows as cut lines.
    for (const Facet& fc : facets)
        c.FillSolid([&](Vec2 p) { return sdf::Polygon(p, fc.pts) + 0.6f; }, fc.colour);
    // Glints.
    for (const auto& [at, size] : {std::pair{P(-0.35f, -0.3f), 0.16f}, std::pair{P(0.55f, 0.1f), 0.1f}}) {
        const auto pts = sdf::StarPoints(at, 4, size * radius, size * radius * 0.22f);
        c.FillSolid([&](Vec2 p) { return sdf::Polygon(p, pts); }, Rgbaf::White(0.95f));
    }
    Sphere::DrawGloss(c, centre, radius, 0.4f);
}

void BubbleArt::BlackHole(Canvas& c, Vec2 centre, float radius) {
    c.Fill([&](Vec2 p) { return sdf::Circle(p, centre, radius); },
           [&](Vec2 p) {
               const Vec2 q = (p - centre) * (1.f / radius);
               // The lower limit keeps the logarithm below finite at the very centre.
               const float r = std::fmax(Length(q), 1e-3f);
               const float theta = std::atan2(q.y, q.x);
               // Three arms winding inwards.
               const float arm = 0.5f + 0.5f * std::cos(3.f * theta + 7.f * std::log(r));
               const float band =
                   std::pow(arm, 3.f) * Smoothstep(0.18f, 0.45f, r) * (1.f - Smoothstep(0.8f, 1.f, r));
               Rgbaf col = Mix(Rgbaf::Bytes(14, 6, 30), Rgbaf::Bytes(40, 18, 80), Smoothstep(0.5f, 1.f, r));
               col = Mix(col, Mix(Rgbaf::Bytes(190, 110, 255), Rgbaf::Bytes(90, 170, 255), r), band);
               const float glow = std::exp(-std::pow((r - 0.3f) / 0.07f, 2.f));
               col = Mix(col, Rgbaf::Bytes(255, 220, 255), glow * 0.8f);
               // Applied after the glow ring at 0.3, whose inner tail would otherwise light up the
               // hole. Black up to 0.18, then blended out by 0.26.
               if (r < 0.26f) col = Mix(Rgbaf::Black(), col, Smoothstep(0.18f, 0.26f, r));
               col.a = 1.f;
               return col;
           });
    c.FillSolid([&](Vec2 p) { return sdf::Ring(p, centre, radius - 1.5f, 1.5f); },
                Rgbaf::Bytes(150, 90, 230, 220));
    Sphere::DrawGloss(c, centre, radius, 0.3f);
}

void BubbleArt::Snipe(Canvas& c, Vec2 centre, float radius) {
    SphereLook look;
    look.ambient = 0.7f;
    look.gloss = 0.45f;
    Sphere::Draw(c, centre, radius, Rgbaf::Bytes(62, 68, 82), look);
    const float w = std::fmax(1.f, radius * 0.035f);
    const Rgbaf line = Rgbaf::White(0.85f);
    for (int i = 0; i < 4; ++i) {
        const Vec2 dir = Rotate({1.f, 0.f}, i * kPi / 2.f);
        c.FillSolid(
            [&](Vec2 p) {
                // The hairs start at 0.42 radius, leaving the middle clear for SnipeTarget's dot
                // of 0.33 radius.
                return sdf::Capsule(p, centre + dir * (0.42f * radius), centre + dir * (0.9f * radius), w);
            },
            line);
    }
    c.FillSolid([&](Vec2 p) { return sdf::Ring(p, centre, 0.86f * radius, w * 0.6f); }, Rgbaf::White(0.3f));
    Sphere::DrawGloss(c, centre, radius, 0.3f);
}

void BubbleArt::SnipeTarget(Canvas& c, Vec2 centre, float radius, int colourIndex) {
    const Rgbaf base = Palette::Kind(colourIndex);
    // This ring is slightly wider than the coloured one painted over it and is grown by 1 px, so a
    // thin dark edge stays visible on both sides.
    c.FillSolid([&](Vec2 p) { return sdf::Ring(p, centre, 0.62f * radius, 0.10f * radius) - 1.f; },
                Scale(base, 0.4f));
    c.Fill([&](Vec2 p) { return sdf::Ring(p, centre, 0.62f * radius, 0.09f * radius); },
           [&](Vec2 p) { return Sphere::Shade(p, centre, radius, base); });
    SphereLook dot;
    dot.gloss = 0.35f;
    Sphere::Draw(c, centre, 0.33f * radius, base, dot);
    Symbols::Draw(c, colourIndex, centre, 0.2f * radius, base);
}

}  // namespace artgen
