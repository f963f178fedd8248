/*
 * Blends, tints and fills runs of 32-bit pixels, in plain, SSE2 and AVX2 versions of the same
 * integer arithmetic. A channel is multiplied by a factor of 0 to 255 and divided by 255, rounding
 * down. The SSE2 loops take four pixels a step and hand the rest to the plain loops; the AVX2
 * loops take eight and finish with one masked step. Best() picks one table of these functions on
 * its first call. A change to the rounding in one version has to be made in the others too, or
 * machines would draw different pixels.
 */
#include "engine/render/SpanKernels.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#define WOBU_HAS_AVX2_KERNELS 1
#endif

namespace wobu {

// Turns RGBA into the b g r a order that a pixel's bytes have in memory on a little-endian
// machine: the tint {255, 128, 0, 64} fills the lanes with 0, 128, 255, 64, four times over. The
// plain loops read rgba and the vector loops read lanes, so the two have to stay in step.
SpanTint::SpanTint(const uint8_t m[4]) {
  std::memcpy(rgba, m, 4);
  for (int i = 0; i < 16; i += 4) {
    lanes[i] = m[2];
    lanes[i + 1] = m[1];
    lanes[i + 2] = m[0];
    lanes[i + 3] = m[3];
  }
}

namespace {

// x / 255 rounded down, exact for x in 0..65535.
inline uint32_t Div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// Nothing is masked here, so each part must be at most 255; a larger one would spill into the
// channel above it.
inline uint32_t Pack(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return (a << 24) | (r << 16) | (g << 8) | b; }

// Blends one pixel. With source alpha 128, red 200 and a white opaque tint over an opaque target
// of red 100, a is 128 and ia 127: red becomes (200 * 128 + 100 * 127) / 255 = 150 and alpha 128 +
// 127 = 255.
inline void BlendPixel(uint32_t s, uint32_t& d, const uint8_t m[4]) {
  const uint32_t a = Div255((s >> 24) * m[3]);
  // With a at 0 the sums below would give d back unchanged, since Div255(d * 255) is d. The vector
  // loops rely on this when only some pixels of a group are transparent.
  if (a == 0) return;
  const uint32_t r = Div255(((s >> 16) & 255) * m[0]);
  const uint32_t g = Div255(((s >> 8) & 255) * m[1]);
  const uint32_t b = Div255((s & 255) * m[2]);
  const uint32_t ia = 255 - a;
  // The colour's two products are added before the one division; their sum is at most 255 * a +
  // 255 * ia = 65025, within Div255's range.
  d = Pack(a + Div255((d >> 24) * ia), Div255(r * a + ((d >> 16) & 255) * ia), Div255(g * a + ((d >> 8) & 255) * ia),
           Div255(b * a + (d & 255) * ia));
}

void BlendPlain(const uint32_t* src, uint32_t* dst, int n, const SpanTint& t) {
  for (int i = 0; i < n; ++i) BlendPixel(src[i], dst[i], t.rgba);
}

void BlendOnePlain(uint32_t src, uint32_t* dst, int n, const SpanTint& t) {
  for (int i = 0; i < n; ++i) BlendPixel(src, dst[i], t.rgba);
}

void TintPlain(const uint32_t* src, uint32_t* dst, int n, const SpanTint& t) {
  for (int i = 0; i < n; ++i) {
    const uint32_t s = src[i];
    dst[i] = Pack(255, Div255(((s >> 16) & 255) * t.rgba[0]), Div255(((s >> 8) & 255) * t.rgba[1]),
                  Div255((s & 255) * t.rgba[2]));
  }
}

void FillPlain(uint32_t* dst, int n, const uint8_t color[4]) {
  const uint32_t a = color[3];
  const uint32_t ia = 255 - a;
  // The colour is scaled by its alpha once, ahead of the loop, and rounded apart from the target's
  // part. That can end one lower than a blend: 1 over 1 at alpha 128 gives 128 / 255 + 127 / 255 =
  // 0 + 0 here, while a blend gives 255 / 255 = 1.
  const uint32_t r = Div255(color[0] * a), g = Div255(color[1] * a), b = Div255(color[2] * a);
  for (int i = 0; i < n; ++i) {
    const uint32_t d = dst[i];
    // No sum passes 255: the first part is at most a and the second at most ia.
    dst[i] = Pack(a + Div255((d >> 24) * ia), r + Div255(((d >> 16) & 255) * ia), g + Div255(((d >> 8) & 255) * ia),
                  b + Div255((d & 255) * ia));
  }
}

void SplatPlain(uint32_t* dst, int n, uint32_t value) {
  for (int i = 0; i < n; ++i) dst[i] = value;
}

// The tinted source pixel as its parts: c * a for the colours and 255 * a for the alpha
// lane (what the blend adds), and 255 - a (what it multiplies the target by).
struct OnePixel {
  uint16_t add[4];  // b g r a
  uint16_t keep;
};

// Does the half of BlendPixel that depends on the source alone, so that a run of one colour needs
// one multiply, one add and one division per channel. The largest product, 255 * 255 = 65025,
// still fits 16 bits.
OnePixel Prepare(uint32_t s, const uint8_t m[4]) {
  const uint32_t a = Div255((s >> 24) * m[3]);
  const uint32_t r = Div255(((s >> 16) & 255) * m[0]);
  const uint32_t g = Div255(((s >> 8) & 255) * m[1]);
  const uint32_t b = Div255((s & 255) * m[2]);
  return {{static_cast<uint16_t>(b * a), static_cast<uint16_t>(g * a), static_cast<uint16_t>(r * a),
           static_cast<uint16_t>(255 * a)},
          static_cast<uint16_t>(255 - a)};
}

#if defined(__SSE2__)
// Div255 on eight unsigned 16-bit lanes. The sum must not wrap: 65025, the largest product of two
// bytes, gives 65025 + 1 + 254 = 65280, which fits, but an input of 65280 or more would pass
// 65535.
inline __m128i Div255x8(__m128i x) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

// Two pixels widened to 16-bit lanes, tinted and blended over the target.
inline __m128i BlendTwo(__m128i s, __m128i d, __m128i mod, __m128i alphaLane) {
  s = Div255x8(_mm_mullo_epi16(s, mod));
  // Copies each pixel's alpha, lane 3 of its four, over all its lanes. This has to come before the
  // OR below, which turns that lane of s into 255.
  __m128i a = _mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3));
  a = _mm_shufflehi_epi16(a, _MM_SHUFFLE(3, 3, 3, 3));
  const __m128i ia = _mm_sub_epi16(_mm_set1_epi16(255), a);
  // The alpha lane blends 255 with the target's alpha, so it ends as a + da (1 - a).
  s = _mm_or_si128(s, alphaLane);
  return Div255x8(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, ia)));
}

