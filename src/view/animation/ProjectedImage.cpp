#include "view/animation/ProjectedImage.h"

#include <QTransform>
#include <algorithm>
#include <cmath>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ProjectedImage {

namespace {

// Mixes two premultiplied pixels, weights out of 256.
inline quint32 mix(quint32 x, quint32 a, quint32 y, quint32 b)
{
    quint32 t = (x & 0xff00ff) * a + (y & 0xff00ff) * b;
    t = (t >> 8) & 0xff00ff;
    quint32 u = ((x >> 8) & 0xff00ff) * a + ((y >> 8) & 0xff00ff) * b;
    return (u & 0xff00ff00) | t;
}

// Scales a premultiplied pixel by a weight out of 256.
inline quint32 scale(quint32 x, quint32 a)
{
    quint32 t = ((x & 0xff00ff) * a >> 8) & 0xff00ff;
    quint32 u = (((x >> 8) & 0xff00ff) * a) & 0xff00ff00;
    return u | t;
}

#if defined(__x86_64__) && defined(__GNUC__)
#define JRV_SAMPLER_AVX2 1
#include <immintrin.h>
#endif

// The bilinear sample between four neighbours, weights out of 256.
__attribute__((always_inline)) inline quint32 bilinear(const quint32* r0, const quint32* r1, quint32 fx, quint32 fy)
{
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i top = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(r0)), zero);
    const __m128i bottom = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(r1)), zero);
    const __m128i column = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(top, _mm_set1_epi16(short(256 - fy))),
                                                        _mm_mullo_epi16(bottom, _mm_set1_epi16(short(fy)))),
                                          8);
    const __m128i wx = _mm_unpacklo_epi64(_mm_set1_epi16(short(256 - fx)), _mm_set1_epi16(short(fx)));
    const __m128i m = _mm_mullo_epi16(column, wx);
    const __m128i sum = _mm_srli_epi16(_mm_add_epi16(m, _mm_srli_si128(m, 8)), 8);
    return quint32(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum)));
#else
    return mix(mix(r0[0], 256 - fx, r0[1], fx), 256 - fy, mix(r1[0], 256 - fx, r1[1], fx), fy);
#endif
}

// The top-left neighbour of a sample and the weights of its right and lower neighbours.
// The last column and row are reached with a full weight on them, so that both neighbours
// always lie inside the picture.
struct Tap {
    int iu, iv;
    quint32 fx, fy;
};
__attribute__((always_inline)) inline Tap tap(int u, int v, int maxU, int maxV)
{
    const int uu = std::clamp(u, 0, maxU), vv = std::clamp(v, 0, maxV);
    const int iu = std::min(uu >> 16, (maxU >> 16) - 1), iv = std::min(vv >> 16, (maxV >> 16) - 1);
    return {iu, iv, quint32(uu - (iu << 16)) >> 8, quint32(vv - (iv << 16)) >> 8};
}

#ifdef JRV_SAMPLER_AVX2
// Mixes eight pairs of premultiplied pixels at once, weights out of 256 in both 16-bit
// halves of each lane.
__attribute__((target("avx2"))) inline __m256i mix8(__m256i x, __m256i a, __m256i y, __m256i b)
{
    const __m256i low = _mm256_set1_epi32(0x00ff00ff);
    const __m256i t = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_and_si256(x, low), a),
                                                         _mm256_mullo_epi16(_mm256_and_si256(y, low), b)),
                                        8);
    const __m256i u = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_and_si256(_mm256_srli_epi16(x, 8), low), a),
                                       _mm256_mullo_epi16(_mm256_and_si256(_mm256_srli_epi16(y, 8), low), b));
    return _mm256_or_si256(_mm256_andnot_si256(low, u), t);
}

// Eight pixels a + (b - a) * f, f out of 256 per pixel (in the low bits of its lane), each
// channel weighted to 1/64: the byte products of one instruction per half.
__attribute__((target("avx2"))) inline __m256i lerp8(__m256i a, __m256i b, __m256i f)
{
    // (64 - g, g) with g = f / 4, in every byte pair of the lane.
    const __m256i g = _mm256_srli_epi32(f, 2);
    const __m256i pair = _mm256_or_si256(_mm256_sub_epi32(_mm256_set1_epi32(64), g), _mm256_slli_epi32(g, 8));
    const __m256i weights = _mm256_or_si256(pair, _mm256_slli_epi32(pair, 16));
    const __m256i lo = _mm256_maddubs_epi16(_mm256_unpacklo_epi8(a, b), _mm256_unpacklo_epi32(weights, weights));
    const __m256i hi = _mm256_maddubs_epi16(_mm256_unpackhi_epi8(a, b), _mm256_unpackhi_epi32(weights, weights));
    const __m256i round = _mm256_set1_epi16(32);
    return _mm256_packus_epi16(_mm256_srli_epi16(_mm256_add_epi16(lo, round), 6),
                               _mm256_srli_epi16(_mm256_add_epi16(hi, round), 6));
}

// Four pixels: each 64-bit lane holds a left and right neighbour; only the low halves of the
// results matter.
__attribute__((target("avx2"))) inline __m256i bilinear4(const quint32* src, qsizetype stride, const int* index,
                                                         __m256i wx, __m256i wy)
{
    const __m256i top = _mm256_setr_epi64x(
        *reinterpret_cast<const long long*>(src + index[0]), *reinterpret_cast<const long long*>(src + index[1]),
        *reinterpret_cast<const long long*>(src + index[2]), *reinterpret_cast<const long long*>(src + index[3]));
    const __m256i bottom = _mm256_setr_epi64x(*reinterpret_cast<const long long*>(src + index[0] + stride),
                                              *reinterpret_cast<const long long*>(src + index[1] + stride),
                                              *reinterpret_cast<const long long*>(src + index[2] + stride),
                                              *reinterpret_cast<const long long*>(src + index[3] + stride));
    const __m256i full = _mm256_set1_epi32(256 | (256 << 16));
    const __m256i iwx = _mm256_sub_epi16(full, wx), iwy = _mm256_sub_epi16(full, wy);
    const __m256i t = mix8(top, iwx, _mm256_srli_epi64(top, 32), wx);
    const __m256i b = mix8(bottom, iwx, _mm256_srli_epi64(bottom, 32), wx);
    return mix8(t, iwy, b, wy);
}

