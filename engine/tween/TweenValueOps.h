/*
 * Gives ValueTween one set of overloads for float, int, vectors and colours. Add turns a relative
 * end into an absolute one, Sub yields the change, At places a value along that change, and
 * Distance measures it for speed-based durations. The fraction given to At may leave 0..1 when an
 * ease overshoots or incremental loops add whole rounds, so nothing is clamped here.
 */
#pragma once
// Arithmetic the value tweens need, for every type they animate.
#include <cmath>

#include "engine/core/Math.h"

namespace engine::tweenops {

inline float Add(float a, float b) {
    return a + b;
}
inline float Sub(float a, float b) {
    return a - b;
}
inline float At(float start, float change, double f) {
    return static_cast<float>(start + change * f);
}
inline double Distance(float change) {
    return std::fabs(change);
}

// Counters round to the nearest whole number, so they land on the end value exactly.
inline int Add(int a, int b) {
    return a + b;
}
inline int Sub(int a, int b) {
    return a - b;
}
// From 0 with change 10, f = 0.26 gives 2.6 and shows 3; halves round away from zero.
inline int At(int start, int change, double f) {
    return static_cast<int>(std::lround(start + change * f));
}
// Widened before abs, because the lowest int has no positive counterpart.
inline double Distance(int change) {
    return std::abs(static_cast<double>(change));
}

inline Vector2 Add(Vector2 a, Vector2 b) {
    return a + b;
}
inline Vector2 Sub(Vector2 a, Vector2 b) {
    return a - b;
}
inline Vector2 At(Vector2 start, Vector2 change, double f) {
    return start + change * static_cast<float>(f);
}
inline double Distance(Vector2 change) {
    return change.Magnitude();
}

inline Vector3 Add(Vector3 a, Vector3 b) {
    return a + b;
}
inline Vector3 Sub(Vector3 a, Vector3 b) {
    return a - b;
}
inline Vector3 At(Vector3 start, Vector3 change, double f) {
    return start + change * static_cast<float>(f);
}
inline double Distance(Vector3 change) {
    return change.Magnitude();
}

inline Color Add(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline Color Sub(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
inline Color At(Color s, Color c, double f) {
    float k = static_cast<float>(f);
    return {s.r + c.r * k, s.g + c.g * k, s.b + c.b * k, s.a + c.a * k};
}
// Alpha counts like a colour channel: fading only alpha from 1 to 0 is a distance of 1, so a speed
// of 2 takes 0.5 seconds.
inline double Distance(Color c) {
    return std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a);
}

}  // namespace engine::tweenops
