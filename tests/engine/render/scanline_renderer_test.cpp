// The scanline renderer against the reference software renderer: the same pixels covered and
// colours within a few levels, for geometry of every kind the game draws and for bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/render/ScanlineRenderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture.h"

using engine::Color;
using engine::PixelBuffer;
using engine::Rgba8;
using engine::Vector2;
using engine::Vertex;

namespace {

// Every comparison with NaN is false, so a range test such as x < 0 || x > max lets it through.
// These two constants feed the bad-input cases below.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// A ball with a soft rim in a larger square, like the bubble pictures.
PixelBuffer Ball(int size, float radius) {
    PixelBuffer px(size, size, {0, 0, 0, 0});
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The ball's centre sits at 0.45 of the height, not in the middle, so a picture
            // sampled upside down gives a visibly different result.
            const float d = std::hypot(x + 0.5f - size * 0.5f, y + 0.5f - size * 0.45f);
            // Alpha falls from 1 to 0 over one texel of distance. With radius 24.5, a texel 23.5
            // or less from the centre is opaque, one at 24 has alpha 0.5, and one at 24.5 or more
            // is clear.
            const float a = std::clamp(radius - d, 0.f, 1.f);
            // Colour is written even where alpha is 0, so a clear texel's colour leaking in during
            // filtering would show at the rim. The byte values hold for sizes up to 72, as 40 + 71
            // * 3 is 253; a larger size wraps red.
            px.Set(x, y,
                   {static_cast<uint8_t>(40 + x * 3), static_cast<uint8_t>(200 - y * 2), 120,
                    static_cast<uint8_t>(std::lround(a * 255.f))});
        }
    return px;
}

// An opaque picture with detail in every texel, as a background.
PixelBuffer Stripes(int w, int h) {
    PixelBuffer px(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px.Set(x, y,
                   {static_cast<uint8_t>(x * 255 / w), static_cast<uint8_t>((x + y) % 2 * 200 + 20),
                    static_cast<uint8_t>(y * 255 / h), 255});
    return px;
}

// A quad as an image draws it: corners bottom-left, top-left, top-right, bottom-right.
std::vector<Vertex> Quad(Vector2 center, Vector2 half, float degrees, engine::Rect uv, Color color) {
    // The turn is counter-clockwise with y pointing up. With half {10, 5} and 90 degrees, the
    // bottom-left offset (-10, -5) becomes (5, -10).
    const float c = std::cos(degrees * 3.14159265f / 180.f), s = std::sin(degrees * 3.14159265f / 180.f);
    auto at = [&](float x, float y) { return Vector2{center.x + x * c - y * s, center.y + x * s + y * c}; };
    // The bottom corners take uv.y + uv.height because v runs down the picture while y runs up the
    // canvas. A negative uv width therefore mirrors the picture without changing the order of the
    // corners.
    return {{at(-half.x, -half.y), {uv.x, uv.y + uv.height}, color},
            {at(-half.x, half.y), {uv.x, uv.y}, color},
            {at(half.x, half.y), {uv.x + uv.width, uv.y}, color},
            {at(half.x, -half.y), {uv.x + uv.width, uv.y + uv.height}, color}};
}
// Both triangles share the diagonal from bottom-left to top-right, so each translucent quad also
// tests one shared edge.
const std::vector<int> kQuad = {0, 1, 2, 0, 2, 3};

// A grid of cells in design units, each cell two triangles, their diagonals alternating.
void Mesh(std::vector<Vertex>& v, std::vector<int>& idx, Vector2 origin, float cell, int n, Color color) {
    // This gives (n + 1) * (n + 1) vertices, with odd rows pushed right by 0.3 of a cell so that
    // the sides of the cells slant. Indices below count from 0, so v must be empty on entry.
    for (int y = 0; y <= n; ++y)
        for (int x = 0; x <= n; ++x)
            v.push_back({{origin.x + x * cell + (y % 2) * cell * 0.3f, origin.y + y * cell * 0.9f},
                         {x / float(n), y / float(n)},
                         color});
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Corners a and b lie on row y, c and d on the row above. With n = 14, cell x = 2, y =
            // 1 has a = 17, b = 18, c = 32, d = 33; x + y is odd, so it is split along b-c. Both
            // splits keep the same winding.
            const int a = y * (n + 1) + x, b = a + 1, c = a + n + 1, d = c + 1;
            if ((x + y) % 2 == 0)
                idx.insert(idx.end(), {a, b, d, a, d, c});
            else
                idx.insert(idx.end(), {a, b, c, b, d, c});
        }
}