// Eight pixels a step, without gathers (slow on many processors); returns how many it left
// for the scalar loop.
__attribute__((target("avx2"))) int copyRunAvx2(quint32* dst, const quint32* src, qsizetype stride, int n, int& u,
                                                int& v, int du, int dv, int maxU, int maxV, quint32 alphaBits)
{
    if (stride > (1 << 15) || maxV > (1 << 30))
        return n;
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256i vu = _mm256_add_epi32(_mm256_set1_epi32(u), _mm256_mullo_epi32(lanes, _mm256_set1_epi32(du)));
    __m256i vv = _mm256_add_epi32(_mm256_set1_epi32(v), _mm256_mullo_epi32(lanes, _mm256_set1_epi32(dv)));
    const __m256i stepU = _mm256_set1_epi32(du * 8), stepV = _mm256_set1_epi32(dv * 8);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i hiU = _mm256_set1_epi32(maxU), hiV = _mm256_set1_epi32(maxV);
    const __m256i lastU = _mm256_set1_epi32((maxU >> 16) - 1), lastV = _mm256_set1_epi32((maxV >> 16) - 1);
    const __m256i vstride = _mm256_set1_epi32(int(stride));
    const __m256i alpha = _mm256_set1_epi32(int(alphaBits));
    const __m256i evens = _mm256_setr_epi32(0, 2, 4, 6, 0, 2, 4, 6);
    alignas(32) int index[8];
    int k = 0;
    for (; k + 8 <= n; k += 8) {
        const __m256i cu = _mm256_min_epi32(_mm256_max_epi32(vu, zero), hiU);
        const __m256i cv = _mm256_min_epi32(_mm256_max_epi32(vv, zero), hiV);
        const __m256i iu = _mm256_min_epi32(_mm256_srli_epi32(cu, 16), lastU);
        const __m256i iv = _mm256_min_epi32(_mm256_srli_epi32(cv, 16), lastV);
        const __m256i fx = _mm256_srli_epi32(_mm256_sub_epi32(cu, _mm256_slli_epi32(iu, 16)), 8);
        const __m256i fy = _mm256_srli_epi32(_mm256_sub_epi32(cv, _mm256_slli_epi32(iv, 16)), 8);
        const __m256i wx = _mm256_or_si256(fx, _mm256_slli_epi32(fx, 16));
        const __m256i wy = _mm256_or_si256(fy, _mm256_slli_epi32(fy, 16));
        _mm256_store_si256(reinterpret_cast<__m256i*>(index), _mm256_add_epi32(_mm256_mullo_epi32(iv, vstride), iu));
        // Weights of pixels 0-3 and 4-7 spread to the low half of each 64-bit lane.
        const __m256i wxLo = _mm256_cvtepu32_epi64(_mm256_castsi256_si128(wx));
        const __m256i wxHi = _mm256_cvtepu32_epi64(_mm256_extracti128_si256(wx, 1));
        const __m256i wyLo = _mm256_cvtepu32_epi64(_mm256_castsi256_si128(wy));
        const __m256i wyHi = _mm256_cvtepu32_epi64(_mm256_extracti128_si256(wy, 1));
        const __m256i lo = bilinear4(src, stride, index, wxLo, wyLo);
        const __m256i hi = bilinear4(src, stride, index + 4, wxHi, wyHi);
        // Gather the low halves: pixels 0-3 from `lo`, 4-7 from `hi`.
        const __m256i a = _mm256_permutevar8x32_epi32(lo, evens);
        const __m256i b = _mm256_permutevar8x32_epi32(hi, evens);
        const __m256i out = _mm256_or_si256(_mm256_permute2x128_si256(a, b, 0x20), alpha);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + k), out);
        vu = _mm256_add_epi32(vu, stepU);
        vv = _mm256_add_epi32(vv, stepV);
    }
    u += k * du;
    v += k * dv;
    return n - k;
}

bool hasAvx2()
{
    static const bool yes = __builtin_cpu_supports("avx2");
    return yes;
}
#endif

// Bilinear samples of one stretch of fully covered pixels, u and v in 16.16 fixed point.
void copyRun(quint32* __restrict dst, const quint32* __restrict src, qsizetype stride, int n, int u, int v, int du,
             int dv, int maxU, int maxV, bool opaqueSource)
{
    const quint32 alphaBits = opaqueSource ? 0xff000000u : 0u;
#ifdef JRV_SAMPLER_AVX2
    if (hasAvx2()) {
        const int left = copyRunAvx2(dst, src, stride, n, u, v, du, dv, maxU, maxV, alphaBits);
        dst += n - left;
        n = left;
    }
#endif
    for (int k = 0; k < n; ++k, u += du, v += dv) {
        const Tap t = tap(u, v, maxU, maxV);
        const quint32* r0 = src + t.iv * stride + t.iu;
        dst[k] = bilinear(r0, r0 + stride, t.fx, t.fy) | alphaBits;
    }
}

inline int floorToInt(double x)
{
    const int i = int(x);
    return i - (x < i ? 1 : 0);
}

struct Edge {
    double a, b, c;  // a*x + b*y + c: distance in pixels from the edge, positive inside
};

