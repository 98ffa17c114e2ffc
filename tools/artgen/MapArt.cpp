/*
 * Draws the pieces of the level map onto canvases handed in by the caller: a road section, the
 * level buttons, a marker pin and a pill-shaped box. RoadX is the one curve behind both the
 * painted road and the level stops, so a button placed at LevelAnchor sits on the road. Each
 * painter works from back to front, so the order of its fills matters. Sizes mostly scale with the
 * canvas, but rims and margins are fixed pixel counts.
 */
#include "tools/artgen/MapArt.h"

#include <cmath>
#include <vector>

#include "tools/artgen/IconArt.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/Sphere.h"

namespace artgen {

// Takes height as a share of the section, counted up from its bottom, and returns x as a share of
// the width. The sine repeats after exactly 1, so stacked sections join. It crosses the middle at
// 60 and 420 units and bends furthest at 240 (0.805) and 600 (0.195).
float MapArt::RoadX(float v) {
    // 720-unit sections with a level every 120 units starting 60 units up.
    return 0.5f + 0.305f * std::sin(2.f * kPi * (v - 60.f / 720.f));
}

// `i` must be 0 to 5, as nothing checks it. The heights are tied to RoadX's crossings and bends
// and must change with them. The result's y also counts upwards: stop 5 gives 736 / 720, about
// 1.02, just above this section.
Vec2 MapArt::LevelAnchor(int i) {
    // One stop on each bend and two on each crossing, 44 units either side of its middle: about
    // the same distance apart along the road, and no two stacked on a bend where they would
    // touch. The last one reaches into the next section.
    constexpr float kHeights[6] = {104.f, 240.f, 376.f, 464.f, 600.f, 736.f};
    const float v = kHeights[i] / 720.f;
    return {RoadX(v), v};
}

void MapArt::Road(Canvas& c) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    // Distance to the curve, sampled densely (the curve is gentle, so the nearest sample is close).
    auto dist = [&](Vec2 p) {
        float best = 1e9f;
        // Runs 8 steps past both ends, so the edge near a seam is measured against the road's
        // continuation and not against a rounded end.
        for (int i = -8; i <= 72 + 8; ++i) {
            const float v0 = i / 72.f, v1 = (i + 1) / 72.f;
            // Canvas y grows downwards, so the height is flipped here.
            const Vec2 a{RoadX(v0) * w, h - v0 * h}, b{RoadX(v1) * w, h - v1 * h};
            best = std::fmin(best, sdf::Capsule(p, a, b, 0.f));
        }
        return best;
    };
    const float half = 0.055f * w;
    // Painted first and 3 pixels wider, so only a soft brown rim stays visible beside the road.
    c.FillSolid([&](Vec2 p) { return dist(p) - half - 3.f; }, Rgbaf::Bytes(120, 80, 40, 110), 4.f);
    c.Fill([&](Vec2 p) { return dist(p) - half; },
           [&](Vec2 p) {
               const float t = Clamp01(dist(p) / half);
               // Squaring keeps the middle light: halfway to the edge only a quarter of the darker
               // tone is mixed in.
               return Mix(Rgbaf::Bytes(255, 238, 196), Rgbaf::Bytes(226, 190, 130), t * t);
           });
    // Dots along the middle, evenly spaced along the road; a whole number of gaps per section
    // keeps the pattern continuous where sections meet.
    constexpr int kSteps = 2000;
    std::vector<Vec2> line;
    // Road length in pixels up to the sample of the same index in `line`; equal steps in height
    // are not equal steps along the curve.
    std::vector<float> along{0.f};
    for (int i = 0; i <= kSteps; ++i) {
        const float v = static_cast<float>(i) / kSteps;
        line.push_back({RoadX(v) * w, h - v * h});
        if (i > 0) along.push_back(along.back() + Length(line[i] - line[i - 1]));
    }
    const int dots = 30;
    size_t j = 0;
    for (int k = 0; k < dots; ++k) {
        // The half step leaves half a gap at each end, which adds up to one full gap across a
        // seam.
        const float target = along.back() * (k + 0.5f) / dots;
        // Targets only grow, so `j` carries on from the previous dot.
        while (j + 1 < along.size() && along[j + 1] < target)
            ++j;
        const Vec2 at = line[j];
        c.FillSolid([&](Vec2 p) { return sdf::Circle(p, at, 0.012f * w); }, Rgbaf::White(0.85f));
    }
}

