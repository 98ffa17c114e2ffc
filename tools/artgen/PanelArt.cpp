/*
 * Paints the plates of the interface, each stretched to the size of its canvas and built from back
 * to front: a dark base or shadow, a face with a vertical gradient, then rims and gloss. HalfSize
 * gives the box left after a margin, and VerticalT the gradient position that many of the faces
 * share. Margins, rims and some corner radii are fixed in pixels, so a plate drawn at another size
 * changes its proportions. Raised parts leave the dark base visible below the face, sunken ones
 * leave it visible above.
 */
#include "tools/artgen/PanelArt.h"

#include <cmath>

#include "tools/artgen/IconArt.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/Sphere.h"

namespace artgen {
namespace {

// The margin is taken off every side: 300 by 100 with margin 3 gives half sizes 147 and 47. Both
// canvas sides must be longer than twice the margin, or a half size turns negative.
Vec2 HalfSize(const Canvas& c, float margin) {
    return {c.width() * 0.5f - margin, c.height() * 0.5f - margin};
}

// Measured over the whole canvas and not over the shape, so an inset shape never reaches the ends
// of its gradient: one that starts at y = 20 on a canvas 200 high begins at 0.1.
float VerticalT(const Canvas& c, Vec2 p) {
    return Clamp01(p.y / static_cast<float>(c.height()));
}

}  // namespace

// The face is shorter than the base by depth and raised by half of it, so their top edges meet and
// a dark strip of height depth stays visible at the foot. For h = 100 the base spans 3 to 97 and
// the face 3 to 88.
void PanelArt::Button(Canvas& c, Rgbaf colour) {
    const float h = static_cast<float>(c.height());
    const float m = 3.f, depth = 0.09f * h;
    const Vec2 centre = c.Centre();
    const Vec2 half = HalfSize(c, m);
    // Keeps the corner radius within the half height; half.y is the smaller value only on canvases
    // less than 37.5 pixels high.
    const float r = std::fmin(half.y, 0.42f * h);
    const Vec2 faceHalf{half.x, half.y - depth * 0.5f};
    const Vec2 faceC = centre - Vec2{0.f, depth * 0.5f};
    c.FillSolid([&](Vec2 p) { return sdf::Box(p, centre, half, r); }, Scale(colour, 0.55f));
    c.Fill([&](Vec2 p) { return sdf::Box(p, faceC, faceHalf, r); },
           [&](Vec2 p) { return Mix(Tint(colour, 0.3f), Tint(colour, -0.08f), VerticalT(c, p)); });
    // Gloss across the upper half.
    c.Fill(
        [&](Vec2 p) {
            // The gloss is a pill that ends just above the middle of the face. Its opacity would
            // reach zero at 1 / 1.6 = 0.625 of the canvas height, which is below its lower end, so
            // the value stays positive within it.
            return sdf::Box(p, faceC - Vec2{0.f, faceHalf.y * 0.45f},
                            {faceHalf.x - r * 0.45f, faceHalf.y * 0.38f}, faceHalf.y * 0.38f);
        },
        [&](Vec2 p) { return Rgbaf::White(0.45f * (1.f - VerticalT(c, p) * 1.6f)); }, 2.f);
    // fabs(d + 1) - 1 is negative only for d between -2 and 0, which turns the box into a 2-pixel
    // line just inside its edge. Other painters here use the same form: the added number sets how
    // deep the line lies, the subtracted one half its width.
    c.FillSolid([&](Vec2 p) { return std::fabs(sdf::Box(p, centre, half, r) + 1.f) - 1.f; },
                Rgbaf::White(0.55f));
}

void PanelArt::RoundButton(Canvas& c, Rgbaf colour) {
    const Vec2 m = c.Centre();
    const float r = std::fmin(c.width(), c.height()) * 0.5f - 3.f;
    // Base and face are equal circles moved down and up by half of depth, and together they fill
    // exactly r above and below the centre. For r = 100 both have radius 95, and 10 pixels of the
    // base show at the foot.
    const float depth = 0.1f * r;
    c.FillSolid(
        [&](Vec2 p) {
            return sdf::Circle(p, m + Vec2{0.f, depth * 0.5f}, r - depth * 0.5f);
        },
        Scale(colour, 0.5f));
    c.Fill(
        [&](Vec2 p) {
            return sdf::Circle(p, m - Vec2{0.f, depth * 0.5f}, r - depth * 0.5f);
        },
        [&](Vec2 p) { return Mix(Tint(colour, 0.3f), Tint(colour, -0.1f), VerticalT(c, p)); });
    c.FillSolid(
        [&](Vec2 p) {
            // Pulled in by 1.5 so that the light rim lies on the face and does not spill over its
            // edge.
            return sdf::Ring(p, m - Vec2{0.f, depth * 0.5f}, r - depth * 0.5f - 1.5f, 1.5f);
        },
        Rgbaf::White(0.7f));
    Sphere::DrawGloss(c, m, r * 0.92f, 0.4f);
}

void PanelArt::Panel(Canvas& c) {
    const Vec2 centre = c.Centre();
    // The 6-pixel margin matches the shadow's shift, so the moved box ends exactly at the bottom
    // of the canvas.
    const Vec2 half = HalfSize(c, 6.f);
    // Corner and frame are in pixels and do not scale, so the panel has to be much larger than
    // both.
    const float r = 56.f, frame = 22.f;
    c.FillSolid(
        [&](Vec2 p) {
            return sdf::Box(p, centre + Vec2{0.f, 6.f}, half, r);
        },
        Rgbaf::Black(0.3f), 6.f);
    c.Fill([&](Vec2 p) { return sdf::Box(p, centre, half, r); },
           [&](Vec2 p) {
               return Mix(Tint(Palette::kPanelEdge, 0.2f), Scale(Palette::kPanelEdge, 0.75f),
                          VerticalT(c, p));
           });
    // A 3-pixel light line, from 0.5 to 3.5 pixels inside the edge.
    c.FillSolid([&](Vec2 p) { return std::fabs(sdf::Box(p, centre, half, r) + 2.f) - 1.5f; },
                Rgbaf::White(0.35f));
    const Vec2 inner{half.x - frame, half.y - frame};
    // Grown by 2 pixels and painted before the cream area, so a thin dark groove remains between
    // it and the frame.
    c.FillSolid([&](Vec2 p) { return sdf::Box(p, centre, inner, r - frame * 0.6f) - 2.f; },
                Scale(Palette::kPanelEdge, 0.55f));
    c.Fill([&](Vec2 p) { return sdf::Box(p, centre, inner, r - frame * 0.6f); },
           [&](Vec2 p) { return Mix(Palette::kPanel, Rgbaf::Bytes(250, 232, 205), VerticalT(c, p)); });
}

void PanelArt::Inset(Canvas& c) {
    const Vec2 centre = c.Centre();
    const Vec2 half = HalfSize(c, 2.f);
    // Low canvases get a smaller radius: at height 40 the half height is 18, and that is used
    // instead of 28.
    const float r = std::fmin(28.f, half.y);
    c.FillSolid([&](Vec2 p) { return sdf::Box(p, centre, half, r); }, Rgbaf::Bytes(226, 200, 170));
    c.Fill(
        [&](Vec2 p) {
            // Smaller by 3 on each side and moved down by 3, so the darker base shows 6 pixels at
            // the top and none at the bottom, which makes the area look sunken.
            return sdf::Box(p, centre + Vec2{0.f, 3.f}, {half.x - 3.f, half.y - 3.f}, r - 3.f);
        },
        [&](Vec2 p) {
            return Mix(Rgbaf::Bytes(240, 222, 196), Rgbaf::Bytes(252, 244, 230), VerticalT(c, p));
        });
}

void PanelArt::Ribbon(Canvas& c, Rgbaf colour) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float tail = 0.13f * w, inset = 0.07f * w;
    // The tails hang lower than the band: they run from 0.28 to 0.94 of the height, the band from
    // 0.06 to 0.72. The gap between the two lower edges is where the fold goes.
    const float bandTop = 0.06f * h, bandBottom = 0.72f * h, tailTop = 0.28f * h, tailBottom = 0.94f * h;
    for (float side : {-1.f, 1.f}) {
        // Both ends are described as if they were the left one; on the right, x becomes w - x. At
        // width 400, the tail's outer edge at 2 becomes 398.
        auto X = [&](float x) { return side < 0 ? x : w - x; };
        // The tail behind, with a notch at its outer end, and the fold that joins it to the band.
        const std::vector<Vec2> t = {{X(2.f), tailTop},
                                     {X(inset + tail), tailTop},
                                     {X(inset + tail), tailBottom},
                                     {X(2.f), tailBottom},
                                     {X(0.05f * w), (tailTop + tailBottom) * 0.5f}};
        c.FillSolid([&](Vec2 p) { return sdf::Polygon(p, t); }, Scale(colour, 0.7f));
        // The fold is a triangle hanging from the band's lower edge to the foot of the tail. It
        // has the darkest shade, as the part turned away behind the band.
        const std::vector<Vec2> f = {
            {X(inset), bandBottom}, {X(inset + tail), bandBottom}, {X(inset + tail), tailBottom}};
        c.FillSolid([&](Vec2 p) { return sdf::Polygon(p, f); }, Scale(colour, 0.42f));
    }
    auto band = [&](Vec2 p) {
        return sdf::Box(p, {w * 0.5f, (bandTop + bandBottom) * 0.5f},
                        {w * 0.5f - inset, (bandBottom - bandTop) * 0.5f}, 8.f);
    };
    // Painted after both tails because it has to hide their inner ends, which run under it from
    // 0.07 to 0.2 of the width.
    c.Fill(band, [&](Vec2 p) {
        const float t = Clamp01((p.y - bandTop) / (bandBottom - bandTop));
        return Mix(Tint(colour, 0.3f), Scale(colour, 0.85f), t);
    });
    // A 3-pixel line centred 7 pixels inside the band, like a stitched edge.
    c.FillSolid([&](Vec2 p) { return std::fabs(band(p) + 7.f) - 1.5f; }, Rgbaf::White(0.55f));
}