// Blends one sample into a target pixel: `cover` out of 256, the opacity included.
inline void put(quint32& dst, quint32 s, quint32 cover, bool opaqueTarget)
{
    const quint32 sc = scale(s, cover);
    quint32 out = sc + scale(dst, 256 - ((sc >> 24) + ((sc >> 24) >> 7)));
    if (opaqueTarget)
        out |= 0xff000000;
    dst = out;
}

// The share of [a, a + 1] that lies within [lo, hi], out of 256.
inline quint32 overlap256(double a, double lo, double hi)
{
    const double share = std::min(a + 1.0, hi) - std::max(a, lo);
    return share <= 0 ? 0 : share >= 1 ? 256 : quint32(share * 256 + 0.5);
}

// What both kinds of hinged quad share: the pictures and how a sample goes out.
struct Spans {
    QImage& target;
    QPoint origin;  // where the local coordinates of the quad start in the target
    const quint32* src;
    qsizetype stride;
    int sw, sh;
    QRect bounds;   // in local coordinates
    quint32 alpha;  // the opacity, out of 256
    bool opaqueSource, opaqueTarget;

    quint32* row(int y) const { return reinterpret_cast<quint32*>(target.scanLine(y + origin.y())) + origin.x(); }
    // A whole pixel's sample: a copy when nothing shows through.
    bool copies() const { return opaqueSource && alpha >= 256; }
    void out(quint32& dst, quint32 sample, quint32 cover) const
    {
        if (opaqueSource)
            sample |= 0xff000000;
        cover = cover * alpha >> 8;
        if (cover >= 256 && opaqueSource)
            dst = sample;
        else if (cover > 0)
            put(dst, sample, cover, opaqueTarget);
    }
};

#ifdef JRV_SAMPLER_AVX2
// Eight target pixels of one row, each a linear mix of the picture pixels at `index` and
// `index + next`, weighted by `weight` out of 256; opaque.
__attribute__((target("avx2"))) inline void mixOut8(quint32* dst, const quint32* src, __m256i index, qsizetype next,
                                                    __m256i weight)
{
    const __m256i a = _mm256_i32gather_epi32(reinterpret_cast<const int*>(src), index, 4);
    const __m256i b = _mm256_i32gather_epi32(reinterpret_cast<const int*>(src + next), index, 4);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst),
                        _mm256_or_si256(lerp8(a, b, weight), _mm256_set1_epi32(int(0xff000000))));
}

// Eight adjacent target columns whose picture columns all lie within a few runs of eight of
// the first: read as contiguous runs of a picture row and picked out by permutations, without
// a gather. Worked out once per frame.
struct alignas(32) ColumnGroup {
    static constexpr int MOST_RUNS = 4;
    int rel[8];      // each column's place after the first, 0 to 8 * runs - 1
    int first = -1;  // the first picture column read; -1: gather instead
    int runs = 0;    // 0: eight columns side by side; else how many runs of eight hold them
};

// The group of the eight columns at `offset` in a picture `width` wide.
ColumnGroup columnGroup(const int* offset, int width)
{
    ColumnGroup g;
    const auto [lo, hi] = std::minmax_element(offset, offset + 8);
    const int runs = (*hi - *lo) / 8 + 1;
    // The runs end inside the picture's row: near its right edge they start further left.
    const int first = std::min(*lo, width - 8 * runs);
    if (runs > ColumnGroup::MOST_RUNS || first < 0)
        return g;
    bool sideBySide = true;
    for (int k = 0; k < 8; ++k) {
        g.rel[k] = offset[k] - first;
        sideBySide = sideBySide && g.rel[k] == k;
    }
    g.first = first;
    g.runs = sideBySide ? 0 : runs;
    return g;
}

// Row `row` of the picture at the group's eight columns; `high[j]` marks the columns that lie
// in run j + 1 or later.
template <int Runs>
__attribute__((target("avx2"), always_inline)) inline __m256i spanOf(const quint32* row, __m256i rel,
                                                                     const __m256i* high)
{
    // A page barely turned shows its columns side by side, or a few of them twice.
    const __m256i run = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row));
    if constexpr (Runs == 0) {
        return run;
    } else {
        __m256i out = _mm256_permutevar8x32_epi32(run, rel);
        for (int j = 1; j < Runs; ++j)
            out = _mm256_blendv_epi8(
                out,
                _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + 8 * j)), rel),
                high[j - 1]);
        return out;
    }
}