void MapArt::LevelButton(Canvas& c, LevelButtonState state) {
    const Vec2 m = c.Centre();
    const float r = std::fmin(c.width(), c.height()) * 0.5f - 6.f;
    Rgbaf base = Palette::kButtonBlue;
    switch (state) {
        case LevelButtonState::Locked:
            base = Rgbaf::Bytes(150, 146, 160);
            break;
        case LevelButtonState::Current:
            base = Palette::kButtonOrange;
            break;
        case LevelButtonState::Passed:
            base = Palette::kButtonBlue;
            break;
        case LevelButtonState::Hard:
            base = Rgbaf::Bytes(200, 40, 90);
            break;
    }
    if (state == LevelButtonState::Current)
        c.FillSolid([&](Vec2 p) { return sdf::Circle(p, m, r); }, Rgbaf::Bytes(255, 230, 120, 200), 6.f);
    // Drawn before the face, which then hides the horns' inner corners: they lie 0.75 r from the
    // centre, the face reaches 0.84 r.
    if (state == LevelButtonState::Hard) {
        // Horns mark a hard level.
        for (float side : {-1.f, 1.f}) {
            const std::vector<Vec2> horn = {m + Vec2{side * 0.45f * r, -0.6f * r},
                                            m + Vec2{side * 0.95f * r, -1.02f * r},
                                            m + Vec2{side * 0.8f * r, -0.35f * r}};
            c.FillSolid([&](Vec2 p) { return sdf::Round(sdf::Polygon(p, horn), 1.5f) - 2.f; },
                        Rgbaf::White());
            c.Fill([&](Vec2 p) { return sdf::Round(sdf::Polygon(p, horn), 1.5f); },
                   [&](Vec2 p) {
                       return Mix(Rgbaf::Bytes(255, 200, 60), Rgbaf::Bytes(150, 20, 40),
                                  Clamp01((p.y - m.y + r) / r));
                   });
        }
    }
    const float face = state == LevelButtonState::Current ? r * 0.9f : r * 0.84f;
    c.FillSolid([&](Vec2 p) { return sdf::Circle(p, m + Vec2{0.f, 5.f}, face); }, Rgbaf::Black(0.35f), 4.f);
    c.FillSolid([&](Vec2 p) { return sdf::Circle(p, m, face); }, Rgbaf::White());
    SphereLook look;
    look.gloss = 0.5f;
    look.specular = 0.3f;
    look.ambient = 0.8f;
    look.diffuse = 0.35f;
    // The ball is 5 pixels smaller than the white disc, leaving a white rim. A 120-pixel canvas
    // gives r = 54, a face of about 45 and a ball of about 40.
    Sphere::Draw(c, m, face - 5.f, base, look);
    if (state == LevelButtonState::Locked)
        IconArt::Padlock(c, m + Vec2{0.f, 0.02f * r}, 0.28f * r, Rgbaf::Bytes(200, 200, 210));
}

void MapArt::CurrentMarker(Canvas& c) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    // Placed by width alone, so the canvas must be taller than wide to leave room for the tip.
    const Vec2 head{w * 0.5f, w * 0.5f};
    const float r = w * 0.42f;
    auto pin = [&](Vec2 p) {
        // The upper corners lie about 0.9 r from the head's centre, inside the circle, so the
        // union shows no step. The tip stops 4 pixels short of the bottom to leave room for the
        // 3-pixel outline.
        const std::vector<Vec2> tip = {
            head + Vec2{-0.75f * r, 0.5f * r}, head + Vec2{0.75f * r, 0.5f * r}, {w * 0.5f, h - 4.f}};
        return sdf::Union(sdf::Circle(p, head, r), sdf::Round(sdf::Polygon(p, tip), 2.f));
    };
    c.FillSolid([&](Vec2 p) { return pin(p) - 3.f; }, Rgbaf::White());
    c.Fill(pin, [&](Vec2 p) {
        return Mix(Rgbaf::Bytes(255, 110, 80), Rgbaf::Bytes(200, 30, 60), Clamp01(p.y / h));
    });
    IconArt::Star(c, head, r * 0.62f, true);
}

void MapArt::StarBox(Canvas& c) {
    const Vec2 centre = c.Centre();
    const Vec2 half{c.width() * 0.5f - 2.f, c.height() * 0.5f - 2.f};
    c.FillSolid([&](Vec2 p) { return sdf::Box(p, centre, half, half.y); }, Rgbaf::Bytes(40, 22, 70, 170));
    // Turns the filled shape into a line: the value is negative only for distances between -2 and
    // 0, a 2-pixel band just inside the edge.
    c.FillSolid([&](Vec2 p) { return std::fabs(sdf::Box(p, centre, half, half.y) + 1.f) - 1.f; },
                Rgbaf::White(0.4f));
}

}  // namespace artgen