void PanelArt::ProgressBack(Canvas& c) {
    const Vec2 centre = c.Centre();
    const Vec2 half = HalfSize(c, 1.f);
    c.FillSolid([&](Vec2 p) { return sdf::Box(p, centre, half, half.y); }, Rgbaf::Bytes(40, 22, 70, 230));
    c.FillSolid(
        [&](Vec2 p) {
            // The inner trough is 4 pixels lower in half height and moved down by 2, so the base
            // shows 6 pixels above it and 2 below, giving the track depth.
            return sdf::Box(p, centre + Vec2{0.f, 2.f}, {half.x - 3.f, half.y - 4.f}, half.y - 4.f);
        },
        Rgbaf::Bytes(24, 12, 44, 230));
    c.FillSolid([&](Vec2 p) { return std::fabs(sdf::Box(p, centre, half, half.y) + 1.f) - 1.f; },
                Rgbaf::White(0.3f));
}

void PanelArt::ProgressFill(Canvas& c, Rgbaf from, Rgbaf to) {
    // Fills the track's inner area so it can be laid over the back at the same rect.
    const Vec2 centre = c.Centre();
    // The margin is 3 pixels more than in ProgressBack, so a ring of the track stays visible
    // around the fill.
    const Vec2 half = HalfSize(c, 4.f);
    c.Fill([&](Vec2 p) { return sdf::Box(p, centre, half, half.y); },
           [&](Vec2 p) {
               // The colour changes from left to right over the full width first, and the vertical
               // shading is then derived from that colour, so both gradients show at once.
               const Rgbaf along = Mix(from, to, Clamp01(p.x / c.width()));
               return Mix(Tint(along, 0.25f), Scale(along, 0.85f), VerticalT(c, p));
           });
    c.FillSolid(
        [&](Vec2 p) {
            // The highlight is shortened by 0.6 of the half height at both ends to stay clear of
            // the round caps.
            return sdf::Box(p, centre - Vec2{0.f, half.y * 0.4f}, {half.x - half.y * 0.6f, half.y * 0.22f},
                            half.y * 0.22f);
        },
        Rgbaf::White(0.5f), 1.5f);
}