using Scene = std::function<void(engine::Renderer&)>;

// One scene and its allowance. The scene is run once for each renderer, so it must issue the same
// calls each time and keep no state between runs.
struct Case {
    const char* name;
    Scene draw;
    // Levels of 255 a channel may differ by.
    int tolerance = 3;
};

struct Difference {
    int maxChannel = 0;
    int at = -1;  // the first pixel with the largest difference
};

// Walks both buffers by a's dimensions, so b must be the same size. Equal pictures give maxChannel
// 0 and at -1; the strict comparison below keeps the first of several equally bad pixels.
Difference Compare(const PixelBuffer& a, const PixelBuffer& b) {
    Difference d;
    const int n = a.width() * a.height();
    for (int i = 0; i < n; ++i) {
        const Rgba8 p = a.data()[i], q = b.data()[i];
        const int m =
            std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
        if (m > d.maxChannel) {
            d.maxChannel = m;
            d.at = i;
        }
    }
    return d;
}

// Turns a row-by-row index back into a position: in a buffer 540 wide, 1085 is (5, 2). The -1 left
// by a comparison without differences gives "nowhere".
std::string Where(const PixelBuffer& px, int i) {
    if (i < 0) return "nowhere";
    return "(" + std::to_string(i % px.width()) + ", " + std::to_string(i / px.width()) + ")";
}

// The static pointer owns the texture until the program ends, which keeps the raw pointers held by
// the scenes valid after Cases() has returned.
const std::shared_ptr<const engine::Texture>& BallTexture() {
    static const auto t = engine::Texture::Make(Ball(64, 24.5f), "ball");
    return t;
}
const std::shared_ptr<const engine::Texture>& StripesTexture() {
    static const auto t = engine::Texture::Make(Stripes(37, 23), "stripes");
    return t;
}

void Draw(engine::Renderer& r, const engine::Texture* t, const std::vector<Vertex>& v,
          const std::vector<int>& idx, const engine::ClipRect& clip = std::nullopt) {
    r.DrawGeometry(t, v, idx, clip);
}

// At alpha 0.45 a pixel drawn twice stands out. Red 0.9 over 0.2 gives 0.515 after one draw and
// about 0.688 after two, some 44 levels of 255 apart, far past the tolerance of 3.
const Color kTranslucent{0.9f, 0.5f, 0.2f, 0.45f};

