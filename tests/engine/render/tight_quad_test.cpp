/*
 * Checks that cutting a textured quad down to the visible part of its picture leaves the drawn
 * result the same. VisibleBox() finds the texels that show, and TrimQuad() takes that box and a
 * four-corner quad and writes a smaller one. The first test draws both quads over the same
 * backdrop and compares the two targets pixel by pixel. The second gives TrimQuad() input it must
 * refuse by returning false.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TightQuad.h"

using engine::Color;
using engine::PixelBuffer;
using engine::Rgba8;
using engine::Vector2;
using engine::Vertex;

namespace {

// A ball with a soft rim in a larger square, like the bubble pictures.
PixelBuffer Ball(int size, float radius) {
    PixelBuffer px(size, size, {0, 0, 0, 0});
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The centre lies above the middle: at size 64 it is (32, 28.8), so the empty margins
            // at top and bottom differ and a cut made upside down would show.
            const float d = std::hypot(x + 0.5f - size * 0.5f, y + 0.5f - size * 0.45f);
            // Alpha falls from 1 to 0 over one texel: with radius 24.5, a distance of 24 gives
            // 0.5, stored as 128.
            const float a = std::clamp(radius - d, 0.f, 1.f);
            // Colour changes with x and y, so shifted texture coordinates change the result. At
            // size 64 red ends at 40 + 63 * 3 = 229 and green at 200 - 63 * 2 = 74, both within a
            // byte.
            px.Set(x, y,
                   {static_cast<uint8_t>(40 + x * 3), static_cast<uint8_t>(200 - y * 2), 120,
                    static_cast<uint8_t>(std::lround(a * 255.f))});
        }
    return px;
}

// A quad as an image draws it: corners bottom-left, top-left, top-right, bottom-right.
std::vector<Vertex> Quad(Vector2 center, Vector2 half, float degrees, engine::Rect uv, Color color) {
    const float c = std::cos(degrees * 3.14159265f / 180.f), s = std::sin(degrees * 3.14159265f / 180.f);
    // Turns an offset about the centre, counterclockwise with y up. Texture rows run downwards, so
    // the bottom corners below get the larger v.
    auto at = [&](float x, float y) { return Vector2{center.x + x * c - y * s, center.y + x * s + y * c}; };
    return {{at(-half.x, -half.y), {uv.x, uv.y + uv.height}, color},
            {at(-half.x, half.y), {uv.x, uv.y}, color},
            {at(half.x, half.y), {uv.x + uv.width, uv.y}, color},
            {at(half.x, -half.y), {uv.x + uv.width, uv.y + uv.height}, color}};
}

// Starts the frame, so it must run before the quad under test. The stripe covers the left 700
// units with a blend of four colours, which gives soft rims different colours to mix with.
void Backdrop(engine::SoftwareRenderer& r) {
    r.BeginFrame({0.2f, 0.1f, 0.3f, 1.f});
    const std::vector<Vertex> stripe = {{{0, 0}, {}, {0.9f, 0.8f, 0.1f, 1.f}},
                                        {{0, 1920}, {}, {0.1f, 0.6f, 0.9f, 1.f}},
                                        {{700, 1920}, {}, {0.3f, 0.9f, 0.2f, 1.f}},
                                        {{700, 0}, {}, {0.8f, 0.2f, 0.4f, 1.f}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    r.DrawGeometry(nullptr, stripe, idx, std::nullopt);
}

// A cut-down quad draws the pixels of the whole one, at the window's scale and the design's,
// turned, shrunk, grown, moved by fractions of a pixel and from part of a texture.
TEST(TightQuadTest, ACutQuadDrawsWhatTheWholeQuadDraws) {
    const auto ball = engine::Texture::Make(Ball(64, 24.5f));
    const engine::TexelBox visible = engine::VisibleBox(ball->pixels());
    // The picture needs an empty margin, or there would be nothing to cut.
    EXPECT_GT(visible.x0, 0);
    EXPECT_LT(visible.x1, 64);
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    struct Case {
        std::string what;
        Vector2 center, half;
        float degrees;
        engine::Rect uv;
        Color color;
    };
    const std::vector<Case> cases = {
        {"as drawn", {300.f, 400.f}, {32.f, 32.f}, 0.f, {0, 0, 1, 1}, Color::White()},
        {"off the pixel grid", {301.37f, 402.61f}, {32.f, 32.f}, 0.f, {0, 0, 1, 1}, Color::White()},
        {"turned", {500.3f, 900.7f}, {40.f, 40.f}, 33.f, {0, 0, 1, 1}, Color::White()},
        {"shrunk and tinted",
         {640.5f, 1200.2f},
         {11.3f, 13.9f},
         -71.f,
         {0, 0, 1, 1},
         {1.f, 0.5f, 0.7f, 0.6f}},
        {"grown", {540.f, 960.f}, {310.f, 290.f}, 5.f, {0, 0, 1, 1}, Color::White()},
        {"part of a texture",
         {200.2f, 1500.9f},
         {30.f, 20.f},
         12.f,
         {0.f, 0.5f, 0.75f, 0.5f},
         Color::White()},
    };
    for (const auto& [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what + " at " + std::to_string(w));
            const std::vector<Vertex> quad = Quad(c.center, c.half, c.degrees, c.uv, c.color);
            Vertex cut[4];
            // The cut corners must come out in the order of the originals, because the same idx
            // draws both quads.
            ASSERT_TRUE(engine::TrimQuad(quad, visible, ball->width(), ball->height(), cut));
            engine::SoftwareRenderer whole(w, h), trimmed(w, h);
            Backdrop(whole);
            Backdrop(trimmed);
            whole.DrawGeometry(ball.get(), quad, idx, std::nullopt);
            trimmed.DrawGeometry(ball.get(), cut, idx, std::nullopt);
            long off = 0, apart = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const Rgba8 a = whole.pixels().At(x, y), b = trimmed.pixels().At(x, y);
                    // The largest difference among the three colours; alpha is left out. Then off
                    // counts pixels with any difference and apart those more than one level away.
                    const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                    off += d > 0 ? 1 : 0;
                    apart += d > 1 ? 1 : 0;
                }
            // Texture coordinates interpolated over the smaller quad may round a last bit apart:
            // one level, in a few pixels (a few in ten thousand on large quads).
            const float scale = static_cast<float>(w) / 1080.f;
            // The whole quad's area in target pixels, which sets the allowance: the grown case at
            // 1080 covers 4 * 310 * 290 = 359600 and may differ in 75 pixels, while a half size of
            // 32 at 540 covers 1024 and may differ in 4.
            const float covered = 4.f * c.half.x * c.half.y * scale * scale;
            EXPECT_EQ(apart, 0);
            EXPECT_LE(static_cast<float>(off), 4.f + covered / 5000.f);
        }
}

TEST(TightQuadTest, OnlyPlainQuadsAreCut) {
    const auto ball = engine::Texture::Make(Ball(64, 24.5f));
    const engine::TexelBox visible = engine::VisibleBox(ball->pixels());
    Vertex cut[4];
    // The same quad as the "as drawn" case, which TrimQuad() accepts, so each refusal below comes
    // from the one thing changed.
    std::vector<Vertex> quad = Quad({300, 400}, {32, 32}, 0.f, {0, 0, 1, 1}, Color::White());
    std::vector<Vertex> shaded = quad;
    // One corner of another colour makes the tint vary across the quad.
    shaded[2].color = {1.f, 0.f, 0.f, 1.f};
    std::vector<Vertex> bent = quad;
    // Makes the top edge 73 units long against 64 at the bottom, so the shape is no longer a
    // rectangle.
    bent[2].position.x += 9.f;
    std::vector<Vertex> skewedUv = quad;
    // The right side now has u = 0.7 at the top and 1 at the bottom, so the picture is not mapped
    // straight.
    skewedUv[2].uv.x = 0.7f;
    EXPECT_FALSE(engine::TrimQuad(shaded, visible, 64, 64, cut));
    EXPECT_FALSE(engine::TrimQuad(bent, visible, 64, 64, cut));
    EXPECT_FALSE(engine::TrimQuad(skewedUv, visible, 64, 64, cut));
    EXPECT_FALSE(engine::TrimQuad(std::span<const Vertex>(quad).first(3), visible, 64, 64, cut));
    // A picture that shows to its edges has nothing to cut.
    EXPECT_FALSE(engine::TrimQuad(quad, engine::TexelBox{0, 0, 64, 64}, 64, 64, cut));
    // Alpha alone decides what shows: these texels have a colour but alpha 0, so the box is empty.
    EXPECT_TRUE(engine::VisibleBox(PixelBuffer(8, 8, {9, 9, 9, 0})).empty());
}

}  // namespace