void PanelArt::ProgressMark(Canvas& c) {
    const Vec2 m = c.Centre();
    c.FillSolid(
        [&](Vec2 p) {
            // The corner radius depends on the width and fits from 10 pixels upward, where it
            // equals the half width: both are 4.
            return sdf::Box(p, m, {c.width() * 0.5f - 1.f, c.height() * 0.5f - 1.f}, c.width() * 0.4f);
        },
        Rgbaf::White(0.85f));
}

void PanelArt::Toggle(Canvas& c, bool on) {
    const Vec2 centre = c.Centre();
    const Vec2 half = HalfSize(c, 3.f);
    const Rgbaf track = on ? Palette::kButtonGreen : Rgbaf::Bytes(170, 166, 180);
    c.FillSolid([&](Vec2 p) { return sdf::Box(p, centre, half, half.y); }, Scale(track, 0.6f));
    c.Fill(
        [&](Vec2 p) {
            return sdf::Box(p, centre + Vec2{0.f, 2.f}, {half.x - 3.f, half.y - 4.f}, half.y - 4.f);
        },
        [&](Vec2 p) { return Mix(Scale(track, 0.8f), Tint(track, 0.15f), VerticalT(c, p)); });
    // The knob is 5 pixels smaller than the round end of the track and shares its centre, so the
    // gap around it is even. At 120 by 60 its radius is 22, and its centre is at x = 90 when on
    // and 30 when off.
    const float kr = half.y - 5.f;
    const Vec2 knob{on ? c.width() - 3.f - half.y : 3.f + half.y, centre.y};
    c.FillSolid([&](Vec2 p) { return sdf::Circle(p, knob + Vec2{0.f, 3.f}, kr); }, Rgbaf::Black(0.25f), 3.f);
    c.Fill([&](Vec2 p) { return sdf::Circle(p, knob, kr); },
           [&](Vec2 p) {
               return Mix(Rgbaf::White(), Rgbaf::Bytes(215, 215, 225),
                          Clamp01((p.y - knob.y + kr) / (2 * kr)));
           });
    // A tick on the green track, a dash on the grey one.
    const Vec2 sign{on ? 3.f + half.y + 4.f : c.width() - 3.f - half.y - 4.f, centre.y};
    // The sign stands at the end the knob has left free and is sized from the track height.
    const float s = half.y * 0.4f;
    if (on) {
        c.FillSolid(
            [&](Vec2 p) {
                // The two strokes share the point (-0.3 s, 0.7 s), the low corner of the tick, so
                // they join cleanly.
                return sdf::Union(
                    sdf::Capsule(p, sign + Vec2{-s, 0.f}, sign + Vec2{-0.3f * s, 0.7f * s}, 0.2f * s),
                    sdf::Capsule(p, sign + Vec2{-0.3f * s, 0.7f * s}, sign + Vec2{s, -0.7f * s}, 0.2f * s));
            },
            Rgbaf::White());
    } else {
        // The off state gets a small open ring, slightly see-through.
        c.FillSolid([&](Vec2 p) { return sdf::Ring(p, sign, 0.65f * s, 0.18f * s); }, Rgbaf::White(0.9f));
    }
}