// Positions are in design units on a canvas of 1080 by 1920, so the same scene serves each window
// size. Scenes using a texture capture its pointer by value, because they run after this
// function's locals are gone.
std::vector<Case> Cases() {
    const engine::Texture* ball = BallTexture().get();
    const engine::Texture* stripes = StripesTexture().get();
    return {
        {"an opaque triangle at fractions of a pixel",
         [](engine::Renderer& r) {
             Draw(r, nullptr,
                  {{{100.3f, 200.7f}, {}, {1, 0, 0, 1}},
                   {{900.1f, 400.2f}, {}, {1, 0, 0, 1}},
                   {{333.3f, 1700.9f}, {}, {1, 0, 0, 1}}},
                  {0, 1, 2});
         }},
        {"a translucent triangle, wound the other way",
         [](engine::Renderer& r) {
             // The same corners as the case above with the last two swapped, so the signed area
             // and the sign of each edge test flip.
             Draw(r, nullptr,
                  {{{100.3f, 200.7f}, {}, kTranslucent},
                   {{333.3f, 1700.9f}, {}, kTranslucent},
                   {{900.1f, 400.2f}, {}, kTranslucent}},
                  {0, 1, 2});
         }},
        {"a translucent mesh: shared edges draw once",
         [](engine::Renderer& r) {
             std::vector<Vertex> v;
             std::vector<int> idx;
             // Makes 14 * 14 * 2 = 392 triangles. The uneven origin and cell size put their edges
             // at many different fractions of a pixel, where a gap or a double draw along a shared
             // edge would show.
             Mesh(v, idx, {50.25f, 300.5f}, 61.37f, 14, kTranslucent);
             Draw(r, nullptr, v, idx);
         }},
        {"a translucent fan on pixel centres: shared corners draw once",
         [](engine::Renderer& r) {
             std::vector<Vertex> v{{{540.5f, 960.5f}, {}, kTranslucent}};
             std::vector<int> idx;
             // The 17 rim points are rounded to whole numbers plus a half, which are pixel centres
             // when a unit is one pixel. The last point, a full turn round, lands on the first and
             // closes the fan.
             for (int i = 0; i <= 16; ++i) {
                 const float a = i * 3.14159265f / 8.f;
                 v.push_back({{std::round(540.f + 400.f * std::cos(a)) + 0.5f,
                               std::round(960.f + 400.f * std::sin(a)) + 0.5f},
                              {},
                              kTranslucent});
                 // Vertex 0 is the hub, so rim point i is vertex i + 1. The first point only adds
                 // a vertex; i = 1 then joins {0, 1, 2}. All 16 triangles meet at the hub's pixel,
                 // which is where a tie between corners is hardest to settle.
                 if (i > 0) idx.insert(idx.end(), {0, i, i + 1});
             }
             Draw(r, nullptr, v, idx);
         }},
        {"translucent rectangles meeting on pixel edges and centres",
         [](engine::Renderer& r) {
             // With a unit to a pixel, the first two rectangles meet at x = 200, an edge between
             // pixels, and the last two at 600.5, a pixel centre. Their tops and bottoms, 600.5
             // and 1200.5, lie on centres too.
             for (float x : {100.f, 300.f, 500.5f, 700.5f})
                 Draw(r, nullptr, Quad({x, 900.5f}, {100.f, 300.f}, 0.f, {0, 0, 1, 1}, kTranslucent), kQuad);
             // This rectangle and the next meet at y = 1300.25, which is neither a pixel edge nor
             // a centre at full size.
             Draw(r, nullptr, Quad({540.f, 1500.25f}, {400.f, 200.f}, 0.f, {0, 0, 1, 1}, kTranslucent),
                  kQuad);
             Draw(r, nullptr, Quad({540.f, 1100.25f}, {400.f, 200.f}, 0.f, {0, 0, 1, 1}, kTranslucent),
                  kQuad);
         }},
        {"colour varying over a quad",
         [](engine::Renderer& r) {
             const std::vector<Vertex> v = {{{0, 0}, {}, {0.9f, 0.8f, 0.1f, 1.f}},
                                            {{0, 1920}, {}, {0.1f, 0.6f, 0.9f, 0.3f}},
                                            {{700, 1920}, {}, {0.3f, 0.9f, 0.2f, 1.f}},
                                            {{700, 0}, {}, {0.8f, 0.2f, 0.4f, 0.7f}}};
             Draw(r, nullptr, v, kQuad);
         }},
        {"a picture upright, shrunk and grown",
         [=](engine::Renderer& r) {
             // The 64-texel picture is drawn 120, 600 and 34 units wide. At full size the first
             // two grow it and the last shrinks it; at half size the first is shrunk too, to 60
             // pixels.
             Draw(r, ball, Quad({300.3f, 500.6f}, {60.f, 60.f}, 0.f, {0, 0, 1, 1}, Color::White()), kQuad);
             Draw(r, ball, Quad({700.1f, 1200.2f}, {300.f, 300.f}, 0.f, {0, 0, 1, 1}, Color::White()), kQuad);
             Draw(r, ball, Quad({200.f, 1600.f}, {17.f, 17.f}, 0.f, {0, 0, 1, 1}, Color::White()), kQuad);
         }},
        {"a picture turned, tinted and faded",
         [=](engine::Renderer& r) {
             Draw(r, ball, Quad({500.f, 900.f}, {250.f, 250.f}, 33.f, {0, 0, 1, 1}, {1.f, 0.7f, 0.4f, 0.6f}),
                  kQuad);
             Draw(r, ball, Quad({300.f, 300.f}, {100.f, 80.f}, -71.f, {0, 0, 1, 1}, Color::White()), kQuad);
         }},
        {"part of a picture, mirrored",
         [=](engine::Renderer& r) {
             // The negative width runs u from 0.75 at the left to 0.25 at the right, so the step
             // from texel to texel is negative.
             Draw(r, ball,
                  Quad({540.f, 960.f}, {300.f, 300.f}, 0.f, {0.75f, 0.25f, -0.5f, 0.5f}, Color::White()),
                  kQuad);
         }},
        {"texture coordinates past the picture's edges",
         [=](engine::Renderer& r) {
             // Here u runs from -0.5 to 1.5 over 800 units, so the picture itself fills only x 340
             // to 740 and the rest samples beyond its edges.
             Draw(r, stripes,
                  Quad({540.f, 960.f}, {400.f, 700.f}, 0.f, {-0.5f, -0.25f, 2.f, 1.5f}, Color::White()),
                  kQuad);
             Draw(r, ball, Quad({540.f, 960.f}, {300.f, 200.f}, 12.f, {-1.f, -1.f, 3.f, 3.f}, kTranslucent),
                  kQuad);
         }},
        {"an opaque picture, plain and tinted",
         [=](engine::Renderer& r) {
             Draw(r, stripes, Quad({540.f, 960.f}, {540.f, 960.f}, 0.f, {0, 0, 1, 1}, Color::White()), kQuad);
             Draw(r, stripes, Quad({540.f, 500.f}, {300.f, 100.f}, 0.f, {0, 0, 1, 1}, {0.5f, 1.f, 0.8f, 1.f}),
                  kQuad);
             Draw(r, stripes, Quad({540.f, 1500.f}, {300.f, 100.f}, 5.f, {0, 0, 1, 1}, Color::White()),
                  kQuad);
         }},
        {"pictures at their own size on whole pixels of the design",
         [=](engine::Renderer& r) {
             // Halves of 18.5 and 11.5 give the picture's own 37 by 23 texels, and the centre at
             // .5 puts the corners on whole units: x 522 to 559, y 949 to 972. At full size each
             // texel falls on exactly one pixel.
             Draw(r, stripes, Quad({540.5f, 960.5f}, {18.5f, 11.5f}, 0.f, {0, 0, 1, 1}, Color::White()),
                  kQuad);
             Draw(r, stripes, Quad({140.5f, 960.5f}, {18.5f, 11.5f}, 0.f, {0, 0, 1, 1}, kTranslucent), kQuad);
             Draw(r, ball, Quad({300.f, 300.f}, {32.f, 32.f}, 0.f, {0, 0, 1, 1}, Color::White()), kQuad);
             Draw(r, ball, Quad({700.f, 300.f}, {32.f, 32.f}, 0.f, {0, 0, 1, 1}, {0.3f, 0.6f, 1.f, 1.f}),
                  kQuad);
         }},
        {"a picture on a mesh with varying colour",
         [=](engine::Renderer& r) {
             std::vector<Vertex> v;
             std::vector<int> idx;
             Mesh(v, idx, {100.f, 200.f}, 70.f, 12, Color::White());
             // The channels repeat every 3, 5 and 2 vertices, and a row holds 13, a multiple of
             // none of them, so neighbours along a row and between rows differ in colour and
             // alpha.
             for (size_t i = 0; i < v.size(); ++i)
                 v[i].color = {float(i % 3) / 2.f, float(i % 5) / 4.f, 1.f, 0.5f + float(i % 2) / 2.f};
             Draw(r, ball, v, idx);
         }},
        {"clipped draws",
         [=](engine::Renderer& r) {
             const engine::Rect clip{200.3f, 400.6f, 500.2f, 700.7f};
             Draw(r, ball, Quad({500.f, 800.f}, {300.f, 300.f}, 20.f, {0, 0, 1, 1}, Color::White()), kQuad,
                  clip);
             Draw(r, nullptr, Quad({500.f, 800.f}, {600.f, 100.f}, 0.f, {0, 0, 1, 1}, kTranslucent), kQuad,
                  clip);
             // A clip reaching past the canvas is bounded by the window only.
             Draw(r, nullptr, Quad({0.f, 0.f}, {3000.f, 100.f}, 0.f, {0, 0, 1, 1}, kTranslucent), kQuad,
                  engine::Rect{-2000.f, -100.f, 5000.f, 300.f});
         }},
        {"vertices that are not numbers or are infinite",
         [=](engine::Renderer& r) {
             // Converting a NaN or infinite float to an integer is undefined in C++, so these must
             // be caught before they become pixel positions. The triangle has one bad corner; the
             // quad, centred on the bad point, has four.
             for (Vector2 bad : {Vector2{kNaN, 100.f}, Vector2{300.f, kInf}, Vector2{-kInf, -kInf}}) {
                 const std::vector<Vertex> v = {{{100.f, 100.f}, {}, kTranslucent},
                                                {{800.f, 300.f}, {}, kTranslucent},
                                                {bad, {}, kTranslucent}};
                 Draw(r, nullptr, v, {0, 1, 2});
                 Draw(r, ball, Quad(bad, {100.f, 100.f}, 0.f, {0, 0, 1, 1}, Color::White()), kQuad);
             }
         }},
        {"far-off vertices",
         [=](engine::Renderer& r) {
             // These are finite, so a test for infinity does not catch them, yet 1e30 is far
             // beyond a 32-bit integer and the product of two such values overflows a float.
             Draw(r, nullptr,
                  {{{-1e30f, 100.f}, {}, kTranslucent},
                   {{1e30f, 300.f}, {}, kTranslucent},
                   {{500.f, 1500.f}, {}, kTranslucent}},
                  {0, 1, 2});
             // 1e7 fits an integer, but floats that large are a whole unit apart, and the product
             // of two sides of 2e7 is 4e14, past 32 bits.
             Draw(r, nullptr,
                  {{{-1e7f, -1e7f}, {}, {0.2f, 0.9f, 0.3f, 0.5f}},
                   {{1e7f, 300.f}, {}, {0.2f, 0.9f, 0.3f, 0.5f}},
                   {{500.f, 1e7f}, {}, {0.2f, 0.9f, 0.3f, 0.5f}}},
                  {0, 1, 2});
             Draw(r, ball,
                  {{{-1e6f, -1e6f}, {0.f, 0.f}, Color::White()},
                   {{1e6f, 900.f}, {1.f, 0.f}, Color::White()},
                   {{500.f, 1e6f}, {0.5f, 1.f}, Color::White()}},
                  {0, 1, 2});
         }},
        {"indices outside the vertices, and a last index short of a triangle",
         [=](engine::Renderer& r) {
             const auto v = Quad({540.f, 960.f}, {300.f, 300.f}, 10.f, {0, 0, 1, 1}, kTranslucent);
             // Four vertices allow indices 0 to 3. The first triangle is good, the next has 4, one
             // past the end, then comes a negative index, and the last two indices make no
             // triangle.
             Draw(r, nullptr, v, {0, 1, 2, 0, 2, 4, -1, 2, 3, 1, 2});
             Draw(r, ball, v, {0, 1, 7, 0, 2, 3, 0});
             // The largest int follows a good triangle; adding one to it before the range check
             // would overflow.
             Draw(r, ball, v, {0, 1, 2, 2, 3, 0x7fffffff});
         }},
        {"triangles with no area",
         [=](engine::Renderer& r) {
             // Three points on one line, then a triangle that repeats a vertex. Both have area 0,
             // so gradients found by dividing by the area would divide by zero.
             Draw(r, nullptr,
                  {{{100.f, 100.f}, {}, kTranslucent},
                   {{500.f, 500.f}, {}, kTranslucent},
                   {{900.f, 900.f}, {}, kTranslucent}},
                  {0, 1, 2, 0, 0, 1});
         }},
        {"a frame cleared to a colour that is not opaque",
         [=](engine::Renderer& r) {
             // Begins the frame again over the one Backdrop opened, so this case starts from a
             // clear colour with alpha 0.4 instead of the opaque backdrop.
             r.BeginFrame({0.1f, 0.6f, 0.3f, 0.4f});
             Draw(r, nullptr, Quad({300.f, 960.f}, {200.f, 900.f}, 0.f, {0, 0, 1, 1}, kTranslucent), kQuad);
             Draw(r, ball, Quad({540.f, 960.f}, {300.f, 300.f}, 15.f, {0, 0, 1, 1}, {1.f, 0.8f, 0.9f, 0.7f}),
                  kQuad);
             Draw(r, stripes, Quad({700.f, 500.f}, {200.f, 200.f}, 0.f, {0, 0, 1, 1}, Color::White()), kQuad);
             Draw(r, nullptr,
                  {{{0, 0}, {}, {0.9f, 0.8f, 0.1f, 0.2f}},
                   {{0, 1920}, {}, {0.1f, 0.6f, 0.9f, 0.9f}},
                   {{1080, 1920}, {}, {0.3f, 0.9f, 0.2f, 0.5f}}},
                  {0, 1, 2});
         },
         // Straight colour out of a translucent pixel is divided by its alpha, rounding errors too.
         4},
        {"colours that are not numbers",
         [=](engine::Renderer& r) {
             Draw(r, nullptr, Quad({540.f, 960.f}, {300.f, 300.f}, 0.f, {0, 0, 1, 1}, {1.f, 1.f, 1.f, kNaN}),
                  kQuad);
             Draw(r, ball, Quad({540.f, 960.f}, {300.f, 300.f}, 7.f, {0, 0, 1, 1}, {0.5f, 0.5f, 0.5f, kNaN}),
                  kQuad);
         }},
    };
}