// Rows [from, to] of eight adjacent target columns, all whole pixels, drawn top to bottom:
// what stays the same down a column (its picture column, its step) stays in registers, and
// the kind of read is chosen once per strip, not per pixel row. `Runs` is the group's
// `runs`, -1 for a group that is always gathered.
template <int Runs>
__attribute__((target("avx2"))) void copyStripAvx2(quint32* dst, qsizetype dstStride, const quint32* src,
                                                   qsizetype stride, const int* offset, const int* v0, const int* dv,
                                                   const ColumnGroup& g, int from, int to, int maxV, int lastRow)
{
    const __m256i zero = _mm256_setzero_si256(), one = _mm256_set1_epi32(1);
    const __m256i hi = _mm256_set1_epi32(maxV), last = _mm256_set1_epi32(lastRow);
    const __m256i vstride = _mm256_set1_epi32(int(stride));
    const __m256i opaque = _mm256_set1_epi32(int(0xff000000));
    const __m256i columns = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(offset));
    const __m256i step = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dv));
    const __m256i rel = _mm256_load_si256(reinterpret_cast<const __m256i*>(g.rel));
    __m256i high[ColumnGroup::MOST_RUNS - 1];
    for (int j = 1; j < ColumnGroup::MOST_RUNS; ++j)
        high[j - 1] = _mm256_cmpgt_epi32(rel, _mm256_set1_epi32(8 * j - 1));
    __m256i v = _mm256_add_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(v0)),
                                 _mm256_mullo_epi32(_mm256_set1_epi32(from), step));
    for (int y = from; y <= to; ++y, dst += dstStride, v = _mm256_add_epi32(v, step)) {
        const __m256i cv = _mm256_min_epi32(_mm256_max_epi32(v, zero), hi);
        const __m256i iv = _mm256_min_epi32(_mm256_srli_epi32(cv, 16), last);
        const __m256i fy = _mm256_srli_epi32(_mm256_sub_epi32(cv, _mm256_slli_epi32(iv, 16)), 8);
        __m256i a, b;
        bool gather = true;
        if constexpr (Runs >= 0) {
            // Picture rows base to base + 2 serve every column while the columns' sample rows
            // lie within one of each other: a page turned steeply far from its middle does not.
            const int base = std::min(_mm256_extract_epi32(iv, 0), _mm256_extract_epi32(iv, 7));
            const __m256i down = _mm256_sub_epi32(iv, _mm256_set1_epi32(base));
            if (_mm256_movemask_epi8(_mm256_or_si256(_mm256_cmpgt_epi32(down, one), _mm256_cmpgt_epi32(zero, down)))
                == 0) {
                const quint32* r0 = src + qsizetype(base) * stride + g.first;
                const __m256i s0 = spanOf<Runs>(r0, rel, high);
                const __m256i s1 = spanOf<Runs>(r0 + stride, rel, high);
                const __m256i lower = _mm256_cmpeq_epi32(down, one);
                if (_mm256_testz_si256(lower, lower)) {
                    a = s0;
                    b = s1;
                } else {
                    const __m256i s2 = spanOf<Runs>(r0 + 2 * stride, rel, high);  // a row: base + 1 <= lastRow
                    a = _mm256_blendv_epi8(s0, s1, lower);
                    b = _mm256_blendv_epi8(s1, s2, lower);
                }
                gather = false;
            }
        }
        if (gather) {
            const __m256i index = _mm256_add_epi32(columns, _mm256_mullo_epi32(iv, vstride));
            a = _mm256_i32gather_epi32(reinterpret_cast<const int*>(src), index, 4);
            b = _mm256_i32gather_epi32(reinterpret_cast<const int*>(src + stride), index, 4);
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), _mm256_or_si256(lerp8(a, b, fy), opaque));
    }
}

__attribute__((target("avx2"))) void copyStrip(quint32* dst, qsizetype dstStride, const quint32* src, qsizetype stride,
                                               const int* offset, const int* v0, const int* dv, const ColumnGroup& g,
                                               int from, int to, int maxV, int lastRow)
{
    static_assert(ColumnGroup::MOST_RUNS == 4);
    switch (g.first < 0 ? -1 : g.runs) {
    case 0:
        return copyStripAvx2<0>(dst, dstStride, src, stride, offset, v0, dv, g, from, to, maxV, lastRow);
    case 1:
        return copyStripAvx2<1>(dst, dstStride, src, stride, offset, v0, dv, g, from, to, maxV, lastRow);
    case 2:
        return copyStripAvx2<2>(dst, dstStride, src, stride, offset, v0, dv, g, from, to, maxV, lastRow);
    case 3:
        return copyStripAvx2<3>(dst, dstStride, src, stride, offset, v0, dv, g, from, to, maxV, lastRow);
    case 4:
        return copyStripAvx2<4>(dst, dstStride, src, stride, offset, v0, dv, g, from, to, maxV, lastRow);
    default:
        return copyStripAvx2<-1>(dst, dstStride, src, stride, offset, v0, dv, g, from, to, maxV, lastRow);
    }
}

// The wholly covered pixels of a row from one picture row; gives the first one it left.
__attribute__((target("avx2"))) int copyRowAvx2(quint32* dst, const quint32* row, int n, int& u, int du, int maxU,
                                                int lastColumn)
{
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256i vu = _mm256_add_epi32(_mm256_set1_epi32(u), _mm256_mullo_epi32(lanes, _mm256_set1_epi32(du)));
    const __m256i step = _mm256_set1_epi32(du * 8), zero = _mm256_setzero_si256();
    const __m256i hi = _mm256_set1_epi32(maxU), last = _mm256_set1_epi32(lastColumn);
    int k = 0;
    for (; k + 8 <= n; k += 8, vu = _mm256_add_epi32(vu, step)) {
        const __m256i cu = _mm256_min_epi32(_mm256_max_epi32(vu, zero), hi);
        const __m256i iu = _mm256_min_epi32(_mm256_srli_epi32(cu, 16), last);
        const __m256i fx = _mm256_srli_epi32(_mm256_sub_epi32(cu, _mm256_slli_epi32(iu, 16)), 8);
        mixOut8(dst + k, row, iu, 1, fx);
    }
    u += k * du;
    return k;
}
#endif