void PanelArt::GoldBadge(Canvas& c) {
    const Vec2 centre = c.Centre();
    const float h = static_cast<float>(c.height());
    // The plate takes 0.72 of the height and the coin 0.88, so the coin stands out above and below
    // it.
    const Vec2 half{c.width() * 0.5f - 3.f, h * 0.36f};
    const Vec2 bc = centre + Vec2{0.f, 0.f};
    c.FillSolid([&](Vec2 p) { return sdf::Box(p, bc, half, half.y); }, Rgbaf::Bytes(40, 22, 70, 220));
    c.FillSolid([&](Vec2 p) { return std::fabs(sdf::Box(p, bc, half, half.y) + 1.5f) - 1.5f; },
                Rgbaf::White(0.35f));
    // Placed half a height from the left, so the coin stays at that end however wide the badge is.
    // Its lower edge reaches about 0.97 of the height, just inside the canvas.
    IconArt::Coin(c, {h * 0.5f, centre.y}, h * 0.44f);
}

void PanelArt::ToolSlot(Canvas& c) {
    const Vec2 m = c.Centre();
    const float r = std::fmin(c.width(), c.height()) * 0.5f - 3.f;
    c.FillSolid([&](Vec2 p) { return sdf::Circle(p, m + Vec2{0.f, 4.f}, r); }, Rgbaf::Black(0.3f), 4.f);
    c.Fill(
        [&](Vec2 p) { return sdf::Circle(p, m, r); },
        [&](Vec2 p) { return Mix(Rgbaf::Bytes(120, 90, 190), Rgbaf::Bytes(70, 44, 130), VerticalT(c, p)); });
    // Dark at the top and lighter at the bottom, against the gradient of the outer disc, so the
    // middle reads as a hollow.
    c.Fill([&](Vec2 p) { return sdf::Circle(p, m, r * 0.84f); },
           [&](Vec2 p) { return Mix(Rgbaf::Bytes(40, 24, 80), Rgbaf::Bytes(80, 56, 140), VerticalT(c, p)); });
    c.FillSolid([&](Vec2 p) { return sdf::Ring(p, m, r - 1.5f, 1.5f); }, Rgbaf::White(0.45f));
}