void BlendSse2(const uint32_t* src, uint32_t* dst, int n, const SpanTint& t) {
  int i = 0;
  const __m128i zero = _mm_setzero_si128();
  // An aligned load, which the alignas on lanes allows; it takes the first eight lanes, enough for
  // two pixels.
  const __m128i mod = _mm_load_si128(reinterpret_cast<const __m128i*>(t.lanes));
  const __m128i alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
  for (; i + 4 <= n; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    // Fully transparent runs (the space around a sprite) are left alone.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(s, 24), zero)) == 0xffff) continue;
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    const __m128i lo = BlendTwo(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), mod, alphaLane);
    const __m128i hi = BlendTwo(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), mod, alphaLane);
    // Each lane is at most 255 by now, so the pack only narrows and its saturation changes
    // nothing.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
  }
  // The last 0 to 3 pixels; i is left at the first one not yet handled.
  BlendPlain(src + i, dst + i, n - i, t);
}

void BlendOneSse2(uint32_t src, uint32_t* dst, int n, const SpanTint& t) {
  const OnePixel p = Prepare(src, t.rgba);
  // keep is 255 just when the tinted alpha is 0, the case BlendPixel skips.
  if (p.keep == 255) return;
  int i = 0;
  const __m128i zero = _mm_setzero_si128();
  // _mm_set_epi16 takes the highest lane first, hence alpha down to blue. Products above 32767
  // turn negative as short but keep their bits, and the later add and logical shift treat them as
  // unsigned.
  const __m128i add = _mm_set_epi16(static_cast<short>(p.add[3]), static_cast<short>(p.add[2]),
                                    static_cast<short>(p.add[1]), static_cast<short>(p.add[0]),
                                    static_cast<short>(p.add[3]), static_cast<short>(p.add[2]),
                                    static_cast<short>(p.add[1]), static_cast<short>(p.add[0]));
  const __m128i keep = _mm_set1_epi16(static_cast<short>(p.keep));
  for (; i + 4 <= n; i += 4) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    const __m128i lo = Div255x8(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), keep), add));
    const __m128i hi = Div255x8(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), keep), add));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
  }
  BlendOnePlain(src, dst + i, n - i, t);
}

