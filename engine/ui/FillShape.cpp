/*
 * Turns a fill amount into triangles over the unit square. BuildFill clamps the amount, returns no
 * triangles at zero and covers a straight fill with one rectangle. A partial radial fill becomes a
 * fan round the centre, whose outer points EdgePoint projects onto the border. Indices count into
 * the points of the same result, so the two lists must grow together.
 */
#include "engine/ui/FillShape.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

void AddRect(FillTriangles& out, float u0, float v0, float u1, float v1) {
    int base = static_cast<int>(out.points.size());
    out.points.insert(out.points.end(), {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}});
    out.indices.insert(out.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Where a ray from the centre at `deg` leaves the unit square.
Vector2 EdgePoint(float deg) {
    float rad = deg * mathf::kDeg2Rad;
    float c = std::cos(rad), s = std::sin(rad);
    // The larger component reaches its side first. At 45 degrees both are about 0.707, so t is
    // about 0.707 and the point is the corner (1, 1).
    float t = 0.5f / std::max(std::fabs(c), std::fabs(s));
    return {0.5f + c * t, 0.5f + s * t};
}

}  // namespace

FillTriangles BuildFill(const FillSpec& spec) {
    FillTriangles out;
    float f = mathf::Clamp01(spec.amount);
    if (f <= 0.f) return out;
    switch (spec.method) {
        case FillMethod::Horizontal:
            if (spec.origin == 1)
                AddRect(out, 1.f - f, 0.f, 1.f, 1.f);
            else
                AddRect(out, 0.f, 0.f, f, 1.f);
            return out;
        case FillMethod::Vertical:
            if (spec.origin == 1)
                AddRect(out, 0.f, 1.f - f, 1.f, 1.f);
            else
                AddRect(out, 0.f, 0.f, 1.f, f);
            return out;
        case FillMethod::Radial360:
            break;
    }
    if (f >= 1.f) {
        AddRect(out, 0.f, 0.f, 1.f, 1.f);
        return out;
    }
    static constexpr float kOriginDeg[4] = {-90.f, 0.f, 90.f, 180.f};
    const float start = kOriginDeg[std::clamp(spec.origin, 0, 3)];
    const float sweep = 360.f * f;
    const float dir = spec.clockwise ? -1.f : 1.f;
    // A fan from the centre through the start edge point, every corner inside the sweep and the end.
    std::vector<float> along{0.f};
    for (float corner : {45.f, 135.f, 225.f, 315.f}) {
        // Degrees from the start, measured in the fill's direction. Adding 720 keeps fmod's input
        // positive, as the difference can be as low as -405. Origin 2, clockwise, amount 0.5 gives
        // start 90 and sweep 180; the corners come out at 45, 315, 225 and 135, so 45 and 135 are
        // kept.
        float d = std::fmod(dir * (corner - start) + 720.f, 360.f);
        if (d > 0.f && d < sweep) along.push_back(d);
    }
    // The corners were tried in fixed angle order, which a clockwise fill meets backwards;
    // unsorted, the fan would fold over itself.
    std::sort(along.begin(), along.end());
    along.push_back(sweep);
    out.points.push_back({0.5f, 0.5f});
    for (float d : along)
        out.points.push_back(EdgePoint(start + dir * d));
    for (int i = 1; i + 1 < static_cast<int>(out.points.size()); ++i)
        out.indices.insert(out.indices.end(), {0, i, i + 1});
    return out;
}

}  // namespace engine