void PanelArt::CountBadge(Canvas& c) {
    const Vec2 m = c.Centre();
    const float r = std::fmin(c.width(), c.height()) * 0.5f - 2.f;
    c.FillSolid([&](Vec2 p) { return sdf::Circle(p, m, r); }, Rgbaf::White());
    // 3 pixels smaller than the white disc, which remains as the rim.
    c.Fill([&](Vec2 p) { return sdf::Circle(p, m, r - 3.f); },
           [&](Vec2 p) {
               return Mix(Tint(Palette::kButtonRed, 0.2f), Scale(Palette::kButtonRed, 0.8f), VerticalT(c, p));
           });
}

void PanelArt::TopBar(Canvas& c) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    auto shape = [&](Vec2 p) {
        // The box reaches 40 pixels past both sides and 55 above the top, further than its corner
        // radius of 36. All rounded corners therefore fall outside the canvas, and only a straight
        // lower edge shows, 5 pixels above the bottom.
        return sdf::Box(p, {w * 0.5f, h * 0.5f - 30.f}, {w * 0.5f + 40.f, h * 0.5f + 25.f}, 36.f);
    };
    c.Fill(shape, [&](Vec2 p) {
        return Mix(Rgbaf::Bytes(70, 40, 130, 235), Rgbaf::Bytes(46, 24, 96, 235), VerticalT(c, p));
    });
    c.FillSolid([&](Vec2 p) { return std::fabs(shape(p) + 2.f) - 1.5f; }, Rgbaf::Bytes(190, 160, 255, 180));
}

void PanelArt::BottomBar(Canvas& c) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    auto shape = [&](Vec2 p) {
        // TopBar turned over: the box runs off the sides and the bottom, and its visible upper
        // edge lies 5 pixels below the top.
        return sdf::Box(p, {w * 0.5f, h * 0.5f + 30.f}, {w * 0.5f + 40.f, h * 0.5f + 25.f}, 36.f);
    };
    c.Fill(shape, [&](Vec2 p) {
        return Mix(Rgbaf::Bytes(46, 24, 96, 225), Rgbaf::Bytes(30, 14, 64, 240), VerticalT(c, p));
    });
    c.FillSolid([&](Vec2 p) { return std::fabs(shape(p) + 2.f) - 1.5f; }, Rgbaf::Bytes(190, 160, 255, 180));
}