void TintSse2(const uint32_t* src, uint32_t* dst, int n, const SpanTint& t) {
  int i = 0;
  const __m128i zero = _mm_setzero_si128();
  const __m128i mod = _mm_load_si128(reinterpret_cast<const __m128i*>(t.lanes));
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xff000000u));
  for (; i + 4 <= n; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const __m128i lo = Div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), mod));
    const __m128i hi = Div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), mod));
    // The multiply leaves a tinted alpha in the fourth lane; the OR sets it to 255 as TintPlain
    // does.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_or_si128(_mm_packus_epi16(lo, hi), opaque));
  }
  TintPlain(src + i, dst + i, n - i, t);
}

void FillSse2(uint32_t* dst, int n, const uint8_t c[4]) {
  int i = 0;
  const uint32_t a = c[3];
  const __m128i zero = _mm_setzero_si128();
  const __m128i ia = _mm_set1_epi16(static_cast<short>(255 - a));
  const short sa = static_cast<short>(a), r = static_cast<short>(Div255(c[0] * a)),
              g = static_cast<short>(Div255(c[1] * a)), b = static_cast<short>(Div255(c[2] * a));
  const __m128i add = _mm_set_epi16(sa, r, g, b, sa, r, g, b);
  for (; i + 4 <= n; i += 4) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    // The add comes after the division here, unlike in BlendOneSse2, to keep FillPlain's separate
    // rounding.
    const __m128i lo = _mm_add_epi16(Div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), ia)), add);
    const __m128i hi = _mm_add_epi16(Div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), ia)), add);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
  }
  FillPlain(dst + i, n - i, c);
}

void SplatSse2(uint32_t* dst, int n, uint32_t value) {
  int i = 0;
  const __m128i v = _mm_set1_epi32(static_cast<int>(value));
  for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), v);
  SplatPlain(dst + i, n - i, value);
}
#endif

#if defined(WOBU_HAS_AVX2_KERNELS)
// Functions with this attribute may use AVX2 instructions, so they may run only once HasAvx2() has
// said yes. The small helpers carry it too, as the intrinsics need it in whichever function uses
// them.
#define WOBU_AVX2 __attribute__((target("avx2")))

WOBU_AVX2 inline __m256i Div255x16(__m256i x) {
  return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(x, _mm256_set1_epi16(1)), _mm256_srli_epi16(x, 8)), 8);
}

// The lanes of a tail of `n` (< 8) pixels.
WOBU_AVX2 inline __m256i TailMask(int n) {
  // Lane k is all ones where n > k: for n = 3 lanes 0, 1 and 2 are set and 3 to 7 are zero. The
  // masked loads and stores go by each lane's top bit.
  return _mm256_cmpgt_epi32(_mm256_set1_epi32(n), _mm256_set_epi32(7, 6, 5, 4, 3, 2, 1, 0));
}

