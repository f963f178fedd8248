#include "engine/render/SoftwareBlit.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace wobu {
namespace {

// x / 255 for x in 0..65535, exact.
inline uint32_t Div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

struct Mod {
  uint32_t r, g, b, a;
};

// One source pixel onto one target pixel (both ARGB8888).
inline void Put(uint32_t s, uint32_t& d, const Mod& m, BlendMode mode) {
  const uint32_t a = Div255((s >> 24) * m.a);
  if (a == 0) return;
  const uint32_t r = Div255(((s >> 16) & 255) * m.r);
  const uint32_t g = Div255(((s >> 8) & 255) * m.g);
  const uint32_t b = Div255((s & 255) * m.b);
  const uint32_t dr = (d >> 16) & 255, dg = (d >> 8) & 255, db = d & 255, da = d >> 24;
  const uint32_t ia = 255 - a;
  switch (mode) {
    case BlendMode::Alpha:
      d = ((a + Div255(da * ia)) << 24) | (Div255(r * a + dr * ia) << 16) | (Div255(g * a + dg * ia) << 8) |
          Div255(b * a + db * ia);
      break;
    case BlendMode::Additive:
      d = (da << 24) | (std::min(255u, dr + Div255(r * a)) << 16) | (std::min(255u, dg + Div255(g * a)) << 8) |
          std::min(255u, db + Div255(b * a));
      break;
    case BlendMode::Multiply:
      // As SDL defines it: src * dst + dst * (1 - srcA).
      d = (da << 24) | (std::min(255u, Div255(Div255(r * a) * dr) + Div255(dr * ia)) << 16) |
          (std::min(255u, Div255(Div255(g * a) * dg) + Div255(dg * ia)) << 8) |
          std::min(255u, Div255(Div255(b * a) * db) + Div255(db * ia));
      break;
  }
}

#if defined(__SSE2__)
inline __m128i Div255x8(__m128i x) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

// Two pixels widened to 16-bit lanes (b g r a | b g r a), tinted and blended over the target.
inline __m128i BlendTwo(__m128i s, __m128i d, __m128i mod, __m128i alphaLane) {
  s = Div255x8(_mm_mullo_epi16(s, mod));
  __m128i a = _mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3));
  a = _mm_shufflehi_epi16(a, _MM_SHUFFLE(3, 3, 3, 3));
  const __m128i ia = _mm_sub_epi16(_mm_set1_epi16(255), a);
  // The alpha lane blends 255 with the target's alpha, so it ends as a + da (1 - a).
  s = _mm_or_si128(s, alphaLane);
  return Div255x8(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, ia)));
}
#endif

// A run of source pixels over a run of target pixels.
void BlendSpan(const uint32_t* src, uint32_t* dst, int n, const Mod& m, BlendMode mode) {
  int i = 0;
#if defined(__SSE2__)
  if (mode == BlendMode::Alpha) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i mod = _mm_set_epi16(static_cast<short>(m.a), static_cast<short>(m.r), static_cast<short>(m.g),
                                      static_cast<short>(m.b), static_cast<short>(m.a), static_cast<short>(m.r),
                                      static_cast<short>(m.g), static_cast<short>(m.b));
    const __m128i alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    for (; i + 4 <= n; i += 4) {
      const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
      // Fully transparent runs (the space around a sprite) are left alone.
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(s, 24), zero)) == 0xffff) continue;
      const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
      const __m128i lo = BlendTwo(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), mod, alphaLane);
      const __m128i hi = BlendTwo(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), mod, alphaLane);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
    }
  }
#endif
  for (; i < n; ++i) Put(src[i], dst[i], m, mode);
}

}  // namespace

void SoftwareBlit(const SDL_Surface* source, PixelRect from, SDL_Surface* target, PixelRect to, PixelRect clip,
                  const uint8_t mod[4], BlendMode mode) {
  if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0 || mod[3] == 0) return;
  const int x0 = std::max({to.x, clip.x, 0});
  const int y0 = std::max({to.y, clip.y, 0});
  const int x1 = std::min({to.x + to.w, clip.x + clip.w, target->w});
  const int y1 = std::min({to.y + to.h, clip.y + clip.h, target->h});
  if (x1 <= x0 || y1 <= y0) return;
  const Mod m{mod[0], mod[1], mod[2], mod[3]};
  const int n = x1 - x0;
  const bool oneToOne = from.w == to.w;
  // Nearest source column of every target column, sampled at pixel centres.
  std::vector<int> columns;
  std::vector<uint32_t> gathered;
  if (!oneToOne) {
    columns.resize(static_cast<size_t>(n));
    gathered.resize(static_cast<size_t>(n));
    for (int x = x0; x < x1; ++x) {
      const int64_t sx = from.x + (static_cast<int64_t>(2 * (x - to.x) + 1) * from.w) / (2 * to.w);
      columns[static_cast<size_t>(x - x0)] = static_cast<int>(std::clamp<int64_t>(sx, 0, source->w - 1));
    }
  }
  const auto* srcBase = static_cast<const uint8_t*>(source->pixels);
  auto* dstBase = static_cast<uint8_t*>(target->pixels);
  for (int y = y0; y < y1; ++y) {
    int sy = from.y + static_cast<int>((static_cast<int64_t>(2 * (y - to.y) + 1) * from.h) / (2 * to.h));
    sy = std::clamp(sy, 0, source->h - 1);
    const auto* src = reinterpret_cast<const uint32_t*>(srcBase + static_cast<ptrdiff_t>(sy) * source->pitch);
    auto* dst = reinterpret_cast<uint32_t*>(dstBase + static_cast<ptrdiff_t>(y) * target->pitch) + x0;
    if (oneToOne) {
      BlendSpan(src + from.x + (x0 - to.x), dst, n, m, mode);
    } else {
      for (int i = 0; i < n; ++i) gathered[static_cast<size_t>(i)] = src[columns[static_cast<size_t>(i)]];
      BlendSpan(gathered.data(), dst, n, m, mode);
    }
  }
}

