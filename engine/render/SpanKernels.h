#pragma once
// The inner loops of the scanline rasterizer: one horizontal run of pixels, with texture
// coordinates and colour stepped in fixed point, integer bilinear sampling of premultiplied
// texels and integer "over" blending. SSE2 where the compiler has it (every x86-64), plain
// integer code elsewhere; both give the same bytes.
#include <cstdint>

namespace engine::spans {

// What a run draws and where it starts; the run advances it as it goes.
struct Source {
    // Bordered premultiplied texels (PremultipliedTexels::texels), `stride` to a row; with
    // kAlphaTexels one byte each instead (PremultipliedTexels::alpha), the texel being that byte in
    // all four channels.
    const uint32_t* texels = nullptr;
    const uint8_t* alpha = nullptr;
    int stride = 0;
    // Texel position plus one (the border), 16.16 fixed point, and its step per pixel. Lookups
    // stay within [0, uMax] x [0, vMax] when the run is told to clamp.
    int64_t u = 0, du = 0, v = 0, dv = 0;
    int64_t uMax = 0, vMax = 0;
    // A constant premultiplied colour, R, G, B, A in memory order.
    uint32_t color = 0;
    // Straight R, G, B, A in 0..255, 16.16 fixed point, and their steps (varying colour).
    int32_t c[4] = {0, 0, 0, 0}, dc[4] = {0, 0, 0, 0};
};

enum Flags : unsigned {
    kTextured = 1,         // sample the texture
    kTinted = 2,           // multiply by `color` (textured only; untextured runs always draw a colour)
    kVarying = 4,          // colour from `c`, stepped by `dc`, instead of `color`
    kBlend = 8,            // "over" the frame; otherwise the result replaces it (it is opaque)
    kClamp = 16,           // texture lookups may leave the texture and are clamped to its edge
    kAnyDestination = 32,  // the frame may have pixels that are not opaque
    kAlphaTexels = 64,     // the texture is white: texels from `alpha`
    kFlagCount = 128,
};

using RunFn = void (*)(uint32_t* dst, int count, Source& source);

// The run for a combination of Flags.
RunFn RunFor(unsigned flags);

}  // namespace engine::spans
