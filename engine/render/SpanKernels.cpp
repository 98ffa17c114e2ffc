/*
 * Fills horizontal runs of pixels, with one compiled loop for each combination of flags, which
 * RunFor looks up in a table. A run steps the texture position and colour kept in Source, builds
 * each pixel as four premultiplied channels, then packs it over or in place of the destination.
 * The channel helpers exist twice, in SSE2 and in plain integers, with the same order of rounding,
 * so a change to one needs its match in the other. Run takes the cheapest path that fits: a flat
 * colour, a texel-for-texel row, or general sampling.
 */
#include "engine/render/SpanKernels.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::spans {
namespace {

// Four 16-bit channels of one pixel (R, G, B, A), each 0..255 between steps.
#if defined(__SSE2__)
struct Lanes {
    __m128i v;  // the low four 16-bit lanes; the rest are ignored
};

inline Lanes Unpack(uint32_t p) {
    return {_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(p)), _mm_setzero_si128())};
}
inline uint32_t Pack(Lanes l) {
    // Packing saturates, so a channel above 255 is stored as 255 instead of wrapping.
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(l.v, l.v)));
}
// x / 255 rounded, for x <= 255 * 255.
inline __m128i Div255(__m128i x) {
    // Folding the high byte back in replaces the division: 200 * 100 = 20000 becomes 20128, plus
    // 78 is 20206, and the shift gives 78 (20000 / 255 is 78.4). The largest input, 65025, peaks
    // at 65407, which still fits 16 unsigned bits, so the shifts must be logical ones.
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}
inline Lanes Multiply(Lanes a, Lanes b) {
    return {Div255(_mm_mullo_epi16(a.v, b.v))};
}
// Premultiplied `src` over the opaque-or-not premultiplied-free destination: src + dst * (1 - src.a).
inline Lanes Over(Lanes src, uint32_t dst) {
    const __m128i alpha = _mm_shufflelo_epi16(src.v, _MM_SHUFFLE(3, 3, 3, 3));
    // As long as no source channel exceeds its alpha, the sum stays within 255: 128 at alpha 128
    // over 255 gives 128 + 127.
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    return {_mm_add_epi16(src.v, Div255(_mm_mullo_epi16(Unpack(dst).v, keep)))};
}
// The four texels at p, p + 1, p + stride, p + stride + 1 weighted by (wx, wy) in 0..255 (of 256).
inline Lanes Bilinear(const uint32_t* p, int stride, int wx, int wy) {
    // Each load reads two texels, so the right and lower neighbours must be readable even when
    // their weight is 0.
    const __m128i zero = _mm_setzero_si128();
    const __m128i top = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), zero);
    const __m128i bottom =
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + stride)), zero);
    const __m128i wb = _mm_set1_epi16(static_cast<short>(wy));
    const __m128i wt = _mm_sub_epi16(_mm_set1_epi16(256), wb);
    // The two weights add up to 256, so the sum with its rounding term is at most 255 * 256 + 128
    // = 65408 and does not overflow a lane.
    __m128i col = _mm_add_epi16(_mm_mullo_epi16(top, wt), _mm_mullo_epi16(bottom, wb));
    col = _mm_srli_epi16(_mm_add_epi16(col, _mm_set1_epi16(128)), 8);
    // Weights 256 - wx for the left texel's lanes, wx for the right one's.
    __m128i w = _mm_cvtsi32_si128(static_cast<int>((static_cast<uint32_t>(wx) << 16) | (256u - wx)));
    // Doubling and then shuffling spreads the two weights as four left lanes followed by four
    // right lanes, matching the two texels in `col`.
    w = _mm_shuffle_epi32(_mm_unpacklo_epi16(w, w), _MM_SHUFFLE(1, 1, 0, 0));
    __m128i h = _mm_mullo_epi16(col, w);
    h = _mm_add_epi16(h, _mm_srli_si128(h, 8));
    return {_mm_srli_epi16(_mm_add_epi16(h, _mm_set1_epi16(128)), 8)};
}
// Straight colour (16.16 of 0..255) to premultiplied lanes.
inline Lanes Premultiply(const int32_t (&c)[4]) {
    // The arithmetic shift keeps a channel that has stepped below zero negative, so the clamp
    // below turns it into 0 and not into a large value.
    __m128i v = _mm_srai_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(c)), 16);
    v = _mm_packs_epi32(v, v);
    v = _mm_min_epi16(_mm_max_epi16(v, _mm_setzero_si128()), _mm_set1_epi16(255));
    __m128i alpha = _mm_shufflelo_epi16(v, _MM_SHUFFLE(3, 3, 3, 3));
    // Alpha's own factor is replaced by 255, so it comes through unchanged while the three colours
    // are scaled by it.
    alpha = _mm_or_si128(_mm_and_si128(alpha, _mm_set_epi16(0, 0, 0, 0, 0, -1, -1, -1)),
                         _mm_set_epi16(0, 0, 0, 0, 255, 0, 0, 0));
    return {Div255(_mm_mullo_epi16(v, alpha))};
}
inline void Step(int32_t (&c)[4], const int32_t (&dc)[4]) {
    const __m128i v = _mm_add_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(c)),
                                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(dc)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(c), v);
}
inline int Alpha(Lanes l) {
    return _mm_extract_epi16(l.v, 3);
}
inline int Lane(Lanes l, int i) {
    uint16_t out[8];
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), l.v);
    return out[i];
}
#else
struct Lanes {
    uint32_t c[4];
};

