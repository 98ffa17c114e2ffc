/*
 * Builds each pictogram from distance functions that are negative inside a shape, then paints them
 * on the caller's canvas from back to front: outline or shadow first, body next, highlights last.
 * A later layer hides what lies under it, so the order of the fills is part of the picture.
 * Coordinates are canvas pixels with y growing downward, and shapes are laid out as multiples of
 * the given size around the centre. BoltPoints only returns a polygon, ready to be passed to
 * Outlined or another painter. Nothing is kept between calls.
 */
#include "tools/artgen/IconArt.h"

#include <cmath>

#include "tools/artgen/Palette.h"
#include "tools/artgen/Sphere.h"

namespace artgen {

void IconArt::Outlined(Canvas& c, const std::vector<Vec2>& pts, Rgbaf fill, Rgbaf outline, float line) {
    c.FillSolid([&](Vec2 p) { return sdf::Polygon(p - Vec2{0.f, line * 0.4f}, pts) - line; }, outline, 1.5f);
    c.FillSolid([&](Vec2 p) { return sdf::Polygon(p, pts); }, fill);
}

// The shackle is painted before the body, whose box then hides the lower ends of the legs, so they
// can simply run down to the body's centre line. The body sits 0.25 s below the given centre to
// leave room for the arch.
void IconArt::Padlock(Canvas& c, Vec2 centre, float s, Rgbaf body) {
    const Vec2 bodyC = centre + Vec2{0.f, 0.25f * s};
    const Vec2 half{1.0f * s, 0.78f * s};
    // Shackle: an arch above the body.
    const Vec2 archC = centre + Vec2{0.f, -0.45f * s};
    auto shackle = [&](Vec2 p) {
        const float arch = sdf::Ring(p, archC, 0.62f * s, 0.16f * s);
        const float below = p.y - archC.y;
        const float legs = sdf::Union(
            sdf::Capsule(p, archC + Vec2{-0.62f * s, 0.f}, bodyC + Vec2{-0.62f * s, 0.f}, 0.16f * s),
            sdf::Capsule(p, archC + Vec2{0.62f * s, 0.f}, bodyC + Vec2{0.62f * s, 0.f}, 0.16f * s));
        // Union keeps the smaller distance. Below the arch centre the ring is swapped for a huge
        // distance, so the lower half of the circle vanishes and only the straight legs continue
        // it.
        return sdf::Union(below > 0.f ? 1e9f : arch, legs);
    };
    // The dark rim grows the shape by a fixed 1.5 pixels, so unlike the rest it does not scale
    // with s.
    c.FillSolid([&](Vec2 p) { return shackle(p) - 1.5f; }, Rgbaf::Bytes(40, 40, 50, 200));
    c.Fill(shackle, [&](Vec2 p) {
        // Runs from 0 at 0.8 s left of the arch centre to 1 at 0.8 s right of it, which shades the
        // metal from light to dark sideways.
        const float t = Clamp01((p.x - archC.x + 0.8f * s) / (1.6f * s));
        return Mix(Rgbaf::Bytes(235, 238, 245), Rgbaf::Bytes(120, 126, 140), t);
    });
    c.FillSolid(
        [&](Vec2 p) {
            return sdf::Box(p, bodyC + Vec2{0.f, 0.06f * s}, half, 0.25f * s) - 1.5f;
        },
        Rgbaf::Bytes(60, 36, 10, 210));
    c.Fill([&](Vec2 p) { return sdf::Box(p, bodyC, half, 0.25f * s); },
           [&](Vec2 p) {
               // 0 at the top edge of the body and 1 at the bottom edge, so the body goes from a
               // lighter tint to a darker shade of the caller's colour.
               const float t = Clamp01((p.y - bodyC.y + half.y) / (2.f * half.y));
               return Mix(Tint(body, 0.45f), Scale(body, 0.7f), t);
           });
    c.FillSolid(
        [&](Vec2 p) {
            return sdf::Box(p, bodyC + Vec2{0.f, -0.45f * s}, {0.8f * s, 0.12f * s}, 0.1f * s);
        },
        Rgbaf::White(0.45f));
    // Keyhole.
    auto hole = [&](Vec2 p) {
        // A round hole with a slot below it; the slot starts inside the circle, so the two join
        // without a gap.
        return sdf::Union(
            sdf::Circle(p, bodyC + Vec2{0.f, -0.08f * s}, 0.2f * s),
            sdf::Capsule(p, bodyC + Vec2{0.f, -0.05f * s}, bodyC + Vec2{0.f, 0.38f * s}, 0.09f * s));
    };
    c.FillSolid(hole, Rgbaf::Bytes(70, 40, 10));
}

// Both looks share one star function, and each layer grows, shrinks or moves it by changing the
// distance or the sample point. The corner points are worked out once, outside the function that
// is evaluated for the samples.
void IconArt::Star(Canvas& c, Vec2 centre, float radius, bool lit) {
    const auto pts = sdf::StarPoints(centre + Vec2{0.f, 0.05f * radius}, 5, radius, 0.48f * radius);
    auto star = [&](Vec2 p) { return sdf::Round(sdf::Polygon(p, pts), 0.08f * radius) + 0.08f * radius; };
    // The empty socket needs only a pale rim and a violet face. It returns early so that none of
    // the gold layers are painted over it.
    if (!lit) {
        c.FillSolid([&](Vec2 p) { return star(p) - 0.05f * radius; }, Rgbaf::Bytes(255, 255, 255, 150));
        c.Fill(star, [&](Vec2 p) {
            const float t = Clamp01((p.y - centre.y + radius) / (2.f * radius));
            return Mix(Rgbaf::Bytes(70, 52, 110, 230), Rgbaf::Bytes(110, 90, 150, 230), t);
        });
        return;
    }
    // The brown edge is grown by 0.07 radius and moved down by 0.04, so it shows more below than
    // above: for radius 100 about 3 pixels at a flat top edge and 11 at a flat bottom edge.
    c.FillSolid(
        [&](Vec2 p) {
            return star(p - Vec2{0.f, 0.04f * radius}) - 0.07f * radius;
        },
        Rgbaf::Bytes(150, 70, 0));
    c.Fill(star, [&](Vec2 p) {
        const float t = Clamp01((p.y - centre.y + radius) / (2.f * radius));
        return Mix(Rgbaf::Bytes(255, 240, 120), Rgbaf::Bytes(255, 160, 20), t);
    });
    // Inner bevel: the star shrunk, a little lighter at the top.
    c.Fill([&](Vec2 p) { return star(p) + 0.16f * radius; },
           [&](Vec2 p) {
               // The lower colour has alpha 0, so the bevel fades out towards the foot of the star
               // instead of ending in a visible edge.
               const float t = Clamp01((p.y - centre.y + radius) / (2.f * radius));
               return Mix(Rgbaf::Bytes(255, 250, 190, 200), Rgbaf::Bytes(255, 190, 40, 0), t);
           },
           radius * 0.05f);
    c.FillSolid(
        [&](Vec2 p) {
            // The highlight's centre is subtracted before rotating, so the ellipse is tested
            // around the origin and tilts about its own middle, not about the canvas corner.
            return sdf::Ellipse(Rotate(p - (centre + Vec2{-0.22f, -0.28f} * radius), 0.6f), {0.f, 0.f},
                                {0.16f * radius, 0.07f * radius});
        },
        Rgbaf::White(0.8f), radius * 0.04f);
}

// The dark disc below the face reaches 1.06 radius under the centre while the face stops at 0.97,
// which leaves a crescent as the coin's thickness. Callers need room for that extra 0.06 radius at
// the bottom.
void IconArt::Coin(Canvas& c, Vec2 centre, float radius) {
    c.FillSolid(
        [&](Vec2 p) {
            return sdf::Circle(p, centre + Vec2{0.f, 0.06f * radius}, radius);
        },
        Rgbaf::Bytes(170, 90, 0));
    c.Fill([&](Vec2 p) { return sdf::Circle(p, centre, radius * 0.97f); },
           [&](Vec2 p) {
               const float t = Clamp01((p.y - centre.y + radius) / (2.f * radius));
               return Mix(Rgbaf::Bytes(255, 232, 110), Rgbaf::Bytes(240, 150, 10), t);
           });
    c.FillSolid([&](Vec2 p) { return sdf::Ring(p, centre, radius * 0.74f, radius * 0.05f); },
                Rgbaf::Bytes(200, 110, 0, 200));
    // This gradient is darker at the top and lighter at the bottom, the reverse of the outer face,
    // so the middle looks pressed in.
    c.Fill([&](Vec2 p) { return sdf::Circle(p, centre, radius * 0.68f); },
           [&](Vec2 p) {
               const float t = Clamp01((p.y - centre.y + radius) / (2.f * radius));
               return Mix(Rgbaf::Bytes(255, 214, 60), Rgbaf::Bytes(255, 240, 140), t);
           });
    const auto star = sdf::StarPoints(centre + Vec2{0.f, 0.03f * radius}, 5, 0.45f * radius, 0.2f * radius);
    c.FillSolid(
        [&](Vec2 p) {
            // Subtracting the offset from the sample point moves the shape the other way, that is
            // down, so the same point list serves for both the star and its shadow.
            return sdf::Polygon(p - Vec2{0.f, 0.04f * radius}, star);
        },
        Rgbaf::Bytes(200, 110, 0));
    c.FillSolid([&](Vec2 p) { return sdf::Polygon(p, star); }, Rgbaf::Bytes(255, 250, 200));
    Sphere::DrawGloss(c, centre, radius, 0.45f);
}

// The outline is a circle whose radius changes with the angle. The shadow samples the same
// function at a shifted point, so it has the same teeth and the same hole.
void IconArt::Gear(Canvas& c, Vec2 centre, float radius, Rgbaf colour) {
    auto gear = [&](Vec2 p) {
        const Vec2 q = p - centre;
        const float a = std::atan2(q.y, q.x);
        // cos(8a) peaks eight times in a full turn, one peak for each tooth. Smoothstep flattens
        // everything beyond ±0.2, giving level tooth tops and gaps with short slopes between them.
        const float teeth = Smoothstep(-0.2f, 0.2f, std::cos(8.f * a));
        // The radius swings between 0.78 and 1.0 of the full one: for radius 50, gaps at 39 and
        // tooth tops at 50.
        const float r = radius * (0.78f + 0.22f * teeth);
        return sdf::Subtract(Length(q) - r, sdf::Circle(p, centre, radius * 0.34f));
    };
    c.FillSolid([&](Vec2 p) { return gear(p - Vec2{0.f, radius * 0.08f}); }, Rgbaf::Black(0.25f), 2.f);
    c.FillSolid(gear, colour);
}

// The arms end at s on both axes and their round caps add 0.28 s, so the mark reaches 1.28 s from
// the centre: 64 pixels for s = 50. The shadow goes another 0.12 s down.
void IconArt::Cross(Canvas& c, Vec2 centre, float s, Rgbaf colour) {
    auto cross = [&](Vec2 p) {
        return sdf::Union(sdf::Capsule(p, centre + Vec2{-s, -s}, centre + Vec2{s, s}, 0.28f * s),
                          sdf::Capsule(p, centre + Vec2{-s, s}, centre + Vec2{s, -s}, 0.28f * s));
    };
    c.FillSolid([&](Vec2 p) { return cross(p - Vec2{0.f, 0.12f * s}); }, Rgbaf::Black(0.25f), 2.f);
    c.FillSolid(cross, colour);
}

// Same construction as Cross with upright arms; the caps bring the reach to 1.3 s, and the shadow
// adds 0.12 s below.
void IconArt::Plus(Canvas& c, Vec2 centre, float s, Rgbaf colour) {
    auto plus = [&](Vec2 p) {
        return sdf::Union(sdf::Capsule(p, centre + Vec2{-s, 0.f}, centre + Vec2{s, 0.f}, 0.3f * s),
                          sdf::Capsule(p, centre + Vec2{0.f, -s}, centre + Vec2{0.f, s}, 0.3f * s));
    };
    c.FillSolid([&](Vec2 p) { return plus(p - Vec2{0.f, 0.12f * s}); }, Rgbaf::Black(0.25f), 2.f);
    c.FillSolid(plus, colour);
}

void IconArt::Speaker(Canvas& c, Vec2 centre, float s, Rgbaf colour) {
    // The points run round the outline in order: the narrow block at the left, then the flare that
    // opens to the right.
    const std::vector<Vec2> cone = {centre + Vec2{-0.9f, -0.3f} * s, centre + Vec2{-0.45f, -0.3f} * s,
                                    centre + Vec2{0.05f, -0.8f} * s, centre + Vec2{0.05f, 0.8f} * s,
                                    centre + Vec2{-0.45f, 0.3f} * s, centre + Vec2{-0.9f, 0.3f} * s};
    c.FillSolid([&](Vec2 p) { return sdf::Round(sdf::Polygon(p, cone), 0.06f * s); }, colour);
    // Two sound waves, an inner and an outer ring around the mouth of the cone.
    for (float r : {0.45f, 0.8f}) {
        c.FillSolid(
            [&](Vec2 p) {
                const Vec2 q = p - (centre + Vec2{0.05f * s, 0.f});
                const float arc = sdf::Ring(p, centre + Vec2{0.05f * s, 0.f}, r * s, 0.09f * s);
                // The second term is negative only where |y| < 0.8x, a wedge of about 39 degrees
                // to either side of the x axis. The point (10, 5) gives 5 - 8 = -3 and is kept,
                // (10, 9) gives 1 and is cut, and anything to the left is cut too.
                return sdf::Intersect(arc, std::fabs(q.y) - 0.8f * q.x);
            },
            colour);
    }
}

void IconArt::Note(Canvas& c, Vec2 centre, float s, Rgbaf colour) {
    // Heads, stems and beam are joined into one distance and filled once, so a translucent colour
    // is not laid down twice where the parts overlap.
    auto note = [&](Vec2 p) {
        const float heads = sdf::Union(
            sdf::Ellipse(Rotate(p - (centre + Vec2{-0.5f, 0.55f} * s), -0.4f), {}, {0.3f * s, 0.22f * s}),
            sdf::Ellipse(Rotate(p - (centre + Vec2{0.55f, 0.4f} * s), -0.4f), {}, {0.3f * s, 0.22f * s}));
        const float stems =
            sdf::Union(sdf::Box(p, centre + Vec2{-0.24f, -0.05f} * s, {0.07f * s, 0.6f * s}, 0.f),
                       sdf::Box(p, centre + Vec2{0.81f, -0.2f} * s, {0.07f * s, 0.6f * s}, 0.f));
        // The beam's ends match the outer sides of the stems: -0.24 - 0.07 = -0.31 and 0.81 + 0.07
        // = 0.88. Move a stem and the beam has to move with it.
        const std::vector<Vec2> beam = {centre + Vec2{-0.31f, -0.62f} * s, centre + Vec2{0.88f, -0.82f} * s,
                                        centre + Vec2{0.88f, -0.55f} * s, centre + Vec2{-0.31f, -0.35f} * s};
        return sdf::Union(sdf::Union(heads, stems), sdf::Polygon(p, beam));
    };
    c.FillSolid(note, colour);
}

void IconArt::Vibrate(Canvas& c, Vec2 centre, float s, Rgbaf colour) {
    c.FillSolid(
        [&](Vec2 p) {
            // Cutting the smaller box out of the larger leaves only a frame, so the screen area
            // stays unpainted and the background shows through.
            return sdf::Subtract(sdf::Box(p, centre, {0.42f * s, 0.75f * s}, 0.14f * s),
                                 sdf::Box(p, centre, {0.28f * s, 0.52f * s}, 0.04f * s));
        },
        colour);
    for (float side : {-1.f, 1.f})
        for (float k : {0.65f, 0.9f})
            c.FillSolid(
                [&](Vec2 p) {
                    // Each wave is two strokes that meet at m, whose middle is pushed 0.1 s
                    // outward to form a shallow bend. Multiplying x by side mirrors the pair, and
                    // the outer one reaches 0.9 + 0.1 + 0.06 = 1.06 s from the centre.
                    const Vec2 a = centre + Vec2{side * k * s, -0.35f * s};
                    const Vec2 m = centre + Vec2{side * (k + 0.1f) * s, 0.f};
                    const Vec2 b = centre + Vec2{side * k * s, 0.35f * s};
                    return sdf::Union(sdf::Capsule(p, a, m, 0.06f * s), sdf::Capsule(p, m, b, 0.06f * s));
                },
                colour);
}

void IconArt::Hand(Canvas& c, Vec2 centre, float s) {
    // A pointing glove: index finger up, palm below.
    auto hand = [&](Vec2 p) {
        // d collects the union of palm, index finger, folded fingers and thumb, so the outline
        // drawn later follows the whole hand and not its parts. The fingertip ends at 0.97 s above
        // and 0.2 s left of the centre, which matters when placing the hand on a target.
        float d = sdf::Box(p, centre + Vec2{0.05f, 0.45f} * s, {0.5f * s, 0.45f * s}, 0.25f * s);
        d = sdf::Union(
            d, sdf::Capsule(p, centre + Vec2{-0.2f, -0.8f} * s, centre + Vec2{-0.2f, 0.2f} * s, 0.17f * s));
        for (int i = 0; i < 3; ++i) {
            // The folded fingers sit at 0.08, 0.28 and 0.48 s. They are 0.26 s wide but only 0.2 s
            // apart, so they overlap and leave no gaps.
            const float x = 0.08f + 0.2f * i;
            d = sdf::Union(
                d, sdf::Capsule(p, centre + Vec2{x, 0.05f} * s, centre + Vec2{x, 0.3f} * s, 0.13f * s));
        }
        d = sdf::Union(
            d, sdf::Capsule(p, centre + Vec2{-0.5f, 0.25f} * s, centre + Vec2{-0.3f, 0.55f} * s, 0.13f * s));
        return d;
    };
    c.FillSolid([&](Vec2 p) { return hand(p) - 0.08f * s; }, Rgbaf::Bytes(60, 40, 90));
    c.Fill(hand, [&](Vec2 p) {
        const float t = Clamp01((p.x - centre.x + 0.6f * s) / (1.2f * s));
        return Mix(Rgbaf::White(), Rgbaf::Bytes(220, 214, 235), t);
    });
    // The cuff comes last because it has to cover the lower edge of the palm.
    c.FillSolid(
        [&](Vec2 p) {
            return sdf::Box(p, centre + Vec2{0.05f, 0.95f} * s, {0.52f * s, 0.1f * s}, 0.05f * s);
        },
        Rgbaf::Bytes(46, 150, 232));
}

void IconArt::Arrow(Canvas& c, Vec2 centre, float s, Rgbaf colour) {
    // Points down: the guide arrow hangs above what it shows.
    const std::vector<Vec2> pts = {centre + Vec2{-0.35f, -0.95f} * s, centre + Vec2{0.35f, -0.95f} * s,
                                   centre + Vec2{0.35f, 0.f} * s,     centre + Vec2{0.8f, 0.f} * s,
                                   centre + Vec2{0.f, 0.95f} * s,     centre + Vec2{-0.8f, 0.f} * s,
                                   centre + Vec2{-0.35f, 0.f} * s};
    // The white border is the arrow grown by 0.12 s and has to be painted before the coloured
    // arrow.
    c.FillSolid([&](Vec2 p) { return sdf::Round(sdf::Polygon(p, pts), 0.06f * s) - 0.12f * s; },
                Rgbaf::White());
    c.Fill(
        [&](Vec2 p) { return sdf::Round(sdf::Polygon(p, pts), 0.06f * s); },
        [&](Vec2 p) { return Mix(Tint(colour, 0.3f), colour, Clamp01((p.y - centre.y + s) / (2.f * s))); });
}

void IconArt::Swap(Canvas& c, Vec2 centre, float s, Rgbaf colour) {
    for (int k = 0; k < 2; ++k) {
        // The second pass repeats the first turned by half a circle, so the icon looks the same
        // upside down.
        const float turn = k * kPi;
        c.FillSolid(
            [&](Vec2 p) {
                // Turning the sample point by -turn is the same as turning the shape by +turn,
                // which keeps the arc in step with the arrowhead points below.
                const Vec2 q = Rotate(p - centre, -turn);
                const float arc = sdf::Ring(q, {}, 0.7f * s, 0.11f * s);
                return sdf::Intersect(arc, -q.y - 0.15f * s);
            },
            colour);
        // This is the anchor of the arrowhead; its point lies 0.35 s further on. For the first
        // pass the point ends at (0.7 s, 0.65 s) from the centre, for the second at the opposite
        // place.
        const Vec2 tip = centre + Rotate({0.7f * s, 0.3f * s}, turn);
        const std::vector<Vec2> head = {tip + Rotate({-0.3f * s, -0.05f * s}, turn),
                                        tip + Rotate({0.3f * s, -0.05f * s}, turn),
                                        tip + Rotate({0.f, 0.35f * s}, turn)};
        c.FillSolid([&](Vec2 p) { return sdf::Polygon(p, head); }, colour);
    }
}

void IconArt::Play(Canvas& c, Vec2 centre, float s, Rgbaf colour) {
    // Most of the triangle's area lies near its flat side, so the tip reaches 0.85 s to the right
    // against 0.6 s to the left to look centred.
    const std::vector<Vec2> pts = {centre + Vec2{-0.6f, -0.8f} * s, centre + Vec2{0.85f, 0.f} * s,
                                   centre + Vec2{-0.6f, 0.8f} * s};
    c.FillSolid([&](Vec2 p) { return sdf::Round(sdf::Polygon(p, pts), 0.12f * s); }, colour);
}

// The seven points follow the outline in order, as a polygon needs, and already include the
// centre, so callers must not add it again.
std::vector<Vec2> IconArt::BoltPoints(Vec2 centre, float s) {
    return {centre + Vec2{0.15f, -1.f} * s, centre + Vec2{0.55f, -1.f} * s, centre + Vec2{0.2f, -0.2f} * s,
            centre + Vec2{0.6f, -0.2f} * s, centre + Vec2{-0.3f, 1.f} * s,  centre + Vec2{-0.05f, 0.1f} * s,
            centre + Vec2{-0.45f, 0.1f} * s};
}

}  // namespace artgen