// Four pixels in 16-bit lanes (two per 128-bit half), tinted and blended over the target.
WOBU_AVX2 inline __m256i BlendFour(__m256i s, __m256i d, __m256i mod, __m256i alphaLane) {
  s = Div255x16(_mm256_mullo_epi16(s, mod));
  __m256i a = _mm256_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3));
  a = _mm256_shufflehi_epi16(a, _MM_SHUFFLE(3, 3, 3, 3));
  const __m256i ia = _mm256_sub_epi16(_mm256_set1_epi16(255), a);
  s = _mm256_or_si256(s, alphaLane);
  return Div255x16(_mm256_add_epi16(_mm256_mullo_epi16(s, a), _mm256_mullo_epi16(d, ia)));
}

// Eight pixels: src tinted and blended over d. Unpacking and packing both work within 128-bit
// halves, so the pixels come back in order.
WOBU_AVX2 inline __m256i BlendEight(__m256i s, __m256i d, __m256i mod, __m256i alphaLane) {
  const __m256i zero = _mm256_setzero_si256();
  // lo holds pixels 0, 1, 4, 5 and hi holds 2, 3, 6, 7; packing them half by half gives 0 to 7
  // again.
  const __m256i lo = BlendFour(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), mod, alphaLane);
  const __m256i hi = BlendFour(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), mod, alphaLane);
  return _mm256_packus_epi16(lo, hi);
}

WOBU_AVX2 void BlendAvx2(const uint32_t* src, uint32_t* dst, int n, const SpanTint& t) {
  int i = 0;
  const __m256i zero = _mm256_setzero_si256();
  const __m256i mod = _mm256_load_si256(reinterpret_cast<const __m256i*>(t.lanes));
  const __m256i alphaLane = _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0);
  for (; i + 8 <= n; i += 8) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
    // Fully transparent runs (the space around a sprite) are left alone.
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_srli_epi32(s, 24), zero)) == -1) continue;
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), BlendEight(s, d, mod, alphaLane));
  }
  if (i < n) {
    // A masked load gives zero for the lanes that are off and does not touch their memory, and the
    // masked store leaves that memory as it is, so nothing past the run is read or written.
    const __m256i mask = TailMask(n - i);
    const __m256i s = _mm256_maskload_epi32(reinterpret_cast<const int*>(src + i), mask);
    const __m256i d = _mm256_maskload_epi32(reinterpret_cast<const int*>(dst + i), mask);
    _mm256_maskstore_epi32(reinterpret_cast<int*>(dst + i), mask, BlendEight(s, d, mod, alphaLane));
  }
}

WOBU_AVX2 inline __m256i BlendOneEight(__m256i d, __m256i keep, __m256i add) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i lo = Div255x16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), keep), add));
  const __m256i hi = Div255x16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), keep), add));
  return _mm256_packus_epi16(lo, hi);
}

WOBU_AVX2 void BlendOneAvx2(uint32_t src, uint32_t* dst, int n, const SpanTint& t) {
  const OnePixel p = Prepare(src, t.rgba);
  if (p.keep == 255) return;
  int i = 0;
  const auto b = static_cast<short>(p.add[0]), g = static_cast<short>(p.add[1]), r = static_cast<short>(p.add[2]),
             a = static_cast<short>(p.add[3]);
  const __m256i add = _mm256_set_epi16(a, r, g, b, a, r, g, b, a, r, g, b, a, r, g, b);
  const __m256i keep = _mm256_set1_epi16(static_cast<short>(p.keep));
  for (; i + 8 <= n; i += 8) {
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), BlendOneEight(d, keep, add));
  }
  if (i < n) {
    const __m256i mask = TailMask(n - i);
    const __m256i d = _mm256_maskload_epi32(reinterpret_cast<const int*>(dst + i), mask);
    _mm256_maskstore_epi32(reinterpret_cast<int*>(dst + i), mask, BlendOneEight(d, keep, add));
  }
}

WOBU_AVX2 inline __m256i TintEight(__m256i s, __m256i mod, __m256i opaque) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i lo = Div255x16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(s, zero), mod));
  const __m256i hi = Div255x16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(s, zero), mod));
  return _mm256_or_si256(_mm256_packus_epi16(lo, hi), opaque);
}