inline Lanes Unpack(uint32_t p) {
    // Copying bytes keeps the channels in memory order, R first, whatever the machine's byte
    // order.
    uint8_t b[4];
    std::memcpy(b, &p, 4);
    return {{b[0], b[1], b[2], b[3]}};
}
inline uint32_t Pack(Lanes l) {
    const uint8_t b[4] = {
        static_cast<uint8_t>(std::min(l.c[0], 255u)), static_cast<uint8_t>(std::min(l.c[1], 255u)),
        static_cast<uint8_t>(std::min(l.c[2], 255u)), static_cast<uint8_t>(std::min(l.c[3], 255u))};
    uint32_t p;
    std::memcpy(&p, b, 4);
    return p;
}
inline uint32_t Div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}
inline Lanes Multiply(Lanes a, Lanes b) {
    Lanes out;
    for (int i = 0; i < 4; ++i)
        out.c[i] = Div255(a.c[i] * b.c[i]);
    return out;
}
inline Lanes Over(Lanes src, uint32_t dst) {
    const Lanes d = Unpack(dst);
    const uint32_t keep = 255 - src.c[3];
    Lanes out;
    for (int i = 0; i < 4; ++i)
        out.c[i] = src.c[i] + Div255(d.c[i] * keep);
    return out;
}
inline Lanes Bilinear(const uint32_t* p, int stride, int wx, int wy) {
    const Lanes t0 = Unpack(p[0]), t1 = Unpack(p[1]), b0 = Unpack(p[stride]), b1 = Unpack(p[stride + 1]);
    const uint32_t wb = static_cast<uint32_t>(wy), wt = 256 - wb, wr = static_cast<uint32_t>(wx),
                   wl = 256 - wr;
    Lanes out;
    for (int i = 0; i < 4; ++i) {
        // Vertical first, then horizontal, rounding after each: the SSE2 version does the same,
        // and another order could change the last bit.
        const uint32_t left = (t0.c[i] * wt + b0.c[i] * wb + 128) >> 8;
        const uint32_t right = (t1.c[i] * wt + b1.c[i] * wb + 128) >> 8;
        out.c[i] = (left * wl + right * wr + 128) >> 8;
    }
    return out;
}
inline Lanes Premultiply(const int32_t (&c)[4]) {
    Lanes v;
    for (int i = 0; i < 4; ++i)
        v.c[i] = static_cast<uint32_t>(std::clamp(c[i] >> 16, 0, 255));
    // The loop below stops before channel 3, so alpha itself is not scaled.
    const uint32_t a = v.c[3];
    for (int i = 0; i < 3; ++i)
        v.c[i] = Div255(v.c[i] * a);
    return v;
}
inline void Step(int32_t (&c)[4], const int32_t (&dc)[4]) {
    for (int i = 0; i < 4; ++i)
        c[i] += dc[i];
}
inline int Alpha(Lanes l) {
    return static_cast<int>(l.c[3]);
}
inline int Lane(Lanes l, int i) {
    return static_cast<int>(l.c[i]);
}
#endif

// A texel of a white texture: its coverage premultiplied into every channel.
inline uint32_t Spread(uint8_t a) {
    // Coverage 0x80 becomes 0x80808080, which is white at that alpha, already premultiplied.
    return a * 0x01010101u;
}
inline uint32_t Texel(uint32_t t) {
    return t;
}
inline uint32_t Texel(uint8_t a) {
    return Spread(a);
}
inline Lanes Bilinear(const uint8_t* p, int stride, int wx, int wy) {
    // The four bytes are widened into a small 2 by 2 texture, hence the stride of 2 below, so both
    // texel kinds share one set of weights and rounding.
    const uint32_t quad[4] = {Spread(p[0]), Spread(p[1]), Spread(p[stride]), Spread(p[stride + 1])};
    return Bilinear(quad, 2, wx, wy);
}

