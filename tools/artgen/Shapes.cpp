/*
 * Measures how far a point lies from the edge of each basic shape, and lists the corners of a
 * star. The functions keep no state, so they can be called in any order. StarPoints gives its
 * corners in the order that Polygon needs to measure them.
 */
#include "tools/artgen/Shapes.h"

#include <algorithm>

namespace artgen {

Vec2 Rotate(Vec2 p, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

namespace sdf {

float Circle(Vec2 p, Vec2 centre, float radius) {
    return Length(p - centre) - radius;
}

float Ring(Vec2 p, Vec2 centre, float radius, float halfWidth) {
    return std::fabs(Length(p - centre) - radius) - halfWidth;
}

float Ellipse(Vec2 p, Vec2 centre, Vec2 radii) {
    const Vec2 q{(p.x - centre.x) / radii.x, (p.y - centre.y) / radii.y};
    return (Length(q) - 1.f) * std::min(radii.x, radii.y);
}

// Shrinks the box by cornerRadius, measures to that inner box and takes the radius off again, so
// halfSize stays the outer size. With half size 10 x 10 and radius 4, a point 12 right of the
// centre gives d = (6, -6) and a distance of 6 - 4 = 2.
float Box(Vec2 p, Vec2 centre, Vec2 halfSize, float cornerRadius) {
    const Vec2 d{std::fabs(p.x - centre.x) - halfSize.x + cornerRadius,
                 std::fabs(p.y - centre.y) - halfSize.y + cornerRadius};
    const Vec2 outside{std::max(d.x, 0.f), std::max(d.y, 0.f)};
    return Length(outside) + std::min(std::max(d.x, d.y), 0.f) - cornerRadius;
}

float Capsule(Vec2 p, Vec2 a, Vec2 b, float halfWidth) {
    const Vec2 pa = p - a, ba = b - a;
    const float len2 = Dot(ba, ba);
    // When a equals b, h stays 0 and the stroke becomes a circle round a.
    const float h = len2 > 0.f ? std::clamp(Dot(pa, ba) / len2, 0.f, 1.f) : 0.f;
    return Length(pa - ba * h) - halfWidth;
}

float Polygon(Vec2 p, const std::vector<Vec2>& v) {
    // Too few corners to enclose anything, so every point counts as far outside.
    if (v.size() < 3) return 1e9f;
    float d = Dot(p - v[0], p - v[0]);
    float s = 1.f;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const Vec2 e = v[j] - v[i];
        const Vec2 w = p - v[i];
        // Neighbouring corners must differ, because the squared edge length is the divisor.
        const float t = std::clamp(Dot(w, e) / Dot(e, e), 0.f, 1.f);
        const Vec2 b = w - e * t;
        d = std::min(d, Dot(b, b));
        // Each edge crossed by a ray from p flips the sign; an odd number of crossings means
        // inside.
        const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

std::vector<Vec2> StarPoints(Vec2 centre, int points, float outer, float inner, float turn) {
    std::vector<Vec2> out;
    for (int i = 0; i < points * 2; ++i) {
        // Five points step by 36 degrees, starting at -90, which is up on screen.
        const float a = turn - kPi / 2.f + static_cast<float>(i) * kPi / static_cast<float>(points);
        const float r = (i % 2 == 0) ? outer : inner;
        out.push_back({centre.x + std::cos(a) * r, centre.y + std::sin(a) * r});
    }
    return out;
}

float Heart(Vec2 p, Vec2 centre, float size) {
    // The classic heart distance works in a unit space with the tip at the origin and y up.
    Vec2 q{(p.x - centre.x) / size, (centre.y - p.y) / size + 0.55f};
    q.x = std::fabs(q.x);
    float d;
    if (q.y + q.x > 1.f) {
        d = Length(q - Vec2{0.25f, 0.75f}) - std::sqrt(2.f) / 4.f;
    } else {
        const Vec2 a = q - Vec2{0.f, 1.f};
        const float m = 0.5f * std::max(q.x + q.y, 0.f);
        const Vec2 b = q - Vec2{m, m};
        d = std::sqrt(std::min(Dot(a, a), Dot(b, b))) * (q.x - q.y > 0.f ? 1.f : -1.f);
    }
    return d * size;
}

}  // namespace sdf
}  // namespace artgen