// A picture turned about a vertical line and seen in perspective: its left and right edges
// stay vertical, and each column of the target shows one column of the picture, stretched
// linearly between the quad's top and bottom edges. Each column is drawn as such a span.
void drawColumns(const Spans& s, const QPointF* p, const QTransform& inv)
{
    const double xa = p[0].x(), xb = p[1].x();
    const double xlo = std::min(xa, xb), xhi = std::max(xa, xb);
    const int x0 = std::max(s.bounds.left(), int(std::floor(xlo)));
    const int x1 = std::min(s.bounds.right(), int(std::ceil(xhi)) - 1);
    if (x0 > x1 || s.sh < 2)
        return;
    const auto n = static_cast<size_t>(x1 - x0 + 1);
    // Per column: the picture's column, the sample row at target row 0 and its step per row
    // (16.16), the rows it covers wholly, and its edges for the rows it covers in part.
    std::vector<int> offset(n), v0(n), dv(n), fullTop(n), fullBottom(n);
    std::vector<float> top(n), bottom(n);
    std::vector<quint32> coverX(n);
    double yTop = 1e18, yBottom = -1e18;
    for (size_t i = 0; i < n; ++i) {
        const double xc = x0 + double(i) + 0.5;
        const double t = (std::clamp(xc, xlo, xhi) - xa) / (xb - xa);
        const double tp = p[0].y() + t * (p[1].y() - p[0].y());
        const double bt = p[3].y() + t * (p[2].y() - p[3].y());
        const double yc = (tp + bt) / 2;
        const double w = inv.m13() * xc + inv.m23() * yc + inv.m33();
        const double u = (inv.m11() * xc + inv.m21() * yc + inv.m31()) / w;
        offset[i] = std::clamp(int(std::floor(u)), 0, s.sw - 1);
        const double scaleV = s.sh / (bt - tp);
        // Row y samples the picture at v = (y + 0.5 - top) * scale - 0.5.
        v0[i] = int(std::lround(((0.5 - tp) * scaleV - 0.5) * 65536.0));
        dv[i] = int(std::lround(scaleV * 65536.0));
        top[i] = float(tp);
        bottom[i] = float(bt);
        fullTop[i] = int(std::ceil(tp));
        fullBottom[i] = int(std::floor(bt)) - 1;
        coverX[i] = overlap256(x0 + int(i), xlo, xhi);
        yTop = std::min(yTop, tp);
        yBottom = std::max(yBottom, bt);
    }
    const int maxV = (s.sh - 1) << 16;
    const int lastRow = s.sh - 2;
    const qsizetype stride = s.stride;
    auto sample = [&](size_t i, int y) {
        const int v = std::clamp(v0[i] + y * dv[i], 0, maxV);
        const int iv = std::min(v >> 16, lastRow);
        const quint32 fy = quint32(v - (iv << 16)) >> 8;
        const quint32* r0 = s.src + offset[i] + iv * stride;
        return fy ? mix(r0[0], 256 - fy, r0[stride], fy) : r0[0];
    };
    auto whole = [&](size_t i, int y) { return y >= fullTop[i] && y <= fullBottom[i] && coverX[i] == 256; };
    auto edge = [&](quint32& pixel, size_t i, int y) {
        if (const quint32 coverY = overlap256(y, top[i], bottom[i]))
            s.out(pixel, sample(i, y), coverX[i] * coverY >> 8);
    };
    const int y0 = std::max(s.bounds.top(), int(std::floor(yTop)));
    const int y1 = std::min(s.bounds.bottom(), int(std::ceil(yBottom)) - 1);
    const bool copies = s.copies();
#ifdef JRV_SAMPLER_AVX2
    // Opaque copies go in strips of eight columns, each drawn top to bottom; only the pixels
    // along the quad's edges, and the columns it covers in part, go one by one.
    if (copies && n >= 8 && hasAvx2()) {
        const qsizetype targetStride = s.target.bytesPerLine() / 4;
        // Rows [from, to] of column i, pixel by pixel.
        auto pixels = [&](size_t i, int from, int to) {
            from = std::max(from, std::max(y0, int(std::floor(top[i]))));
            to = std::min(to, std::min(y1, int(std::ceil(bottom[i])) - 1));
            if (from > to)
                return;
            quint32* dst = s.row(from) + x0 + qsizetype(i);
            for (int y = from; y <= to; ++y, dst += targetStride) {
                if (whole(i, y))
                    *dst = sample(i, y) | 0xff000000;
                else
                    edge(*dst, i, y);
            }
        };
        size_t first = 0, end = n;  // the columns covered wholly across
        while (first < end && coverX[first] != 256)
            pixels(first++, y0, y1);
        while (end > first && coverX[end - 1] != 256)
            pixels(--end, y0, y1);
        struct Strip {
            size_t at;
            int from, to;
            ColumnGroup group;
        };
        std::vector<Strip> strips;
        size_t done = first;
        while (done < end) {
            // The last strip may overlap the one before it: a copy written twice is the same.
            const size_t at = end - done >= 8 ? done : end >= first + 8 ? end - 8 : done;
            const size_t lanes = std::min<size_t>(8, end - at);
            int from = y0, to = y1;
            for (size_t k = 0; k < lanes; ++k) {
                from = std::max(from, fullTop[at + k]);
                to = std::min(to, fullBottom[at + k]);
            }
            to = lanes < 8 ? from - 1 : std::max(to, from - 1);  // fewer than eight whole columns in all
            if (to >= from)
                strips.push_back({at, from, to, columnGroup(offset.data() + at, s.sw)});
            for (size_t i = done; i < at + lanes; ++i) {
                pixels(i, y0, from - 1);
                pixels(i, to + 1, y1);
            }
            done = at + lanes;
        }
        // Band by band of rows, so that what a band reads and writes stays in the caches.
        constexpr int BAND = 32;
        for (int band = y0; band <= y1; band += BAND)
            for (const Strip& strip : strips) {
                const int from = std::max(strip.from, band), to = std::min(strip.to, band + BAND - 1);
                if (from <= to)
                    copyStrip(s.row(from) + x0 + qsizetype(strip.at), targetStride, s.src, stride,
                              offset.data() + strip.at, v0.data() + strip.at, dv.data() + strip.at, strip.group, from,
                              to, maxV, lastRow);
            }
        return;
    }
#endif
    for (int y = y0; y <= y1; ++y) {
        quint32* dst = s.row(y) + x0;
        // Both edges are straight, so the wholly covered columns of a row are one run.
        size_t from = 0, to = n;
        while (from < to && !whole(from, y)) {
            edge(dst[from], from, y);
            ++from;
        }
        while (to > from && !whole(to - 1, y)) {
            --to;
            edge(dst[to], to, y);
        }
        for (size_t i = from; i < to; ++i) {
            if (copies)
                dst[i] = sample(i, y) | 0xff000000;
            else
                s.out(dst[i], sample(i, y), 256);
        }
    }
}