void PanelArt::TipBox(Canvas& c) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float tail = 0.16f * h;
    auto shape = [&](Vec2 p) {
        const float box =
            sdf::Box(p, {w * 0.5f, (h - tail) * 0.5f}, {w * 0.5f - 4.f, (h - tail) * 0.5f - 4.f}, 30.f);
        // The tail's upper edge starts 2 pixels above the lower edge of the box, so the two
        // overlap and join. At height 200 the box ends at 164 and the tail runs from 162 to 197.
        const std::vector<Vec2> t = {
            {w * 0.5f - tail, h - tail - 6.f}, {w * 0.5f + tail, h - tail - 6.f}, {w * 0.5f, h - 3.f}};
        return sdf::Union(box, sdf::Polygon(p, t));
    };
    c.FillSolid(shape, Palette::kPanelEdge);
    // Adding 5 draws the shape in by that much, so the colour painted before it remains as a
    // border.
    c.Fill([&](Vec2 p) { return shape(p) + 5.f; },
           [&](Vec2 p) { return Mix(Rgbaf::White(), Rgbaf::Bytes(240, 234, 252), VerticalT(c, p)); });
}

void PanelArt::InputField(Canvas& c) {
    const Vec2 centre = c.Centre();
    const Vec2 half = HalfSize(c, 2.f);
    c.FillSolid([&](Vec2 p) { return sdf::Box(p, centre, half, 20.f); }, Rgbaf::Bytes(200, 186, 220));
    c.Fill(
        [&](Vec2 p) {
            // The radius shrinks by the same 3 pixels as the box, and the shift leaves 4.5 pixels
            // of the darker edge above and 1.5 below.
            return sdf::Box(p, centre + Vec2{0.f, 1.5f}, {half.x - 3.f, half.y - 3.f}, 17.f);
        },
        [&](Vec2 p) { return Mix(Rgbaf::Bytes(238, 234, 244), Rgbaf::White(), VerticalT(c, p)); });
}

void PanelArt::LauncherBase(Canvas& c) {
    const Vec2 m = c.Centre();
    const float r = std::fmin(c.width(), c.height()) * 0.5f - 4.f;
    c.FillSolid([&](Vec2 p) { return sdf::Circle(p, m, r); }, Rgbaf::Bytes(120, 80, 220, 120), r * 0.25f);
    // Slightly wider than the light ring painted over it, so a thin dark line shows on both its
    // sides. Inside the ring only the soft glow is painted.
    c.FillSolid([&](Vec2 p) { return sdf::Ring(p, m, r * 0.78f, r * 0.09f) - 1.f; },
                Rgbaf::Bytes(30, 14, 64));
    c.Fill([&](Vec2 p) { return sdf::Ring(p, m, r * 0.78f, r * 0.08f); },
           [&](Vec2 p) {
               return Mix(Rgbaf::Bytes(230, 220, 255), Rgbaf::Bytes(130, 100, 200), VerticalT(c, p));
           });
    for (int i = 0; i < 12; ++i) {
        // Twelve studs 30 degrees apart, on the same 0.78 r circle as the ring; change one and the
        // other has to follow.
        const float a = i * kPi / 6.f;
        const Vec2 at = m + Vec2{std::cos(a), std::sin(a)} * (r * 0.78f);
        c.FillSolid([&](Vec2 p) { return sdf::Circle(p, at, r * 0.03f); }, Palette::kGold);
    }
}

void PanelArt::TopFade(Canvas& c) {
    c.Paint([&](Vec2 p) {
        const float t = VerticalT(c, p);
        // Opacity falls from 0.85 at the top through 0.425 halfway to 0 at the bottom. Smoothstep
        // is flat at both ends, so the fade stops without a visible line.
        return Rgbaf{0.12f, 0.06f, 0.25f, 0.85f * (1.f - Smoothstep(0.f, 1.f, t))};
    });
}

}  // namespace artgen