void SoftwareBlitAffine(const SDL_Surface* source, PixelRect from, SDL_Surface* target, const float m[6],
                        PixelRect clip, const uint8_t mod[4], BlendMode mode) {
  if (from.w <= 0 || from.h <= 0 || mod[3] == 0) return;
  for (int i = 0; i < 6; ++i)
    if (!std::isfinite(m[i])) return;
  const float det = m[0] * m[3] - m[1] * m[2];
  if (std::fabs(det) < 1e-9f) return;
  // Target pixel -> source pixel.
  const float k0 = m[3] / det, k1 = -m[1] / det, k2 = -m[2] / det, k3 = m[0] / det;
  const float k4 = -(k0 * m[4] + k1 * m[5]), k5 = -(k2 * m[4] + k3 * m[5]);
  // The target box of the source rectangle's corners.
  float bx0 = 1e30f, by0 = 1e30f, bx1 = -1e30f, by1 = -1e30f;
  for (float u : {static_cast<float>(from.x), static_cast<float>(from.x + from.w)})
    for (float v : {static_cast<float>(from.y), static_cast<float>(from.y + from.h)}) {
      const float x = m[0] * u + m[1] * v + m[4];
      const float y = m[2] * u + m[3] * v + m[5];
      bx0 = std::min(bx0, x);
      bx1 = std::max(bx1, x);
      by0 = std::min(by0, y);
      by1 = std::max(by1, y);
    }
  // Clamped before the casts: a huge zoom must not overflow an int.
  auto toInt = [](float v) { return static_cast<int>(std::clamp(v, -1e7f, 1e7f)); };
  const int x0 = std::max({toInt(std::floor(bx0)), clip.x, 0});
  const int y0 = std::max({toInt(std::floor(by0)), clip.y, 0});
  const int x1 = std::min({toInt(std::ceil(bx1)), clip.x + clip.w, target->w});
  const int y1 = std::min({toInt(std::ceil(by1)), clip.y + clip.h, target->h});
  if (x1 <= x0 || y1 <= y0) return;
  const Mod md{mod[0], mod[1], mod[2], mod[3]};
  std::vector<uint32_t> gathered(static_cast<size_t>(x1 - x0));
  const auto* src = static_cast<const uint32_t*>(source->pixels);
  const int pitch = source->pitch / 4;
  auto* dstBase = static_cast<uint8_t*>(target->pixels);
  const float ulo = static_cast<float>(from.x), uhi = static_cast<float>(from.x + from.w);
  const float vlo = static_cast<float>(from.y), vhi = static_cast<float>(from.y + from.h);
  for (int y = y0; y < y1; ++y) {
    const float cy = static_cast<float>(y) + 0.5f;
    // At the centre of pixel x: u = u0 + k0 x, v = v0 + k2 x.
    const float u0 = k0 * 0.5f + k1 * cy + k4;
    const float v0 = k2 * 0.5f + k3 * cy + k5;
    // The part of the row whose samples fall inside the source rectangle.
    float xa = static_cast<float>(x0), xb = static_cast<float>(x1);
    auto narrow = [&](float c0, float dc, float lo, float hi) {
      if (std::fabs(dc) < 1e-12f) {
        if (c0 < lo || c0 >= hi) xb = xa - 1;
        return;
      }
      float a = (lo - c0) / dc, b = (hi - c0) / dc;
      if (a > b) std::swap(a, b);
      xa = std::max(xa, a);
      xb = std::min(xb, b);
    };
    narrow(u0, k0, ulo, uhi);
    narrow(v0, k2, vlo, vhi);
    const int xs = std::max(x0, static_cast<int>(std::ceil(xa - 1e-4f)));
    const int xe = std::min(x1, static_cast<int>(std::ceil(xb - 1e-4f)));
    if (xe <= xs) continue;
    float u = u0 + k0 * static_cast<float>(xs);
    float v = v0 + k2 * static_cast<float>(xs);
    for (int x = xs; x < xe; ++x, u += k0, v += k2) {
      const int iu = static_cast<int>(std::clamp(u, ulo, uhi - 1.0f));
      const int iv = static_cast<int>(std::clamp(v, vlo, vhi - 1.0f));
      gathered[static_cast<size_t>(x - xs)] = src[iv * pitch + iu];
    }
    auto* dst = reinterpret_cast<uint32_t*>(dstBase + static_cast<ptrdiff_t>(y) * target->pitch) + xs;
    BlendSpan(gathered.data(), dst, xe - xs, md, mode);
  }
}

}  // namespace wobu
