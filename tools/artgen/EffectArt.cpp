/*
 * Paints the effect sprites, each on a canvas supplied by the caller and sized from that canvas's
 * dimensions. Some are stacks of distance-field shapes, drawn from the faint wide layers up to the
 * bright core; others compute colour and alpha per pixel from a normalised position. Scattered
 * pieces take their angle, distance and size from a fixed hash, so repeated runs give the same
 * picture. In the per-pixel effects alpha carries the shape and should fall to zero, or close to
 * it, before the canvas border, or a hard edge would show.
 */
#include "tools/artgen/EffectArt.h"

#include <cmath>
#include <vector>

#include "tools/artgen/IconArt.h"
#include "tools/artgen/Palette.h"

namespace artgen {
namespace {

// Half the shorter side, so a round shape of this radius fits a canvas that is not square: 128 by
// 64 gives 32.
float Half(const Canvas& c) {
    return std::fmin(c.width(), c.height()) * 0.5f;
}

// Fixed pseudo-random numbers so the art is the same every run.
float Hash(int i) {
    // Unsigned arithmetic wraps by definition, so the result doesn't depend on the compiler. The
    // low 24 bits fit a float exactly, and the returned value lies in 0..1 with both ends
    // possible.
    uint32_t x = static_cast<uint32_t>(i) * 747796405u + 2891336453u;
    x = ((x >> ((x >> 28u) + 4u)) ^ x) * 277803737u;
    x = (x >> 22u) ^ x;
    return static_cast<float>(x & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

}  // namespace

void EffectArt::PopBurst(Canvas& c, Rgbaf colour) {
    const Vec2 m = c.Centre();
    const float h = Half(c);
    c.FillSolid([&](Vec2 p) { return sdf::Circle(p, m, 0.45f * h); }, WithAlpha(Tint(colour, 0.75f), 0.7f),
                0.35f * h);
    c.FillSolid([&](Vec2 p) { return sdf::Ring(p, m, 0.62f * h, 0.05f * h); },
                WithAlpha(Tint(colour, 0.3f), 0.7f), 2.f);
    for (int i = 0; i < 10; ++i) {
        // The drops are 36 degrees (0.63 radian) apart and the shift is at most 0.3, so they stay
        // in order round the circle. The offsets 20 and 40 below give distance and size hash
        // values of their own.
        const float a = i * 2.f * kPi / 10.f + 0.3f * Hash(i);
        // Distance reaches at most 0.88 and size 0.13 of the half side, which together just about
        // touch the border. Raising either would cut drops off.
        const float r = (0.72f + 0.16f * Hash(i + 20)) * h;
        const float s = (0.07f + 0.06f * Hash(i + 40)) * h;
        const Vec2 at = m + Vec2{std::cos(a), std::sin(a)} * r;
        c.FillSolid([&](Vec2 p) { return sdf::Circle(p, at, s); }, colour);
        c.FillSolid(
            [&](Vec2 p) {
                return sdf::Circle(p, at - Vec2{0.3f * s, 0.3f * s}, 0.35f * s);
            },
            Rgbaf::White(0.8f));
    }
    // The white star comes last so that it lies over the disc and the ring.
    const auto star = sdf::StarPoints(m, 8, 0.42f * h, 0.12f * h, 0.2f);
    c.FillSolid([&](Vec2 p) { return sdf::Polygon(p, star); }, Rgbaf::White(0.9f), 2.f);
}

void EffectArt::Particle(Canvas& c) {
    const Vec2 m = c.Centre();
    const float h = Half(c);
    c.FillSolid([&](Vec2 p) { return sdf::Circle(p, m, 0.55f * h); }, Rgbaf::White(0.55f), 0.6f * h);
    c.FillSolid([&](Vec2 p) { return sdf::Circle(p, m, 0.5f * h); }, Rgbaf::White());
}

void EffectArt::MetalShards(Canvas& c) {
    const Vec2 m = c.Centre();
    const float h = Half(c);
    for (int i = 0; i < 9; ++i) {
        // Shards are 40 degrees (0.70 radian) apart with up to 0.4 of shift. The farthest corner
        // lies about 0.8 + 0.15 * 1.14 = 0.97 of the half side from the centre, still within the
        // canvas.
        const float a = i * 2.f * kPi / 9.f + 0.4f * Hash(i + 3);
        const float r = (0.45f + 0.35f * Hash(i + 11)) * h;
        const Vec2 at = m + Vec2{std::cos(a), std::sin(a)} * r;
        const float s = (0.08f + 0.07f * Hash(i + 17)) * h;
        // The corners are turned by the shard's own angle, so no two shards point the same way.
        const std::vector<Vec2> tri = {at + Rotate({0.f, -s}, a), at + Rotate({s * 0.9f, s * 0.7f}, a),
                                       at + Rotate({-s * 0.8f, s * 0.6f}, a)};
        // The dark triangle, one pixel larger, must go first to show as an outline round the metal
        // one.
        c.FillSolid([&](Vec2 p) { return sdf::Polygon(p, tri) - 1.f; }, Rgbaf::Bytes(50, 56, 66));
        c.Fill([&](Vec2 p) { return sdf::Polygon(p, tri); },
               [&](Vec2 p) {
                   // The gradient follows the canvas's vertical, not the shard's rotation, so all
                   // the shards look lit from above.
                   return Mix(Rgbaf::Bytes(230, 235, 242), Rgbaf::Bytes(130, 138, 150),
                              Clamp01((p.y - at.y + s) / (2 * s)));
               });
    }
    c.FillSolid([&](Vec2 p) { return sdf::Circle(p, m, 0.3f * h); }, Rgbaf::White(0.5f), 0.3f * h);
}

void EffectArt::Sparkle(Canvas& c) {
    const Vec2 m = c.Centre();
    const float h = Half(c);
    c.FillSolid([&](Vec2 p) { return sdf::Circle(p, m, 0.25f * h); }, Rgbaf::White(0.5f), 0.4f * h);
    const auto big = sdf::StarPoints(m, 4, 0.95f * h, 0.16f * h);
    c.FillSolid([&](Vec2 p) { return sdf::Polygon(p, big); }, Rgbaf::White(), 1.5f);
    // Turned by 45 degrees, so the small star's points fall between those of the big one.
    const auto small = sdf::StarPoints(m, 4, 0.5f * h, 0.1f * h, kPi / 4.f);
    c.FillSolid([&](Vec2 p) { return sdf::Polygon(p, small); }, Rgbaf::White(0.7f), 1.5f);
}

void EffectArt::FireworkParticle(Canvas& c) {
    const Vec2 m = c.Centre();
    const float h = Half(c);
    // The faint tail runs down from the centre; the halo and the solid core then cover its upper
    // end.
    c.FillSolid(
        [&](Vec2 p) {
            return sdf::Capsule(p, m, m + Vec2{0.f, 0.9f * h}, 0.18f * h);
        },
        Rgbaf::White(0.4f), 0.3f * h);
    c.FillSolid([&](Vec2 p) { return sdf::Circle(p, m, 0.35f * h); }, Rgbaf::White(0.6f), 0.5f * h);
    c.FillSolid([&](Vec2 p) { return sdf::Circle(p, m, 0.3f * h); }, Rgbaf::White());
}

void EffectArt::FireworkBurst(Canvas& c) {
    const Vec2 m = c.Centre();
    const float h = Half(c);
    const int rays = 16;
    for (int i = 0; i < rays; ++i) {
        const float a = i * 2.f * kPi / rays;
        const Vec2 dir{std::cos(a), std::sin(a)};
        // Colours repeat after six rays. With 16 rays the last has index 15 % 6 = 3 and meets ray
        // 0 with index 0, so no two neighbours match; 13 rays would put two of index 0 side by
        // side.
        const Rgbaf col = Palette::Kind(i % 6);
        // Rays start at 0.3 to leave room for the central flash, and end between 0.78 and 0.88 so
        // that the tips look uneven.
        const Vec2 a0 = m + dir * (0.3f * h), a1 = m + dir * ((0.78f + 0.1f * Hash(i)) * h);
        c.FillSolid([&](Vec2 p) { return sdf::Capsule(p, a0, a1, 0.02f * h); },
                    WithAlpha(Tint(col, 0.3f), 0.8f), 2.f);
        c.FillSolid([&](Vec2 p) { return sdf::Circle(p, a1, 0.05f * h); }, WithAlpha(col, 0.6f), 0.06f * h);
        c.FillSolid([&](Vec2 p) { return sdf::Circle(p, a1, 0.035f * h); }, Tint(col, 0.5f));
    }
    c.FillSolid([&](Vec2 p) { return sdf::Circle(p, m, 0.2f * h); }, Rgbaf::Bytes(255, 250, 220, 200),
                0.2f * h);
}

void EffectArt::LaserBeam(Canvas& c) {
    const float w = c.width() * 0.5f;
    c.Paint([&](Vec2 p) {
        const float x = std::fabs(p.x - w) / w;
        // Fades in over the first 8% of the height and out over the last 15%; the second call has
        // its edges in falling order.
        const float end = Smoothstep(0.f, 0.08f, p.y / c.height()) * Smoothstep(1.f, 0.85f, p.y / c.height());
        // x is 0 on the centre line and 1 at the sides, where the glow is down to 0.8 * exp(-6) =
        // 0.002. The core is far narrower: at x = 0.2 it is already only 0.04.
        const float glow = std::exp(-x * x * 6.f) * 0.8f;
        const float core = std::exp(-x * x * 80.f);
        Rgbaf col = Mix(Rgbaf::Bytes(255, 60, 60), Rgbaf::White(), core);
        // Glow and core add up to 1.8 on the centre line, hence the clamp before the end fade is
        // applied.
        col.a = Clamp01(glow + core) * end;
        return col;
    });
}

void EffectArt::SnipeHit(Canvas& c) {
    const Vec2 m = c.Centre();
    const float h = Half(c);
    c.FillSolid([&](Vec2 p) { return sdf::Circle(p, m, 0.35f * h); }, Rgbaf::Bytes(255, 90, 60, 150),
                0.4f * h);
    c.FillSolid([&](Vec2 p) { return sdf::Ring(p, m, 0.6f * h, 0.05f * h); }, Rgbaf::Bytes(255, 80, 60));
    for (int i = 0; i < 4; ++i) {
        // The four spokes run from 0.4 to 0.92 of the half side, crossing the ring at 0.6 like a
        // gun sight.
        const Vec2 dir = Rotate({1.f, 0.f}, i * kPi / 2.f);
        c.FillSolid(
            [&](Vec2 p) { return sdf::Capsule(p, m + dir * (0.4f * h), m + dir * (0.92f * h), 0.05f * h); },
            Rgbaf::White());
    }
    c.FillSolid([&](Vec2 p) { return sdf::Circle(p, m, 0.12f * h); }, Rgbaf::White());
}

void EffectArt::Swirl(Canvas& c) {
    const Vec2 m = c.Centre();
    const float h = Half(c);
    c.Paint([&](Vec2 p) {
        const Vec2 q = (p - m) * (1.f / h);
        // The lower limit keeps the logarithm below finite at the exact centre.
        const float r = std::fmax(Length(q), 1e-3f);
        const float theta = std::atan2(q.y, q.x);
        // Four arms, wound by the logarithm of the distance. The factor on theta must stay a whole
        // number, or a seam would appear where atan2 jumps from pi to -pi. The fourth power thins
        // the arms: a cosine of 0 gives 0.5^4 = 0.06.
        const float arm = std::pow(0.5f + 0.5f * std::cos(4.f * theta + 6.f * std::log(r)), 4.f);
        // Clears the middle below 0.08 and everything from r = 1 outwards. That also hides the
        // corners, where r passes 1 and the colour mix below would overshoot.
        const float fade = Smoothstep(0.08f, 0.3f, r) * (1.f - Smoothstep(0.7f, 1.f, r));
        Rgbaf col = Mix(Rgbaf::Bytes(240, 200, 255), Rgbaf::Bytes(120, 60, 220), r);
        col.a = arm * fade;
        return col;
    });
}

void EffectArt::Trail(Canvas& c) {
    const float mid = c.height() * 0.5f;
    c.Paint([&](Vec2 p) {
        const float y = (p.y - mid) / mid;
        const float x = p.x / c.width();
        const float ends = Smoothstep(0.f, 0.1f, x) * Smoothstep(1.f, 0.9f, x);
        // A bell curve across the height, down to exp(-3.5) = 0.03 at the upper and lower borders,
        // times a fade over 10% of the width at either end.
        return Rgbaf::White(std::exp(-y * y * 3.5f) * ends);
    });
}

void EffectArt::AimDot(Canvas& c) {
    const Vec2 m = c.Centre();
    const float h = Half(c);
    c.FillSolid([&](Vec2 p) { return sdf::Circle(p, m, 0.55f * h); }, Rgbaf::White(0.35f), 0.5f * h);
    c.FillSolid([&](Vec2 p) { return sdf::Circle(p, m, 0.55f * h); }, Rgbaf::White());
}

void EffectArt::Glow(Canvas& c) {
    const Vec2 m = c.Centre();
    const float h = Half(c);
    c.Paint([&](Vec2 p) {
        const float r = Length(p - m) / h;
        // The clamp is needed because a negative base with a fractional exponent gives NaN, which
        // would happen in the corners. Halfway out the alpha is 0.5^2.2 = 0.22.
        return Rgbaf::White(std::pow(Clamp01(1.f - r), 2.2f));
    });
}

void EffectArt::Highlight(Canvas& c) {
    const Vec2 m = c.Centre();
    // Scales with the width only: a 128-pixel canvas gives a ball radius of 49.
    const float ball = c.width() * 49.f / 128.f;
    c.Paint([&](Vec2 p) {
        const float d = Length(p - m) - ball;
        // d is the distance from the ball's edge in pixels, negative inside. The glow peaks at 1
        // just outside but only at 0.35 inside, so the ball stays visible. The divisors 60 and 40
        // are in squared pixels, so the glow keeps its width when the canvas grows.
        const float a = d < 0.f ? 0.35f * std::exp(-d * d / 60.f) : std::exp(-d * d / 40.f);
        return Rgbaf{1.f, 1.f, 0.85f, Clamp01(a)};
    });
    c.FillSolid([&](Vec2 p) { return sdf::Ring(p, m, ball, 2.f); }, Rgbaf::White());
}

void EffectArt::GuideMarker(Canvas& c) {
    const Vec2 m = c.Centre();
    const float ball = c.width() * 52.f / 128.f;
    c.Fill(
        [&](Vec2 p) {
            const Vec2 q = p - m;
            const float a = std::atan2(q.y, q.x);
            // The cosine is positive on 12 arcs of 15 degrees, and the intersection keeps the ring
            // only there, leaving equal gaps. A whole factor also makes the pattern close where
            // atan2 wraps.
            const float dash = std::cos(a * 12.f);
            return sdf::Intersect(sdf::Ring(p, m, ball, 3.5f), -dash * 6.f);
        },
        [](Vec2) { return Palette::kGold; });
    c.FillSolid([&](Vec2 p) { return sdf::Ring(p, m, ball - 5.f, 1.f); }, Rgbaf::White(0.6f));
}

void EffectArt::Explosion(Canvas& c) {
    const Vec2 m = c.Centre();
    const float h = Half(c);
    c.Paint([&](Vec2 p) {
        const Vec2 q = (p - m) * (1.f / h);
        const float r = Length(q);
        const float theta = std::atan2(q.y, q.x);
        // A jagged outline from two sine waves, between 0.60 and 0.96 of the half side. The whole
        // factors 9 and 23 let it close without a step.
        const float edge = 0.78f + 0.12f * std::sin(theta * 9.f) + 0.06f * std::sin(theta * 23.f + 1.f);
        const float body = Smoothstep(edge, edge - 0.12f, r);
        // Two overlapping ramps colour the fire outwards: pale yellow to orange between 0.1 and
        // 0.5, then to dark red between 0.45 and 0.8.
        Rgbaf col = Mix(Rgbaf::Bytes(255, 250, 200), Rgbaf::Bytes(255, 140, 20), Smoothstep(0.1f, 0.5f, r));
        col = Mix(col, Rgbaf::Bytes(213, 60, 0), Smoothstep(0.45f, 0.8f, r));
        // Full strength up to r = 0.2, easing to 75% from 0.6 outwards, within the body mask.
        col.a = body * (0.75f + 0.25f * Smoothstep(0.6f, 0.2f, r));
        return col;
    });
    for (int i = 0; i < 8; ++i) {
        const float a = i * kPi / 4.f + 0.2f;
        const Vec2 at = m + Vec2{std::cos(a), std::sin(a)} * (0.86f * h);
        c.FillSolid([&](Vec2 p) { return sdf::Circle(p, at, 0.06f * h); }, Rgbaf::Bytes(255, 200, 60, 220),
                    3.f);
    }
}

void EffectArt::Lightning(Canvas& c) {
    const float w = c.width() * 0.5f;
    const int n = 10;
    std::vector<Vec2> pts;
    for (int i = 0; i <= n; ++i) {
        const float y = c.height() * i / static_cast<float>(n);
        // Both end points stay on the centre line, so bolts placed end to end would join. The
        // inner points move sideways by at most 0.55 of the half width.
        const float x = w + (i == 0 || i == n ? 0.f : (Hash(i + 70) - 0.5f) * w * 1.1f);
        pts.push_back({x, y});
    }
    // Distance to the nearest segment of the zigzag, so the joints merge into one shape. The same
    // path serves all three widths, from the wide glow to the thin white core.
    auto bolt = [&](Vec2 p, float width) {
        float d = 1e9f;
        for (size_t i = 0; i + 1 < pts.size(); ++i)
            d = std::fmin(d, sdf::Capsule(p, pts[i], pts[i + 1], width));
        return d;
    };
    c.FillSolid([&](Vec2 p) { return bolt(p, w * 0.25f); }, Rgbaf::Bytes(255, 240, 120, 120), w * 0.5f);
    c.FillSolid([&](Vec2 p) { return bolt(p, w * 0.14f); }, Palette::kTools[1]);
    c.FillSolid([&](Vec2 p) { return bolt(p, w * 0.06f); }, Rgbaf::White());
}

void EffectArt::RainbowRing(Canvas& c) {
    const Vec2 m = c.Centre();
    const float h = Half(c);
    for (int i = 0; i < 6; ++i) {
        // Radii shrink from 0.86 for colour 0 to 0.51 for colour 5, which puts the first colour
        // outermost.
        const float r = (0.86f - i * 0.07f) * h;
        c.FillSolid([&](Vec2 p) { return sdf::Ring(p, m, r, 0.036f * h); }, WithAlpha(Palette::Kind(i), 0.9f),
                    1.5f);
    }
    c.FillSolid([&](Vec2 p) { return sdf::Circle(p, m, 0.35f * h); }, Rgbaf::White(0.6f), 0.3f * h);
}

void EffectArt::RocketFlame(Canvas& c) {
    const float w = c.width() * 0.5f;
    c.Paint([&](Vec2 p) {
        const float y = p.y / c.height();
        const float x = std::fabs(p.x - w) / w;
        // Half width of the flame: it opens quickly up to y = 1/6, where it is about 0.80, then
        // narrows evenly towards the tail. The added 0.05 keeps it above zero, as the two edges of
        // the Smoothstep below would otherwise coincide and divide by zero.
        const float width = 0.9f * (1.f - y) * std::sqrt(Clamp01(y * 6.f)) + 0.05f;
        const float body = Smoothstep(width, width * 0.6f, x);
        Rgbaf col = Mix(Rgbaf::Bytes(255, 255, 220), Rgbaf::Bytes(255, 170, 40),
                        Smoothstep(0.05f, 0.4f, y + x * 0.3f));
        col = Mix(col, Rgbaf::Bytes(213, 60, 0), Smoothstep(0.4f, 0.9f, y));
        col.a = body * Smoothstep(1.f, 0.6f, y);
        return col;
    });
}

void EffectArt::Splash(Canvas& c, bool ice) {
    const Vec2 m = c.Centre();
    const float h = Half(c);
    for (int i = 0; i < 8; ++i) {
        // The eight pieces are 45 degrees (0.79 radian) apart with up to 0.5 of shift. Angle,
        // distance and size are shared by both variants, so ice and water scatter alike.
        const float a = i * kPi / 4.f + 0.5f * Hash(i + 90);
        const Vec2 at = m + Vec2{std::cos(a), std::sin(a)} * ((0.55f + 0.3f * Hash(i + 99)) * h);
        const float s = (0.08f + 0.06f * Hash(i + 120)) * h;
        if (ice) {
            // A four-cornered shard, longer on one side (1.6) than the other (1.2), turned by the
            // piece's own angle.
            const std::vector<Vec2> shard = {at + Rotate({0.f, -1.6f * s}, a),
                                             at + Rotate({0.7f * s, 0.f}, a), at + Rotate({0.f, 1.2f * s}, a),
                                             at + Rotate({-0.7f * s, 0.f}, a)};
            c.FillSolid([&](Vec2 p) { return sdf::Polygon(p, shard); }, Rgbaf{0.85f, 0.95f, 1.f, 0.9f});
        } else {
            c.FillSolid([&](Vec2 p) { return sdf::Circle(p, at, s); }, Rgbaf{0.55f, 0.82f, 1.f, 0.85f});
            c.FillSolid(
                [&](Vec2 p) {
                    return sdf::Circle(p, at - Vec2{0.3f * s, 0.3f * s}, 0.3f * s);
                },
                Rgbaf::White(0.9f));
        }
    }
    c.FillSolid([&](Vec2 p) { return sdf::Ring(p, m, 0.5f * h, 0.03f * h); },
                ice ? Rgbaf::White(0.7f) : Rgbaf{0.7f, 0.9f, 1.f, 0.7f}, 2.f);
}

}  // namespace artgen
