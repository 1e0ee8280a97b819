#include "view/animation/ProjectedImage.h"

#include <QTransform>
#include <algorithm>
#include <cmath>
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
    const __m256i t = _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(_mm256_and_si256(x, low), a), _mm256_mullo_epi16(_mm256_and_si256(y, low), b)),
        8);
    const __m256i u = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_and_si256(_mm256_srli_epi16(x, 8), low), a),
                                       _mm256_mullo_epi16(_mm256_and_si256(_mm256_srli_epi16(y, 8), low), b));
    return _mm256_or_si256(_mm256_andnot_si256(low, u), t);
}

// Four pixels: each 64-bit lane holds a left and right neighbour; only the low halves of the
// results matter.
__attribute__((target("avx2"))) inline __m256i bilinear4(const quint32* src, qsizetype stride, const int* index,
                                                       __m256i wx, __m256i wy)
{
    const __m256i top = _mm256_setr_epi64x(*reinterpret_cast<const long long*>(src + index[0]),
                                           *reinterpret_cast<const long long*>(src + index[1]),
                                           *reinterpret_cast<const long long*>(src + index[2]),
                                           *reinterpret_cast<const long long*>(src + index[3]));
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
__attribute__((target("avx2"))) int copyRunAvx2(quint32* dst, const quint32* src, qsizetype stride, int n, int& u, int& v,
                                                 int du, int dv, int maxU, int maxV, quint32 alphaBits)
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

}  // namespace

bool draw(QImage& target, const QImage& input, const QPolygonF& quad, qreal opacity, const QRect& clip)
{
    if (target.isNull() || input.isNull() || quad.size() < 4 || opacity <= 0)
        return false;
    if (target.format() != QImage::Format_ARGB32_Premultiplied && target.format() != QImage::Format_RGB32)
        return false;
    const QImage source = (input.format() == QImage::Format_ARGB32_Premultiplied || input.format() == QImage::Format_RGB32)
        ? input
        : input.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const bool opaqueSource = source.format() == QImage::Format_RGB32;
    const bool opaqueTarget = target.format() == QImage::Format_RGB32;

    QPointF p[4];
    for (int i = 0; i < 4; ++i) {
        p[i] = quad[i];
        if (!std::isfinite(p[i].x()) || !std::isfinite(p[i].y()))
            return false;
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
            return false;
    }
    double area2 = 0;
    for (int i = 0; i < 4; ++i)
        area2 += p[i].x() * p[(i + 1) % 4].y() - p[(i + 1) % 4].x() * p[i].y();
    if (std::abs(area2) < 1.0)
        return false;

    QPolygonF sourceQuad;
    sourceQuad << QPointF(0, 0) << QPointF(source.width(), 0) << QPointF(source.width(), source.height())
               << QPointF(0, source.height());
    QTransform forward;
    if (!QTransform::quadToQuad(sourceQuad, quad, forward))
        return false;
    bool invertible = false;
    const QTransform inv = forward.inverted(&invertible);
    if (!invertible)
        return false;

    Edge edges[4];
    const double sign = area2 > 0 ? 1.0 : -1.0;
    for (int i = 0; i < 4; ++i) {
        const QPointF a = p[i], b = p[(i + 1) % 4];
        const double dx = b.x() - a.x(), dy = b.y() - a.y();
        const double len = std::hypot(dx, dy);
        if (len < 1e-9) {
            edges[i] = {0, 0, 1e9};  // a corner where two points meet bounds nothing
            continue;
        }
        // With y down, a positive shoelace sum runs clockwise on screen: inside is to the right.
        const double nx = -dy / len * sign, ny = dx / len * sign;
        edges[i] = {nx, ny, -(nx * a.x() + ny * a.y())};
    }

    if (source.width() < 2 || source.height() < 2)
        return false;
    double minY = p[0].y(), maxY = p[0].y();
    for (const QPointF& c : p) {
        minY = std::min(minY, c.y());
        maxY = std::max(maxY, c.y());
    }
    const QRect bounds = clip.isNull() ? target.rect() : (clip & target.rect());
    if (bounds.isEmpty())
        return true;
    const int sw = source.width(), sh = source.height();
    const int y0 = std::max(bounds.top(), int(std::floor(minY)));
    const int y1 = std::min(bounds.bottom(), int(std::ceil(maxY)));
    const int alpha = std::clamp(int(std::lround(opacity * 256)), 0, 256);
    const bool blendAll = alpha < 256 || !opaqueSource;
    // Sample positions in 16.16 fixed point.
    if (sw >= 32768 || sh >= 32768)
        return false;
    const int maxU = (sw - 1) << 16, maxV = (sh - 1) << 16;
    const qsizetype stride = source.bytesPerLine() / 4;
    const quint32* src = reinterpret_cast<const quint32*>(source.constBits());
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

}  // namespace ProjectedImage