// The same for a picture turned about a horizontal line: each row of the target shows one row
// of the picture, stretched linearly between the quad's left and right edges.
void drawRows(const Spans& s, const QPointF* p, const QTransform& inv)
{
    if (s.sw < 2)
        return;
    const double ya = p[0].y(), yb = p[3].y();
    const double ylo = std::min(ya, yb), yhi = std::max(ya, yb);
    const int y0 = std::max(s.bounds.top(), int(std::floor(ylo)));
    const int y1 = std::min(s.bounds.bottom(), int(std::ceil(yhi)) - 1);
    const int maxU = (s.sw - 1) << 16;
    const int lastColumn = s.sw - 2;
    const bool copies = s.copies();
    for (int y = y0; y <= y1; ++y) {
        const double yc = y + 0.5;
        const double t = (std::clamp(yc, ylo, yhi) - ya) / (yb - ya);
        const double left = p[0].x() + t * (p[3].x() - p[0].x());
        const double right = p[1].x() + t * (p[2].x() - p[1].x());
        const double xc = (left + right) / 2;
        const double w = inv.m13() * xc + inv.m23() * yc + inv.m33();
        const double v = (inv.m12() * xc + inv.m22() * yc + inv.m32()) / w;
        const quint32* row = s.src + std::clamp(int(std::floor(v)), 0, s.sh - 1) * s.stride;
        const quint32 coverY = overlap256(y, ylo, yhi);
        const double lo = std::min(left, right), hi = std::max(left, right);
        const int x0 = std::max(s.bounds.left(), int(std::floor(lo)));
        const int x1 = std::min(s.bounds.right(), int(std::ceil(hi)) - 1);
        // Column x samples the picture at u = (x + 0.5 - left) * scale - 0.5.
        const double scaleU = s.sw / (right - left);
        int u = int(std::lround(((x0 + 0.5 - left) * scaleU - 0.5) * 65536.0));
        const int du = int(std::lround(scaleU * 65536.0));
        auto sample = [&](int at) {
            const int cu = std::clamp(at, 0, maxU);
            const int iu = std::min(cu >> 16, lastColumn);
            const quint32 fx = quint32(cu - (iu << 16)) >> 8;
            return fx ? mix(row[iu], 256 - fx, row[iu + 1], fx) : row[iu];
        };
        // The wholly covered columns of the row.
        const int from = coverY == 256 ? std::max(x0, int(std::ceil(lo))) : x1 + 1;
        const int to = coverY == 256 ? std::min(x1, int(std::floor(hi)) - 1) : x1;
        quint32* dst = s.row(y);
        int x = x0;
        for (; x < from && x <= x1; ++x, u += du)
            s.out(dst[x], sample(u), coverY * overlap256(x, lo, hi) >> 8);
        if (copies) {
#ifdef JRV_SAMPLER_AVX2
            if (to >= x && hasAvx2())
                x += copyRowAvx2(dst + x, row, to - x + 1, u, du, maxU, lastColumn);
#endif
            for (; x <= to; ++x, u += du)
                dst[x] = sample(u) | 0xff000000;
        } else {
            for (; x <= to; ++x, u += du)
                s.out(dst[x], sample(u), 256);
        }
        for (; x <= x1; ++x, u += du)
            s.out(dst[x], sample(u), coverY * overlap256(x, lo, hi) >> 8);
    }
}

// The map from target pixels back into the picture; false when there is none.
bool inverseMap(const QPolygonF& picture, const QPolygonF& quad, QTransform* inverse)
{
    QTransform forward;
    if (!QTransform::quadToQuad(picture, quad, forward))
        return false;
    bool invertible = false;
    *inverse = forward.inverted(&invertible);
    return invertible;
}

// A quad that passed the checks, with what both ways of drawing it start from.
struct Checked {
    QImage source;  // in one of the two formats the samplers read
    QPointF p[4];
    QPolygonF sourceQuad;  // the picture's own corners
    QTransform inv;        // target pixels back into the picture
    double sign;           // +1 when the corners run clockwise on screen, -1 otherwise
    QRect bounds;          // the target pixels that may be written
    int alpha;             // the opacity, out of 256
    bool opaqueSource, opaqueTarget;
};

enum class Verdict { Refused, NothingToDraw, Draw };

// Everything that makes a quad undrawable is found here, before a pixel is written, so that a
// refused quad leaves the target as it was for the caller to draw some other way.
Verdict check(const QImage& target, const QImage& input, const QPolygonF& quad, qreal opacity, const QRect& clip,
              Checked& c)
{
    if (target.isNull() || input.isNull() || quad.size() < 4 || opacity <= 0)
        return Verdict::Refused;
    if (target.format() != QImage::Format_ARGB32_Premultiplied && target.format() != QImage::Format_RGB32)
        return Verdict::Refused;
    c.source = (input.format() == QImage::Format_ARGB32_Premultiplied || input.format() == QImage::Format_RGB32)
                   ? input
                   : input.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    c.opaqueSource = c.source.format() == QImage::Format_RGB32;
    c.opaqueTarget = target.format() == QImage::Format_RGB32;

    QPointF* p = c.p;
    for (int i = 0; i < 4; ++i) {
        p[i] = quad[i];
        if (!std::isfinite(p[i].x()) || !std::isfinite(p[i].y()))
            return Verdict::Refused;
    }
    // Convex, and which way round: the sign of every corner's turn.
    double turn = 0;
    for (int i = 0; i < 4; ++i) {
        const QPointF d1 = p[(i + 1) % 4] - p[i];
        const QPointF d2 = p[(i + 2) % 4] - p[(i + 1) % 4];
        const double cross = d1.x() * d2.y() - d1.y() * d2.x();
        if (turn == 0)
            turn = cross;
        else if (cross != 0 && (cross > 0) != (turn > 0))
            return Verdict::Refused;
    }
    double area2 = 0;
    for (int i = 0; i < 4; ++i)
        area2 += p[i].x() * p[(i + 1) % 4].y() - p[(i + 1) % 4].x() * p[i].y();
    if (std::abs(area2) < 1.0)
        return Verdict::Refused;
    c.sign = area2 > 0 ? 1.0 : -1.0;

    const int sw = c.source.width(), sh = c.source.height();
    c.sourceQuad.clear();
    c.sourceQuad << QPointF(0, 0) << QPointF(sw, 0) << QPointF(sw, sh) << QPointF(0, sh);
    if (!inverseMap(c.sourceQuad, quad, &c.inv))
        return Verdict::Refused;
    if (sw < 2 || sh < 2)
        return Verdict::Refused;
    c.bounds = clip.isNull() ? target.rect() : (clip & target.rect());
    if (c.bounds.isEmpty())
        return Verdict::NothingToDraw;
    c.alpha = std::clamp(int(std::lround(opacity * 256)), 0, 256);
    return Verdict::Draw;
}