#if defined(__SSE2__)
// One colour over pixels two at a time; returns how many it did.
int OverPairs(uint32_t* dst, int count, Lanes src) {
    const __m128i s2 = _mm_unpacklo_epi64(src.v, src.v);
    // The 0xFF shuffles copy each pixel's alpha lane over its other three.
    const __m128i keep =
        _mm_sub_epi16(_mm_set1_epi16(255), _mm_shufflelo_epi16(_mm_shufflehi_epi16(s2, 0xFF), 0xFF));
    const __m128i zero = _mm_setzero_si128();
    int i = 0;
    for (; i + 2 <= count; i += 2) {
        const __m128i d = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(dst + i)), zero);
        const __m128i out = _mm_add_epi16(s2, Div255(_mm_mullo_epi16(d, keep)));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(out, out));
    }
    // With an odd count the last pixel is left for the caller's loop.
    return i;
}
#else
int OverPairs(uint32_t*, int, Lanes) {
    // Zero done leaves the whole run to the caller's loop.
    return 0;
}
#endif

// Over a destination that may not be opaque: straight alpha out, as the reference blend does.
uint32_t OverAny(Lanes src, uint32_t dst) {
    uint8_t d[4];
    std::memcpy(d, &dst, 4);
    // At full alpha, straight and premultiplied colour are the same, so the integer path applies.
    if (d[3] == 255) return Pack(Over(src, dst));
    const int sa = Alpha(src);
    // Nothing to add; leaving here also keeps outA above zero for the division below.
    if (sa == 0) return dst;
    // The source is premultiplied but the destination is not, so its colour is weighted by `keep`
    // and the sum divided by outA. Red 128 at alpha 128 over a fully clear pixel gives keep 0, and
    // 128 / 128 makes red 255 at alpha 128.
    const float keep = d[3] / 255.f * (1.f - sa / 255.f);
    const float outA = sa / 255.f + keep;
    uint8_t out[4];
    for (int i = 0; i < 3; ++i) {
        const float v = (Lane(src, i) / 255.f + d[i] / 255.f * keep) / outA;
        out[i] = static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
    }
    out[3] = static_cast<uint8_t>(std::clamp(outA, 0.f, 1.f) * 255.f + 0.5f);
    uint32_t p;
    std::memcpy(&p, out, 4);
    return p;
}