// A backdrop with detail, so blending errors show.
void Backdrop(engine::Renderer& r) {
    // Leaves the frame open: the caller draws its scene on top and then calls EndFrame. The
    // gradient stops at x = 700, so scenes further right are blended over the flat clear colour.
    r.BeginFrame({0.2f, 0.1f, 0.3f, 1.f});
    Draw(r, nullptr,
         {{{0, 0}, {}, {0.9f, 0.8f, 0.1f, 1.f}},
          {{0, 1920}, {}, {0.1f, 0.6f, 0.9f, 1.f}},
          {{700, 1920}, {}, {0.3f, 0.9f, 0.2f, 1.f}},
          {{700, 0}, {}, {0.8f, 0.2f, 0.4f, 1.f}}},
         kQuad);
}

struct Size {
    int width, height;
};

class ScanlineMatchesReference : public ::testing::TestWithParam<Size> {};

TEST_P(ScanlineMatchesReference, OnEveryKindOfGeometry) {
    const Size size = GetParam();
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        // Both renderers are new for each case, so no pixels or textures carry over from an
        // earlier one and a failure belongs to the case named in the trace.
        engine::SoftwareRenderer reference(size.width, size.height);
        engine::ScanlineRenderer fast(size.width, size.height);
        for (engine::Renderer* r :
             {static_cast<engine::Renderer*>(&reference), static_cast<engine::Renderer*>(&fast)}) {
            Backdrop(*r);
            c.draw(*r);
            r->EndFrame();
        }
        const Difference d = Compare(reference.pixels(), fast.pixels());
        EXPECT_LE(d.maxChannel, c.tolerance) << "at " << Where(fast.pixels(), d.at);
    }
}