// A picture turned about a vertical or a horizontal line (a page, a card) keeps two of its
// edges upright or level: such a quad can be drawn span by span, without a projective sample
// per pixel.
enum class Hinge { None, Columns, Rows };
Hinge hingeOf(const QPointF* p)
{
    auto same = [](double a, double b) { return std::abs(a - b) < 1e-3; };
    if (same(p[0].x(), p[3].x()) && same(p[1].x(), p[2].x()) && !same(p[0].x(), p[1].x()))
        return Hinge::Columns;
    if (same(p[0].y(), p[1].y()) && same(p[3].y(), p[2].y()) && !same(p[0].y(), p[3].y()))
        return Hinge::Rows;
    return Hinge::None;
}

// The path of every page turn and card flip: the quad snapped so that its upright (or level)
// edges are exactly so, then drawn by drawColumns or drawRows. False when the snapped quad
// has no inverse.
bool drawSpans(QImage& target, const Checked& c, Hinge hinge)
{
    const QPointF* p = c.p;
    // Worked out from the quad's own corner in steps of 1/256 pixel, so that a quad moved by
    // whole pixels gives the same pixels moved.
    double minX = p[0].x(), minY = p[0].y();
    for (int i = 0; i < 4; ++i) {
        minX = std::min(minX, p[i].x());
        minY = std::min(minY, p[i].y());
    }
    const QPoint origin(int(std::floor(minX)), int(std::floor(minY)));
    QPointF local[4];
    for (int i = 0; i < 4; ++i) {
        const QPointF d = p[i] - QPointF(origin);
        local[i] = QPointF(std::round(d.x() * 256) / 256, std::round(d.y() * 256) / 256);
    }
    if (hinge == Hinge::Columns) {  // the upright edges exactly upright
        local[3].rx() = local[0].x();
        local[2].rx() = local[1].x();
    } else {
        local[1].ry() = local[0].y();
        local[2].ry() = local[3].y();
    }
    QPolygonF localQuad;
    for (const QPointF& corner : local)
        localQuad << corner;
    QTransform invLocal;
    if (!inverseMap(c.sourceQuad, localQuad, &invLocal))
        return false;
    const Spans spans{target,
                      origin,
                      reinterpret_cast<const quint32*>(c.source.constBits()),
                      c.source.bytesPerLine() / 4,
                      c.source.width(),
                      c.source.height(),
                      c.bounds.translated(-origin),
                      quint32(c.alpha),
                      c.opaqueSource,
                      c.opaqueTarget};
    if (hinge == Hinge::Columns)
        drawColumns(spans, local, invLocal);
    else
        drawRows(spans, local, invLocal);
    return true;
}

