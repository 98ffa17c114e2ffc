/*
 * Paints a lit ball. Draw fills the disc with the colour Shade gives for each point, then lays the
 * edge ring and the gloss over it, in that order so that the gloss stays on top. Shade treats the
 * disc as the front half of a sphere seen straight on and finds its lighting from the point's
 * place on it.
 */
#include "tools/artgen/Sphere.h"

#include <cmath>

namespace artgen {
namespace {

struct Vec3 {
    float x, y, z;
};
Vec3 Normalised(Vec3 v) {
    const float l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x / l, v.y / l, v.z / l};
}
float Dot3(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

}  // namespace

Rgbaf Sphere::Shade(Vec2 p, Vec2 centre, float radius, Rgbaf base, const SphereLook& look) {
    const Vec2 q = (p - centre) * (1.f / radius);
    // Soft edges can ask for points just outside the ball; without the limit the root for n.z
    // would be taken of a negative number.
    const float r2 = std::fmin(Dot(q, q), 1.f);
    const float r = std::sqrt(r2);
    const Vec3 n{q.x, q.y, std::sqrt(1.f - r2)};
    static const Vec3 light = Normalised({-0.45f, -0.65f, 0.62f});
    // Halfway between the light and a viewer on the z axis; it must follow light, which it reads.
    static const Vec3 half = Normalised({light.x, light.y, light.z + 1.f});
    const float diff = std::fmax(0.f, Dot3(n, light));
    Rgbaf c = Scale(base, look.ambient + look.diffuse * diff);
    // Saturated colours lose their hue when simply scaled up; lift towards white instead.
    c = Mix(c, Tint(base, 0.35f), Smoothstep(0.75f, 1.f, diff) * 0.5f);
    const float rim = Smoothstep(0.70f, 1.f, r);
    c = Mix(c, Scale(base, 1.f - look.rimDark), rim * 0.75f);
    // The direction is divided by r, so the very centre is left out.
    if (r > 0.01f) {
        const float toward = std::fmax(0.f, (q.x * 0.55f + q.y * 0.83f) / r);
        const float bounce = Smoothstep(0.55f, 0.92f, r) * (1.f - Smoothstep(0.92f, 1.f, r)) * toward;
        c = Mix(c, Tint(base, 0.45f), bounce * 0.35f);
    }
    const float spec = std::pow(std::fmax(0.f, Dot3(n, half)), 70.f) * look.specular;
    c = Mix(c, Rgbaf::White(), spec);
    c.a = 1.f;
    return c;
}

void Sphere::DrawGloss(Canvas& c, Vec2 centre, float radius, float opacity) {
    // A curved streak along the upper-left edge, fading downwards.
    const Vec2 g = centre + Vec2{-0.30f, -0.40f} * radius;
    c.Fill(
        [&](Vec2 p) {
            const Vec2 q = Rotate(p - g, 0.55f);
            return sdf::Ellipse(q, {0.f, 0.f}, {0.40f * radius, 0.20f * radius});
        },
        [&](Vec2 p) {
            const Vec2 q = Rotate(p - g, 0.55f);
            // Runs from 0 at the streak's top to 1 at its bottom, where 15 percent of the opacity
            // remains.
            const float t = Clamp01((q.y + 0.20f * radius) / (0.40f * radius));
            return Rgbaf::White(opacity * (1.f - t * 0.85f));
        },
        radius * 0.06f);
    c.FillSolid(
        [&](Vec2 p) {
            return sdf::Circle(p, centre + Vec2{0.42f, 0.45f} * radius, 0.07f * radius);
        },
        Rgbaf::White(opacity * 0.45f), radius * 0.05f);
}

void Sphere::Draw(Canvas& c, Vec2 centre, float radius, Rgbaf base, const SphereLook& look) {
    c.Fill([&](Vec2 p) { return sdf::Circle(p, centre, radius); },
           [&](Vec2 p) { return Sphere::Shade(p, centre, radius, base, look); });
    // The ring's outer edge meets the ball's edge: radius 49 gives w = 1.47 and a line from 46.06
    // to 49.
    const float w = std::fmax(1.f, radius * 0.03f);
    c.FillSolid([&](Vec2 p) { return sdf::Ring(p, centre, radius - w, w); },
                WithAlpha(Scale(base, 1.f - look.outline), 0.85f));
    DrawGloss(c, centre, radius, look.gloss);
}

}  // namespace artgen
