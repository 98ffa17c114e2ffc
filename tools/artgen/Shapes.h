#pragma once
// Signed distances (pixels; negative inside) of the shapes every picture is built from. Drawing
// from distances gives each edge its exact coverage, so nothing needs supersampling.
#include <cmath>
#include <vector>

namespace artgen {

struct Vec2 {
    float x = 0.f, y = 0.f;
};
inline Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vec2 operator*(Vec2 a, float k) {
    return {a.x * k, a.y * k};
}
inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Length(Vec2 a) {
    return std::sqrt(Dot(a, a));
}
// Turns p about the origin by `radians` (clockwise on screen, since y points down).
Vec2 Rotate(Vec2 p, float radians);

constexpr float kPi = 3.14159265358979f;

namespace sdf {

float Circle(Vec2 p, Vec2 centre, float radius);
float Ring(Vec2 p, Vec2 centre, float radius, float halfWidth);
// Ellipse by scaling space; close to exact for mild aspect ratios, which is all the art uses.
float Ellipse(Vec2 p, Vec2 centre, Vec2 radii);
float Box(Vec2 p, Vec2 centre, Vec2 halfSize, float cornerRadius);
// A stroke of half width `halfWidth` from a to b with round caps.
float Capsule(Vec2 p, Vec2 a, Vec2 b, float halfWidth);
// Any simple polygon, points in order.
float Polygon(Vec2 p, const std::vector<Vec2>& points);
// Regular star with `points` tips, first tip straight up.
std::vector<Vec2> StarPoints(Vec2 centre, int points, float outer, float inner, float turn = 0.f);
// Heart whose bottom tip is at centre + (0, size * 0.55) and whose top lobes end near
// centre - (0, size * 0.5).
float Heart(Vec2 p, Vec2 centre, float size);
// Rounded version of a shape: grows it by r.
inline float Round(float d, float r) {
    return d - r;
}
inline float Union(float a, float b) {
    return std::fmin(a, b);
}
// Union with a rounded fillet of about k pixels where the shapes meet, for liquid shapes.
inline float SmoothUnion(float a, float b, float k) {
    const float h = std::fmax(k - std::fabs(a - b), 0.f) / k;
    return std::fmin(a, b) - h * h * k * 0.25f;
}
inline float Intersect(float a, float b) {
    return std::fmax(a, b);
}
inline float Subtract(float a, float b) {
    return std::fmax(a, -b);
}

}  // namespace sdf
}  // namespace artgen