// A white picture (text) is held as one byte a texel; it must draw exactly as the same texels
// held whole would. The second picture differs only in a clear corner texel that is not white,
// which keeps it whole yet premultiplies to the same texels.
TEST(ScanlineRendererTest, AWhitePictureHeldAsCoverageDrawsTheSameBytesAsWhole) {
    PixelBuffer white = Ball(48, 19.5f);
    // Makes each texel white but keeps the alpha Ball gave it, so the soft rim remains as partial
    // coverage.
    for (int y = 0; y < white.height(); ++y)
        for (int x = 0; x < white.width(); ++x)
            white.Set(x, y, {255, 255, 255, white.At(x, y).a});
    // The corner must already be clear. Otherwise the change below would alter its alpha, and the
    // two pictures would no longer premultiply alike.
    ASSERT_EQ(white.At(0, 0).a, 0);
    PixelBuffer whole = white;
    whole.Set(0, 0, {254, 255, 255, 0});
    const engine::Texture asCoverage(white), asWhole(whole);
    const auto coverage = engine::PremultipliedTexels::From(white),
               texels = engine::PremultipliedTexels::From(whole);
    // Confirms that the two pictures really are held in different ways; if they were not, the
    // comparisons below would pass without testing anything.
    ASSERT_TRUE(coverage.white());
    ASSERT_FALSE(texels.white());
    // Starts at -1 and ends one past the last texel, so what both forms return just outside the
    // picture is compared too.
    for (int y = -1; y <= white.height(); ++y)
        for (int x = -1; x <= white.width(); ++x)
            ASSERT_EQ(coverage.At(x, y), texels.At(x, y)) << x << ", " << y;

    using Scene = std::function<void(engine::Renderer&, const engine::Texture*)>;
    const Color tint{1.f, 0.7f, 0.4f, 0.6f};
    const std::pair<const char*, Scene> scenes[] = {
        {"at its own size on whole pixels",
         [](engine::Renderer& r, const engine::Texture* t) {
             // The window is 540 wide, half a pixel to a unit, so 96 units are 48 pixels: one for
             // each texel.
             Draw(r, t, Quad({240.f, 480.f}, {48.f, 48.f}, 0.f, {0, 0, 1, 1}, Color::White()), kQuad);
         }},
        {"tinted at its own size",
         [&](engine::Renderer& r, const engine::Texture* t) {
             Draw(r, t, Quad({240.f, 480.f}, {48.f, 48.f}, 0.f, {0, 0, 1, 1}, tint), kQuad);
         }},
        {"shrunk, grown and turned",
         [&](engine::Renderer& r, const engine::Texture* t) {
             Draw(r, t, Quad({300.3f, 500.6f}, {30.f, 30.f}, 0.f, {0, 0, 1, 1}, Color::White()), kQuad);
             Draw(r, t, Quad({700.1f, 1200.2f}, {300.f, 260.f}, 0.f, {0, 0, 1, 1}, tint), kQuad);
             Draw(r, t, Quad({500.f, 900.f}, {250.f, 250.f}, 33.f, {0, 0, 1, 1}, Color::White()), kQuad);
         }},
        {"past its edges, colour varying",
         [](engine::Renderer& r, const engine::Texture* t) {
             const std::vector<Vertex> v = {{{100, 100}, {-0.5f, 1.5f}, {0.9f, 0.8f, 0.1f, 1.f}},
                                            {{100, 1800}, {-0.5f, -0.5f}, {0.1f, 0.6f, 0.9f, 0.3f}},
                                            {{900, 1800}, {1.5f, -0.5f}, {0.3f, 0.9f, 0.2f, 1.f}},
                                            {{900, 100}, {1.5f, 1.5f}, {0.8f, 0.2f, 0.4f, 0.7f}}};
             Draw(r, t, v, kQuad);
         }},
    };
    // Each scene runs over an opaque frame and over one with alpha 0.5, so blending into a
    // translucent frame is compared as well.
    for (const auto& [name, scene] : scenes)
        for (const Color clear : {Color{0.2f, 0.1f, 0.3f, 1.f}, Color{0.2f, 0.1f, 0.3f, 0.5f}}) {
            SCOPED_TRACE(std::string(name) + (clear.a < 1.f ? ", over a clear frame" : ""));
            engine::ScanlineRenderer a(540, 960), b(540, 960);
            a.BeginFrame(clear);
            b.BeginFrame(clear);
            scene(a, &asCoverage);
            scene(b, &asWhole);
            a.EndFrame();
            b.EndFrame();
            const Difference d = Compare(a.pixels(), b.pixels());
            // No tolerance here: both pictures go through the same renderer, so any difference
            // comes from how the texels are held.
            EXPECT_EQ(d.maxChannel, 0) << "at " << Where(a.pixels(), d.at);
        }
}

// The sizes give scales of 1 and 0.5, a wide window where the canvas is only 405 pixels across
// (720 * 9 / 16), and a narrow one at about 0.308 pixels a unit, where few design positions fall
// on whole pixels.
INSTANTIATE_TEST_SUITE_P(Sizes, ScanlineMatchesReference,
                         ::testing::Values(Size{1080, 1920}, Size{540, 960}, Size{1280, 720}, Size{333, 999}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, and must
                             // differ within the suite, hence "1080x1920" with a plain x.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
