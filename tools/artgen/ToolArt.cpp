/*
 * Paints the balls back to front, so the order of the fills decides what stays visible: wider dark
 * shapes go first and leave a rim around the fills that follow. Thunder, RainBow and Rocket lay
 * their gloss last, over the symbol as well as the ball. Rocket reuses RocketShape, which
 * describes its parts upright and turns the sampled points instead of the parts. Measures scale
 * with the radius or size, apart from a few rims given in whole-canvas pixels.
 */
#include "tools/artgen/ToolArt.h"

#include <cmath>
#include <vector>

#include "tools/artgen/IconArt.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/Sphere.h"

namespace artgen {

void ToolArt::Bomb(Canvas& c, Vec2 centre, float radius) {
    // A black bomb sits a little low so its fuse and spark fit inside the ball's box.
    const Vec2 body = centre + Vec2{0.f, 0.1f * radius};
    // With the centre lowered by 0.1 radius, the body's bottom edge lies at 0.96 radius, still
    // inside the ball.
    const float r = 0.86f * radius;
    SphereLook look;
    look.ambient = 0.9f;
    look.diffuse = 0.9f;
    look.specular = 0.9f;
    look.outline = 0.3f;
    c.FillSolid([&](Vec2 p) { return sdf::Circle(p, body, r * 1.1f); }, WithAlpha(Palette::kTools[0], 0.35f),
                r * 0.25f);
    Sphere::Draw(c, body, r, Rgbaf::Bytes(52, 56, 76), look);
    // Swings the cap 0.6 rad around the body's centre; the fill below turns each point back by the
    // same angle so the box can be tested unrotated. Both angles must change together.
    const Vec2 capC = body + Rotate({0.f, -r * 0.92f}, 0.6f);
    c.FillSolid(
        [&](Vec2 p) {
            return sdf::Box(Rotate(p - capC, -0.6f), {}, {0.22f * r, 0.14f * r}, 0.05f * r);
        },
        Rgbaf::Bytes(150, 160, 176));
    // Starts 0.12 r along the tilted cap's axis, within its 0.14 r half height, so no gap opens
    // between cap and fuse. The next two points are offset in canvas axes, not along the tilt.
    const Vec2 f0 = capC + Rotate({0.f, -0.12f * r}, 0.6f);
    const Vec2 f1 = f0 + Vec2{0.18f, -0.16f} * r;
    const Vec2 f2 = f1 + Vec2{0.16f, 0.02f} * r;
    c.FillSolid(
        [&](Vec2 p) {
            return sdf::Union(sdf::Capsule(p, f0, f1, 0.045f * r), sdf::Capsule(p, f1, f2, 0.045f * r));
        },
        Rgbaf::Bytes(200, 160, 100));
    // The spark sits on the fuse's end, about 0.80 radius right of and 0.76 radius above the
    // centre, so its 0.17 radius glow just stays in the ball's box. Glow, star and core shrink in
    // that order, each painted over the last.
    const auto spark = sdf::StarPoints(f2, 8, 0.2f * r, 0.08f * r);
    c.FillSolid([&](Vec2 p) { return sdf::Circle(p, f2, 0.2f * r); }, Rgbaf::Bytes(255, 200, 40, 150),
                0.1f * r);
    c.FillSolid([&](Vec2 p) { return sdf::Polygon(p, spark); }, Rgbaf::Bytes(255, 150, 20));
    c.FillSolid([&](Vec2 p) { return sdf::Circle(p, f2, 0.06f * r); }, Rgbaf::Bytes(255, 255, 210));
}

void ToolArt::Thunder(Canvas& c, Vec2 centre, float radius) {
    const Rgbaf base = Palette::kTools[1];
    Sphere::Draw(c, centre, radius, base);
    // The outline is the ball's own colour darkened to 0.4, so it follows a palette change.
    IconArt::Outlined(c, IconArt::BoltPoints(centre, 0.62f * radius), Rgbaf::White(),
                      WithAlpha(Scale(base, 0.4f), 0.85f), 0.06f * radius);
    Sphere::DrawGloss(c, centre, radius, 0.3f);
}

void ToolArt::RainBow(Canvas& c, Vec2 centre, float radius) {
    // Six sectors of the kind colours, swirled, under the sphere's light.
    c.Fill([&](Vec2 p) { return sdf::Circle(p, centre, radius); },
           [&](Vec2 p) {
               const Vec2 q = (p - centre) * (1.f / radius);
               // The angle grows with the distance from the centre, up to 1.4 rad at the rim,
               // which bends the straight sector borders into a swirl.
               float a = std::atan2(q.y, q.x) + 1.4f * Length(q);
               float u = a / (2.f * kPi) * 6.f;
               // Wraps negative angles into the six sectors: u = -1.5 becomes 4.5, which is sector
               // 4. The % 6 below catches a tiny negative u that rounds up to exactly 6.
               u -= std::floor(u / 6.f) * 6.f;
               const int i = static_cast<int>(u) % 6;
               // Each sector keeps its plain colour for 85 % of its width, then blends into the
               // next; sector 5 blends back into colour 0.
               const float t = Smoothstep(0.85f, 1.f, u - std::floor(u));
               const Rgbaf col = Mix(Palette::Kind(i), Palette::Kind((i + 1) % 6), t);
               return Sphere::Shade(p, centre, radius, col);
           });
    c.FillSolid([&](Vec2 p) { return sdf::Ring(p, centre, radius - 1.5f, 1.5f); },
                Rgbaf::Bytes(90, 60, 120, 200));
    const auto star = sdf::StarPoints(centre, 5, 0.4f * radius, 0.18f * radius);
    IconArt::Outlined(c, star, Rgbaf::White(), Rgbaf::Bytes(90, 60, 120, 200), 0.06f * radius);
    Sphere::DrawGloss(c, centre, radius, 0.55f);
}

void ToolArt::RocketShape(Canvas& c, Vec2 centre, float s, float turn) {
    // Turns a canvas point back into the upright rocket's frame. Every distance and gradient below
    // must go through it, or that part would stay upright while the rest turns.
    auto T = [&](Vec2 p) { return Rotate(p - centre, -turn) + centre; };
    const Rgbaf fin = Palette::kTools[3];
    // Flame first so the body covers its root.
    c.Fill(
        [&](Vec2 pp) {
            const Vec2 p = T(pp);
            return sdf::Ellipse(p, centre + Vec2{0.f, 0.85f * s}, {0.2f * s, 0.38f * s});
        },
        [&](Vec2 pp) {
            const Vec2 p = T(pp);
            // Runs from 0 at 0.55 s below the centre to 1 at 1.25 s, so the flame grows more
            // transparent towards its tip.
            const float t = Clamp01((p.y - centre.y - 0.55f * s) / (0.7f * s));
            return Mix(Rgbaf::Bytes(255, 240, 140), Rgbaf::Bytes(255, 110, 20, 120), t);
        },
        2.f);
    const std::vector<Vec2> left = {centre + Vec2{-0.2f, 0.15f} * s, centre + Vec2{-0.52f, 0.55f} * s,
                                    centre + Vec2{-0.5f, 0.78f} * s, centre + Vec2{-0.2f, 0.55f} * s};
    const std::vector<Vec2> right = {centre + Vec2{0.2f, 0.15f} * s, centre + Vec2{0.2f, 0.55f} * s,
                                     centre + Vec2{0.5f, 0.78f} * s, centre + Vec2{0.52f, 0.55f} * s};
    // Shared by the rim and the fill of the fins; subtracting 1.2 from the distance widens the rim
    // by 1.2 px at any size.
    auto finD = [&](Vec2 p) { return sdf::Union(sdf::Polygon(p, left), sdf::Polygon(p, right)); };
    c.FillSolid(
        [&](Vec2 pp) {
            const Vec2 p = T(pp);
            return sdf::Round(finD(p), 0.04f * s) - 1.2f;
        },
        Rgbaf::Bytes(20, 40, 80));
    c.FillSolid(
        [&](Vec2 pp) {
            const Vec2 p = T(pp);
            return sdf::Round(finD(p), 0.04f * s);
        },
        Tint(fin, -0.1f));
    // An ellipse cut flat at 0.62 s below the centre. The nose reaches 0.90 s up and the flame
    // 1.23 s down, which gives the height of about 2 s.
    auto body = [&](Vec2 p) {
        const Vec2 q = p - centre;
        const float shell = sdf::Ellipse(p, centre + Vec2{0.f, -0.05f * s}, {0.3f * s, 0.85f * s});
        return sdf::Intersect(shell, q.y - 0.62f * s);
    };
    c.FillSolid(
        [&](Vec2 pp) {
            const Vec2 p = T(pp);
            return body(p) - 1.2f;
        },
        Rgbaf::Bytes(20, 40, 80));
    c.Fill([&](Vec2 pp) { return body(T(pp)); },
           [&](Vec2 pp) {
               const Vec2 p = T(pp);
               const float t = Clamp01((p.x - centre.x + 0.3f * s) / (0.6f * s));
               return Mix(Rgbaf::White(), Rgbaf::Bytes(190, 196, 214), t);
           });
    c.FillSolid(
        [&](Vec2 pp) {
            const Vec2 p = T(pp);
            // Keeps only the part of the body more than 0.5 s above the centre, so the nose cone
            // follows the hull's curve exactly.
            return sdf::Intersect(body(p), p.y - centre.y + 0.5f * s);
        },
        Palette::kTools[0]);
    c.FillSolid(
        [&](Vec2 pp) {
            const Vec2 p = T(pp);
            return sdf::Circle(p, centre + Vec2{0.f, -0.12f * s}, 0.16f * s) - 1.5f;
        },
        Rgbaf::Bytes(20, 40, 80));
    c.FillSolid(
        [&](Vec2 pp) {
            const Vec2 p = T(pp);
            return sdf::Circle(p, centre + Vec2{0.f, -0.12f * s}, 0.16f * s);
        },
        Tint(Palette::kTools[3], 0.3f));
    c.FillSolid(
        [&](Vec2 pp) {
            const Vec2 p = T(pp);
            // Offset up and left from the window's centre, yet its far edge stays about 0.12 s
            // away, inside the 0.16 s glass.
            return sdf::Circle(p, centre + Vec2{-0.05f, -0.17f} * s, 0.05f * s);
        },
        Rgbaf::White(0.9f));
}

void ToolArt::Rocket(Canvas& c, Vec2 centre, float radius) {
    // At 0.72 radius the flame's tip ends at most about 0.91 radius from the ball's centre, so the
    // rocket stays within the ball at any turn.
    Sphere::Draw(c, centre, radius, Palette::kTools[3]);
    // Tilted so it reads as flying.
    RocketShape(c, centre + Vec2{0.f, 0.02f * radius}, 0.72f * radius, 0.55f);
    Sphere::DrawGloss(c, centre, radius, 0.35f);
}

}  // namespace artgen