// The flags are compile-time constants here, so each instance holds only the branches it uses.
// Without kClamp the caller must keep every lookup inside the texels, as nothing checks it.
template <unsigned F>
void Run(uint32_t* dst, int count, Source& s) {
    constexpr bool textured = (F & kTextured) != 0, tinted = (F & kTinted) != 0,
                   varying = (F & kVarying) != 0, blend = (F & kBlend) != 0, clamp = (F & kClamp) != 0,
                   anyDst = (F & kAnyDestination) != 0, alphaTexels = (F & kAlphaTexels) != 0;
    if constexpr (!textured && !varying) {
        if constexpr (!blend) {
            std::fill_n(dst, count, s.color);
        } else {
            const Lanes src = Unpack(s.color);
            int i = 0;
            // OverPairs works with premultiplied arithmetic throughout, which is right only for
            // opaque destinations; other runs go pixel by pixel through OverAny.
            if constexpr (!anyDst) i = OverPairs(dst, count, src);
            for (; i < count; ++i)
                dst[i] = anyDst ? OverAny(src, dst[i]) : Pack(Over(src, dst[i]));
        }
        return;
    } else {
        // Locals: stores into the frame could otherwise alias the source for the compiler.
        const Lanes tint = Unpack(s.color);
        int64_t u = s.u, v = s.v;
        const int64_t du = s.du, dv = s.dv, uMax = s.uMax, vMax = s.vMax;
        const auto* const texels = [&] {
            if constexpr (alphaTexels)
                return s.alpha;
            else
                return s.texels;
        }();
        const int stride = s.stride;
        // A step of 65536 is one texel in 16.16, and with both weights 0 Bilinear would return the
        // texel itself, so reading it directly gives the same bytes. Clamped runs stay out because
        // this row is read without limits.
        if constexpr (textured && !varying && !clamp) {
            // A picture at its own size on whole pixels: every lookup is one texel.
            if (du == 65536 && dv == 0 && ((u >> 8) & 255) == 0 && ((v >> 8) & 255) == 0) {
                const auto* row = texels + (v >> 16) * stride + (u >> 16);
                // Only u moves, since dv is 0 on this path.
                s.u = u + du * count;
                if constexpr (!blend && !tinted) {
                    if constexpr (alphaTexels)
                        std::transform(row, row + count, dst, Spread);
                    else
                        std::memcpy(dst, row, static_cast<size_t>(count) * sizeof(uint32_t));
                    return;
                }
                for (int i = 0; i < count; ++i) {
                    Lanes px = Unpack(Texel(row[i]));
                    if constexpr (tinted) px = Multiply(px, tint);
                    if constexpr (!blend)
                        dst[i] = Pack(px);
                    else if constexpr (anyDst)
                        dst[i] = OverAny(px, dst[i]);
                    else
                        dst[i] = Pack(Over(px, dst[i]));
                }
                return;
            }
        }
        // Along a row of the texture (upright pictures) its vertical weights stay the same.
        auto runPixels = [&](auto sameRow) {
            // The choice travels in the argument's type, so it is settled at compile time and not
            // tested per pixel.
            constexpr bool fixedRow = decltype(sameRow)::value;
            std::remove_const_t<decltype(texels)> row = nullptr;
            int rowWeight = 0;
            if constexpr (textured && fixedRow) {
                // The whole part picks the row and the next eight bits the weight: 3.5 is 229376,
                // giving row 3 and weight 128.
                const int64_t vv = clamp ? std::clamp<int64_t>(v, 0, vMax) : v;
                row = texels + (vv >> 16) * stride;
                rowWeight = static_cast<int>((vv >> 8) & 255);
            }
            for (int i = 0; i < count; ++i) {
                Lanes px;
                if constexpr (textured) {
                    // Only the copy is clamped; u itself keeps stepping, so a run that starts left
                    // of the texture enters it at the right pixel.
                    const int64_t uu = clamp ? std::clamp<int64_t>(u, 0, uMax) : u;
                    std::remove_const_t<decltype(texels)> p;
                    int wy;
                    if constexpr (fixedRow) {
                        p = row + (uu >> 16);
                        wy = rowWeight;
                    } else {
                        const int64_t vv = clamp ? std::clamp<int64_t>(v, 0, vMax) : v;
                        p = texels + (vv >> 16) * stride + (uu >> 16);
                        wy = static_cast<int>((vv >> 8) & 255);
                        v += dv;
                    }
                    // Varying colour takes precedence: with both flags set, the constant tint is
                    // not applied.
                    px = Bilinear(p, stride, static_cast<int>((uu >> 8) & 255), wy);
                    if constexpr (varying)
                        px = Multiply(px, Premultiply(s.c));
                    else if constexpr (tinted)
                        px = Multiply(px, tint);
                    u += du;
                } else {
                    px = Premultiply(s.c);
                }
                if constexpr (varying) Step(s.c, s.dc);
                if constexpr (!blend) {
                    dst[i] = Pack(px);
                } else if constexpr (anyDst) {
                    dst[i] = OverAny(px, dst[i]);
                } else {
                    // Pictures are mostly clear around and solid inside: those need no blending.
                    const int alpha = Alpha(px);
                    // Both shortcuts match Over: at alpha 255 nothing of the destination is kept,
                    // and at alpha 0 it is kept whole.
                    if (alpha == 255)
                        dst[i] = Pack(px);
                    else if (alpha != 0)
                        dst[i] = Pack(Over(px, dst[i]));
                }
            }
        };
        // dv is known only at run time, so both variants are compiled and one is chosen per run.
        if (textured && dv == 0)
            runPixels(std::true_type{});
        else
            runPixels(std::false_type{});
        // Hands the position back so a further run on the same Source carries on from here; s.c
        // was already stepped in place.
        s.u = u;
        s.v = v;
    }
}

template <size_t... I>
constexpr std::array<RunFn, sizeof...(I)> MakeRuns(std::index_sequence<I...>) {
    return {Run<static_cast<unsigned>(I)>...};
}
constexpr std::array<RunFn, kFlagCount> kRuns = MakeRuns(std::make_index_sequence<kFlagCount>{});

}  // namespace

RunFn RunFor(unsigned flags) {
    // kFlagCount is a power of two, so the mask keeps the index inside the table and drops higher
    // bits.
    return kRuns[flags & (kFlagCount - 1)];
}

}  // namespace engine::spans