WOBU_AVX2 void TintAvx2(const uint32_t* src, uint32_t* dst, int n, const SpanTint& t) {
  int i = 0;
  const __m256i mod = _mm256_load_si256(reinterpret_cast<const __m256i*>(t.lanes));
  const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xff000000u));
  for (; i + 8 <= n; i += 8) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), TintEight(s, mod, opaque));
  }
  if (i < n) {
    const __m256i mask = TailMask(n - i);
    const __m256i s = _mm256_maskload_epi32(reinterpret_cast<const int*>(src + i), mask);
    _mm256_maskstore_epi32(reinterpret_cast<int*>(dst + i), mask, TintEight(s, mod, opaque));
  }
}

WOBU_AVX2 inline __m256i FillEight(__m256i d, __m256i ia, __m256i add) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i lo = _mm256_add_epi16(Div255x16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), ia)), add);
  const __m256i hi = _mm256_add_epi16(Div255x16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), ia)), add);
  return _mm256_packus_epi16(lo, hi);
}

WOBU_AVX2 void FillAvx2(uint32_t* dst, int n, const uint8_t c[4]) {
  int i = 0;
  const uint32_t a = c[3];
  const __m256i ia = _mm256_set1_epi16(static_cast<short>(255 - a));
  const short sa = static_cast<short>(a), r = static_cast<short>(Div255(c[0] * a)),
              g = static_cast<short>(Div255(c[1] * a)), b = static_cast<short>(Div255(c[2] * a));
  const __m256i add = _mm256_set_epi16(sa, r, g, b, sa, r, g, b, sa, r, g, b, sa, r, g, b);
  for (; i + 8 <= n; i += 8) {
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), FillEight(d, ia, add));
  }
  if (i < n) {
    const __m256i mask = TailMask(n - i);
    const __m256i d = _mm256_maskload_epi32(reinterpret_cast<const int*>(dst + i), mask);
    _mm256_maskstore_epi32(reinterpret_cast<int*>(dst + i), mask, FillEight(d, ia, add));
  }
}

WOBU_AVX2 void SplatAvx2(uint32_t* dst, int n, uint32_t value) {
  int i = 0;
  const __m256i v = _mm256_set1_epi32(static_cast<int>(value));
  for (; i + 8 <= n; i += 8) _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), v);
  if (i < n) _mm256_maskstore_epi32(reinterpret_cast<int*>(dst + i), TailMask(n - i), v);
}
#endif

// The order must follow the fields of SpanKernels. blend and tint have the same signature, so the
// compiler would accept them swapped.
const SpanKernels kPlain{BlendPlain, BlendOnePlain, TintPlain, FillPlain, SplatPlain};
#if defined(__SSE2__)
const SpanKernels kSse2{BlendSse2, BlendOneSse2, TintSse2, FillSse2, SplatSse2};
#endif
#if defined(WOBU_HAS_AVX2_KERNELS)
const SpanKernels kAvx2{BlendAvx2, BlendOneAvx2, TintAvx2, FillAvx2, SplatAvx2};
#endif

bool HasAvx2() {
#if defined(WOBU_HAS_AVX2_KERNELS)
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
#else
  return false;
#endif
}

}  // namespace

const SpanKernels& SpanKernels::Best() {
  // Runs once, on the first call, even with several threads. The written return type matters:
  // without it the lambda would return a copy of the table, and BestName(), which compares
  // addresses, would match none.
  static const SpanKernels& best = []() -> const SpanKernels& {
#if defined(WOBU_HAS_AVX2_KERNELS)
    if (HasAvx2()) return kAvx2;
#endif
#if defined(__SSE2__)
    return kSse2;
#else
    return kPlain;
#endif
  }();
  return best;
}

const SpanKernels& SpanKernels::Plain() { return kPlain; }

const char* SpanKernels::BestName() {
#if defined(WOBU_HAS_AVX2_KERNELS)
  if (&Best() == &kAvx2) return "avx2";
#endif
#if defined(__SSE2__)
  if (&Best() == &kSse2) return "sse2";
#endif
  return "plain";
}

}  // namespace wobu