// Any other convex quad (a turned picture under a painter that also rotates): the exact perspective sample
// every RUN pixels and a linear step in between, with edge coverage worked out per pixel only
// along the quad's borders. False for a picture too large for 16.16 sample positions.
bool drawGeneral(QImage& target, const Checked& c)
{
    const QPointF* p = c.p;
    const QTransform inv = c.inv;
    const QRect bounds = c.bounds;
    const int alpha = c.alpha;
    const bool opaqueSource = c.opaqueSource, opaqueTarget = c.opaqueTarget;
    const int sw = c.source.width(), sh = c.source.height();

    Edge edges[4];
    for (int i = 0; i < 4; ++i) {
        const QPointF a = p[i], b = p[(i + 1) % 4];
        const double dx = b.x() - a.x(), dy = b.y() - a.y();
        const double len = std::hypot(dx, dy);
        if (len < 1e-9) {
            edges[i] = {0, 0, 1e9};  // a corner where two points meet bounds nothing
            continue;
        }
        // With y down, a positive shoelace sum runs clockwise on screen: inside is to the right.
        const double nx = -dy / len * c.sign, ny = dx / len * c.sign;
        edges[i] = {nx, ny, -(nx * a.x() + ny * a.y())};
    }
    double minY = p[0].y(), maxY = p[0].y();
    for (int i = 0; i < 4; ++i) {
        minY = std::min(minY, p[i].y());
        maxY = std::max(maxY, p[i].y());
    }
    const int y0 = std::max(bounds.top(), int(std::floor(minY)));
    const int y1 = std::min(bounds.bottom(), int(std::ceil(maxY)));
    const bool blendAll = alpha < 256 || !opaqueSource;
    // Sample positions in 16.16 fixed point.
    if (sw >= 32768 || sh >= 32768)
        return false;
    const int maxU = (sw - 1) << 16, maxV = (sh - 1) << 16;
    const qsizetype stride = c.source.bytesPerLine() / 4;
    const quint32* src = reinterpret_cast<const quint32*>(c.source.constBits());
    constexpr int RUN = 32;  // exact perspective every RUN pixels, linear in between

    for (int y = y0; y <= y1; ++y) {
        // Columns the quad touches in this row of pixels.
        double xmin = 1e18, xmax = -1e18;
        const double top = y, bottom = y + 1.0;
        for (int i = 0; i < 4; ++i) {
            const QPointF a = p[i], b = p[(i + 1) % 4];
            const double lo = std::max(top, std::min(a.y(), b.y()));
            const double hi = std::min(bottom, std::max(a.y(), b.y()));
            if (lo > hi)
                continue;
            const double dy = b.y() - a.y();
            if (std::abs(dy) < 1e-12) {
                xmin = std::min({xmin, a.x(), b.x()});
                xmax = std::max({xmax, a.x(), b.x()});
                continue;
            }
            const double xa = a.x() + (lo - a.y()) / dy * (b.x() - a.x());
            const double xb = a.x() + (hi - a.y()) / dy * (b.x() - a.x());
            xmin = std::min({xmin, xa, xb});
            xmax = std::max({xmax, xa, xb});
        }
        if (xmin > xmax)
            continue;
        const int x0 = std::max(bounds.left(), int(std::floor(xmin)));
        const int x1 = std::min(bounds.right(), int(std::ceil(xmax)));
        if (x0 > x1)
            continue;

        const double yc = y + 0.5;
        // Pixels whose centres lie at least half a pixel inside every edge are fully covered.
        double fullFrom = x0, fullTo = x1;
        double e0[4];
        for (int i = 0; i < 4; ++i) {
            e0[i] = edges[i].b * yc + edges[i].c;  // at x = 0; the value at centre xc is e0 + a * xc
            const double a = edges[i].a;
            if (std::abs(a) < 1e-12) {
                if (e0[i] < 0.5)
                    fullFrom = 1e18;
            } else if (a > 0) {
                fullFrom = std::max(fullFrom, std::ceil((0.5 - e0[i]) / a - 0.5));
            } else {
                fullTo = std::min(fullTo, std::floor((0.5 - e0[i]) / a - 0.5));
            }
        }
        const int fa = int(std::clamp(fullFrom, double(x0), double(x1) + 1));
        const int fb = int(std::clamp(fullTo, double(x0) - 1, double(x1)));

        quint32* dst = reinterpret_cast<quint32*>(target.scanLine(y));
        const double ax = inv.m21() * yc + inv.m31();
        const double ay = inv.m22() * yc + inv.m32();
        const double aw = inv.m23() * yc + inv.m33();

        // The exact sample position of pixel centre xc, in 16.16 fixed point (as a double).
        auto exact = [&](double xc, double& u, double& v) {
            const double w = aw + inv.m13() * xc;
            if (w <= 1e-12)
                return false;
            const double rw = 65536.0 / w;
            u = std::clamp((ax + inv.m11() * xc) * rw - 32768.0, -1e9, 1e9);
            v = std::clamp((ay + inv.m12() * xc) * rw - 32768.0, -1e9, 1e9);
            return true;
        };
        auto edgeCover = [&](int x) {
            const double xc = x + 0.5;
            double d = 1e18;
            for (int i = 0; i < 4; ++i)
                d = std::min(d, e0[i] + edges[i].a * xc);
            return d >= 0.5 ? 256 : d <= -0.5 ? 0 : int((d + 0.5) * 256);
        };

        // One stretch of pixels [from, to]; `full` when every pixel is fully inside.
        auto run = [&](int from, int to, bool full) {
            for (int xs = from; xs <= to; xs += RUN) {
                const int n = std::min(RUN, to - xs + 1);
                double fu, fv, fue, fve;
                if (!exact(xs + 0.5, fu, fv) || !exact(xs + n + 0.5, fue, fve))
                    continue;
                int u = floorToInt(fu + 0.5), v = floorToInt(fv + 0.5);
                const int du = int(std::lround((fue - fu) / n)), dv = int(std::lround((fve - fv) / n));
                if (full && !blendAll) {
                    copyRun(dst + xs, src, stride, n, u, v, du, dv, maxU, maxV, opaqueSource);
                    continue;
                }
                for (int k = 0; k < n; ++k, u += du, v += dv) {
                    const int x = xs + k;
                    int cover = full ? 256 : edgeCover(x);
                    if (cover == 0)
                        continue;
                    const Tap t = tap(u, v, maxU, maxV);
                    const quint32* r0 = src + t.iv * stride + t.iu;
                    quint32 s = bilinear(r0, r0 + stride, t.fx, t.fy);
                    if (opaqueSource)
                        s |= 0xff000000;
                    if (cover == 256 && !blendAll) {
                        dst[x] = s;
                        continue;
                    }
                    cover = cover * alpha >> 8;
                    const quint32 sc = scale(s, quint32(cover));
                    quint32 out = sc + scale(dst[x], 256 - ((sc >> 24) + ((sc >> 24) >> 7)));
                    if (opaqueTarget)
                        out |= 0xff000000;
                    dst[x] = out;
                }
            }
        };
        if (fa > fb) {
            run(x0, x1, false);
        } else {
            if (fa > x0)
                run(x0, fa - 1, false);
            run(fa, fb, true);
            if (fb < x1)
                run(fb + 1, x1, false);
        }
    }
    return true;
}

}  // namespace

bool draw(QImage& target, const QImage& source, const QPolygonF& quad, qreal opacity, const QRect& clip)
{
    Checked c;
    switch (check(target, source, quad, opacity, clip, c)) {
    case Verdict::Refused:
        return false;
    case Verdict::NothingToDraw:
        return true;
    case Verdict::Draw:
        break;
    }
    if (const Hinge hinge = hingeOf(c.p); hinge != Hinge::None)
        return drawSpans(target, c, hinge);
    return drawGeneral(target, c);
}

}  // namespace ProjectedImage
