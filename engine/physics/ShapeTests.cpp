/*
 * Answers overlap, containment, sweep and ray questions about circle and polygon fixtures. Pairs
 * of circles, and rays against circles, are solved in closed form; other overlaps go through
 * Box2D's distance routine, using proxies whose polygon radius is set to zero. A fixture that is
 * not a circle is treated as a polygon, so no other shape type may be passed in. Transforms are
 * read from the bodies at the time of the call, and nothing is kept between calls.
 */
#include "engine/physics/ShapeTests.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_polygon_shape.h>

#include <cmath>

namespace engine::shapetests {
namespace {

constexpr float kTouch = 10.f * b2_epsilon;  // what b2TestOverlap calls overlapping

bool IsCircle(const b2Fixture& f) {
    return f.GetType() == b2Shape::e_circle;
}

float Radius(const b2Fixture& f) {
    return IsCircle(f) ? f.GetShape()->m_radius : 0.f;
}

// Set() copies the shape's own radius, which for a polygon is the solver skin, so it is
// overwritten with 0. The proxy points at the shape's vertices and must not outlive the shape.
b2DistanceProxy Proxy(const b2Fixture& f) {
    b2DistanceProxy p;
    p.Set(f.GetShape(), 0);
    p.m_radius = Radius(f);
    return p;
}

// Gap between the two outlines with radii taken off. Overlapping shapes give 0, not a negative
// depth, so callers compare with kTouch.
float Separation(const b2DistanceProxy& a, const b2Transform& xa, const b2DistanceProxy& b,
                 const b2Transform& xb) {
    b2DistanceInput in;
    in.proxyA = a;
    in.proxyB = b;
    in.transformA = xa;
    in.transformB = xb;
    in.useRadii = true;
    b2SimplexCache cache;
    // An empty cache makes b2Distance start afresh; otherwise it would read uninitialised indices.
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    return out.distance;
}

// Squared distance from p to the segment a-b.
float SegmentDistanceSq(b2Vec2 p, b2Vec2 a, b2Vec2 b) {
    b2Vec2 ab = b - a;
    float len2 = b2Dot(ab, ab);
    // Clamping keeps the nearest point on the segment, and a zero-length segment counts as the
    // point a. For p (3,4) and a segment from (0,0) to (10,0), t is 0.3 and the result is 16.
    float t = len2 > 0.f ? b2Clamp(b2Dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
    b2Vec2 d = p - (a + t * ab);
    return b2Dot(d, d);
}

}  // namespace

b2Vec2 Center(const b2Fixture& f) {
    const b2Transform& xf = f.GetBody()->GetTransform();
    if (IsCircle(f)) return b2Mul(xf, static_cast<const b2CircleShape*>(f.GetShape())->m_p);
    return b2Mul(xf, static_cast<const b2PolygonShape*>(f.GetShape())->m_centroid);
}

// Circles compare squared lengths to avoid a square root: radii 1 and 2 overlap while their
// centres are less than 3 plus kTouch apart.
bool Overlap(const b2Fixture& a, const b2Fixture& b) {
    if (IsCircle(a) && IsCircle(b)) {
        b2Vec2 d = Center(a) - Center(b);
        float reach = Radius(a) + Radius(b) + kTouch;
        return b2Dot(d, d) < reach * reach;
    }
    return Separation(Proxy(a), a.GetBody()->GetTransform(), Proxy(b), b.GetBody()->GetTransform()) < kTouch;
}

bool OverlapCircle(const b2Fixture& f, b2Vec2 center, float radius) {
    if (IsCircle(f)) {
        b2Vec2 d = Center(f) - center;
        float reach = Radius(f) + radius + kTouch;
        return b2Dot(d, d) < reach * reach;
    }
    b2DistanceProxy circle;
    circle.Set(&center, 1, radius);
    b2Transform identity;
    identity.SetIdentity();
    return Separation(Proxy(f), f.GetBody()->GetTransform(), circle, identity) < kTouch;
}

// Both positions use the current rotation, so turning during the step is not swept. Shapes that
// already touch at the start return false, since that is no crossing.
bool PassedThrough(const b2Fixture& moving, b2Vec2 from, const b2Fixture& still) {
    const b2Transform& now = moving.GetBody()->GetTransform();
    b2Transform start(from, now.q);
    b2DistanceProxy pm = Proxy(moving), ps = Proxy(still);
    const b2Transform& xs = still.GetBody()->GetTransform();
    if (Separation(ps, xs, pm, start) < kTouch) return false;
    if (IsCircle(moving) && IsCircle(still)) {
        b2Vec2 local = static_cast<const b2CircleShape*>(moving.GetShape())->m_p;
        float reach = Radius(moving) + Radius(still) + kTouch;
        // Sweeping one circle past another is the same as asking how near the still centre comes
        // to the path of the moving centre.
        return SegmentDistanceSq(Center(still), b2Mul(start, local), b2Mul(now, local)) < reach * reach;
    }
    b2ShapeCastInput in;
    in.proxyA = ps;
    in.proxyB = pm;
    in.transformA = xs;
    in.transformB = start;
    in.translationB = now.p - from;
    b2ShapeCastOutput out;
    return b2ShapeCast(&out, &in);
}

// A margin shrinks the shape: in a box reaching to x = 1, a margin of 0.1 accepts x = 0.85 and
// rejects 0.95. A circle no larger than the margin contains nothing.
bool ContainsPoint(const b2Fixture& f, b2Vec2 point, float margin) {
    const b2Transform& xf = f.GetBody()->GetTransform();
    if (IsCircle(f)) {
        float r = Radius(f) - margin;
        if (r <= 0.f) return false;
        b2Vec2 d = point - Center(f);
        return b2Dot(d, d) < r * r;
    }
    const auto* poly = static_cast<const b2PolygonShape*>(f.GetShape());
    b2Vec2 local = b2MulT(xf, point);
    for (int32 i = 0; i < poly->m_count; ++i)
        if (b2Dot(poly->m_normals[i], local - poly->m_vertices[i]) > -margin) return false;
    return true;
}

// The outputs are written only on a hit. The direction must have unit length, because the circle
// branch takes t directly as a distance.
bool RayCast(const b2Fixture& f, b2Vec2 origin, b2Vec2 direction, float maxDistance, float& distance,
             b2Vec2& normal) {
    if (!(maxDistance > 0.f)) return false;
    if (!IsCircle(f)) {
        b2RayCastInput in;
        in.p1 = origin;
        in.p2 = origin + maxDistance * direction;
        in.maxFraction = 1.f;
        b2RayCastOutput out;
        if (!f.RayCast(&out, in, 0)) return false;
        distance = out.fraction * maxDistance;
        normal = out.normal;
        return true;
    }
    b2Vec2 c = Center(f);
    double r = Radius(f);
    double sx = static_cast<double>(origin.x) - c.x, sy = static_cast<double>(origin.y) - c.y;
    double dx = direction.x, dy = direction.y;
    double b = sx * dx + sy * dy;           // along the ray, from the centre to the origin
    double q = sx * sx + sy * sy - r * r;   // > 0 outside
    if (q < 0.0 || b >= 0.0) return false;  // inside, or not heading in
    double disc = b * b - q;
    if (disc < 0.0) return false;
    // The plain form -b - sqrt(disc) subtracts nearly equal numbers on long rays. From (-5,0)
    // along (1,0) to a unit circle at the origin, b is -5, q is 24 and disc is 1, so t is 24 / 6 =
    // 4.
    double t = q / (-b + std::sqrt(disc));  // the nearer root, without cancellation
    if (t > maxDistance) return false;
    double px = sx + t * dx, py = sy + t * dy;
    double len = std::sqrt(px * px + py * py);
    distance = static_cast<float>(t);
    // A circle of zero radius has no outward direction at the hit, so the normal faces back along
    // the ray.
    normal = len > 0.0 ? b2Vec2(static_cast<float>(px / len), static_cast<float>(py / len)) : -direction;
    return true;
}

}  // namespace engine::shapetests
