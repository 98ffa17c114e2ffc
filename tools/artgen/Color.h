/*
 * Float colour arithmetic for the painters: it builds a colour, blends or shades it, and shapes a
 * number into a soft ramp, by value and with no shared state.
 */
#pragma once
// A straight-alpha colour in 0..1 floats and the few mixes the painters need.
#include <algorithm>
#include <cmath>

namespace artgen {

struct Rgbaf {
    float r = 0.f, g = 0.f, b = 0.f, a = 0.f;

    static constexpr Rgbaf Bytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    static constexpr Rgbaf White(float a = 1.f) { return {1.f, 1.f, 1.f, a}; }
    static constexpr Rgbaf Black(float a = 1.f) { return {0.f, 0.f, 0.f, a}; }
};

inline float Clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}
// The edges may come in falling order: Smoothstep(1, 0.85, x) is 0 at x = 1 and rises to 1 at x =
// 0.85. They must differ, because their difference is the divisor.
inline float Smoothstep(float e0, float e1, float x) {
    const float t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3.f - 2.f * t);
}
// t is not clamped, so a value outside 0..1 runs past a or b.
inline Rgbaf Mix(Rgbaf a, Rgbaf b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// Towards white (t > 0) or black (t < 0), alpha kept.
inline Rgbaf Tint(Rgbaf c, float t) {
    const Rgbaf target = t >= 0.f ? Rgbaf{1.f, 1.f, 1.f, c.a} : Rgbaf{0.f, 0.f, 0.f, c.a};
    return Mix(c, target, std::fabs(t));
}
inline Rgbaf Scale(Rgbaf c, float k) {
    return {Clamp01(c.r * k), Clamp01(c.g * k), Clamp01(c.b * k), c.a};
}
inline Rgbaf WithAlpha(Rgbaf c, float a) {
    return {c.r, c.g, c.b, a};
}
inline float Luma(Rgbaf c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

}  // namespace artgen
