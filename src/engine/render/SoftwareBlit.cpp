#include "engine/render/SoftwareBlit.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/render/PixelRuns.h"
#include "engine/render/SpanKernels.h"

namespace wobu {
namespace {

// x / 255 for x in 0..65535, exact.
inline uint32_t Div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// Additive and multiplying blends, one pixel at a time (glows and shadows are small).
void BlendOther(const uint32_t* src, uint32_t* dst, int n, const uint8_t m[4], BlendMode mode) {
  for (int i = 0; i < n; ++i) {
    const uint32_t s = src[i];
    const uint32_t a = Div255((s >> 24) * m[3]);
    if (a == 0) continue;
    const uint32_t r = Div255(((s >> 16) & 255) * m[0]);
    const uint32_t g = Div255(((s >> 8) & 255) * m[1]);
    const uint32_t b = Div255((s & 255) * m[2]);
    uint32_t& d = dst[i];
    const uint32_t dr = (d >> 16) & 255, dg = (d >> 8) & 255, db = d & 255, da = d >> 24;
    const uint32_t ia = 255 - a;
    if (mode == BlendMode::Additive) {
      d = (da << 24) | (std::min(255u, dr + Div255(r * a)) << 16) | (std::min(255u, dg + Div255(g * a)) << 8) |
          std::min(255u, db + Div255(b * a));
    } else {
      // As SDL defines it: src * dst + dst * (1 - srcA).
      d = (da << 24) | (std::min(255u, Div255(Div255(r * a) * dr) + Div255(dr * ia)) << 16) |
          (std::min(255u, Div255(Div255(g * a) * dg) + Div255(dg * ia)) << 8) |
          std::min(255u, Div255(Div255(b * a) * db) + Div255(db * ia));
    }
  }
}

// How runs of source pixels land on the target.
class SpanWriter {
 public:
  SpanWriter(const uint8_t mod[4], BlendMode mode) : tint_(mod), mode_(mode), k_(SpanKernels::Best()) {
    // Opaque pixels under an opaque tint need no blending: copied, or tinted.
    solidCopies_ = mode == BlendMode::Alpha && mod[3] == 255;
    plain_ = solidCopies_ && mod[0] == 255 && mod[1] == 255 && mod[2] == 255;
  }
  bool plainCopy() const { return plain_; }
  // The target is not drawn yet and stands for one colour: what is blended goes over that.
  void SetUnder(uint32_t pixel) {
    under_ = pixel;
    hasUnder_ = true;
  }
  bool hasUnder() const { return hasUnder_; }
  void Under(uint32_t* dst, int n) const { k_.splat(dst, n, under_); }

  void Blend(const uint32_t* src, uint32_t* dst, int n) const {
    if (hasUnder_) k_.splat(dst, n, under_);
    if (mode_ == BlendMode::Alpha) {
      k_.blend(src, dst, n, tint_);
    } else {
      BlendOther(src, dst, n, tint_.rgba, mode_);
    }
  }
  void Solid(const uint32_t* src, uint32_t* dst, int n) const {
    if (plain_) {
      std::memcpy(dst, src, static_cast<size_t>(n) * 4);
    } else if (solidCopies_) {
      k_.tint(src, dst, n, tint_);
    } else {
      Blend(src, dst, n);
    }
  }
  void Run(PixelRuns::Kind kind, const uint32_t* src, uint32_t* dst, int n) const {
    if (kind == PixelRuns::Kind::Solid) {
      Solid(src, dst, n);
    } else if (kind == PixelRuns::Kind::Blend) {
      Blend(src, dst, n);
    }
  }
  // A run of one source pixel drawn n times.
  void RunOne(PixelRuns::Kind kind, uint32_t src, uint32_t* dst, int n) const {
    if (kind == PixelRuns::Kind::Clear) return;
    if (kind == PixelRuns::Kind::Solid && solidCopies_) {
      uint32_t put = src;
      if (!plain_) k_.tint(&src, &put, 1, tint_);
      k_.splat(dst, n, put);
    } else if (hasUnder_) {
      uint32_t put = under_;
      Blend(&src, &put, 1);
      k_.splat(dst, n, put);
    } else if (mode_ == BlendMode::Alpha) {
      k_.blendOne(src, dst, n, tint_);
    } else {
      for (int i = 0; i < n; ++i) BlendOther(&src, dst + i, 1, tint_.rgba, mode_);
    }
  }

 private:
  SpanTint tint_;
  BlendMode mode_;
  const SpanKernels& k_;
  bool solidCopies_ = false;
  bool plain_ = false;
  uint32_t under_ = 0;
  bool hasUnder_ = false;
};

// Which source column each target column of a scaled copy samples (nearest, at pixel
// centres), and the stretches where that is one column repeated (drawn bigger) or consecutive
// columns (drawn at about the same size): those are drawn straight from the source row.
class ColumnMap {
 public:
  ColumnMap(PixelRect from, PixelRect to, int x0, int x1, int sourceWidth) : x0_(x0) {
    const int n = x1 - x0;
    columns_.resize(static_cast<size_t>(n));
    for (int x = x0; x < x1; ++x) {
      const int64_t sx = from.x + (static_cast<int64_t>(2 * (x - to.x) + 1) * from.w) / (2 * to.w);
      columns_[static_cast<size_t>(x - x0)] = static_cast<int>(std::clamp<int64_t>(sx, 0, sourceWidth - 1));
    }
    for (int i = 0; i < n;) {
      int e = i + 1;
      const bool repeat = e < n && columns_[static_cast<size_t>(e)] == columns_[static_cast<size_t>(i)];
      const int step = repeat ? 0 : 1;
      while (e < n && columns_[static_cast<size_t>(e)] == columns_[static_cast<size_t>(e - 1)] + step) ++e;
      stretches_.push_back({x0 + i, x0 + e, columns_[static_cast<size_t>(i)], repeat});
      i = e;
    }
    // Short stretches cost more to switch between than a plain gather.
    useStretches_ = static_cast<int>(stretches_.size()) * 8 <= n;
    // For every source column from the rectangle's left, the first target column sampling it
    // or one further right (x1 when none does).
    fromX_ = from.x;
    firstAtLeast_.resize(static_cast<size_t>(from.w) + 1);
    int x = x0;
    for (int c = 0; c <= from.w; ++c) {
      while (x < x1 && columns_[static_cast<size_t>(x - x0)] < from.x + c) ++x;
      firstAtLeast_[static_cast<size_t>(c)] = x;
    }
  }

  // The first target column (within x0 .. x1) whose source column is at least `s`.
  int FirstAtLeast(int s) const {
    const int c = s - fromX_;
    if (c <= 0) return firstAtLeast_.front();
    if (c >= static_cast<int>(firstAtLeast_.size())) return firstAtLeast_.back();
    return firstAtLeast_[static_cast<size_t>(c)];
  }

  // Source pixels of target columns [a, b) of a row into out[0 .. b - a).
  void Gather(const uint32_t* row, int a, int b, uint32_t* out) const {
    for (int x = a; x < b; ++x) out[x - a] = row[columns_[static_cast<size_t>(x - x0_)]];
  }

  // One run of target columns [a, b) from a source row.
  void Draw(const SpanWriter& writer, PixelRuns::Kind kind, const uint32_t* row, uint32_t* dst, int a, int b,
            uint32_t* scratch) const {
    if (!useStretches_) {
      if (kind == PixelRuns::Kind::Solid && writer.plainCopy()) {
        Gather(row, a, b, dst + a);
      } else {
        Gather(row, a, b, scratch);
        writer.Run(kind, scratch, dst + a, b - a);
      }
      return;
    }
    // The first stretch that ends after a.
    auto it = std::upper_bound(stretches_.begin(), stretches_.end(), a,
                               [](int x, const Stretch& st) { return x < st.end; });
    for (; it != stretches_.end() && it->start < b; ++it) {
      const int s = std::max(a, it->start), e = std::min(b, it->end);
      if (it->repeat) {
        writer.RunOne(kind, row[it->column], dst + s, e - s);
      } else {
        writer.Run(kind, row + it->column + (s - it->start), dst + s, e - s);
      }
    }
  }

 private:
  struct Stretch {
    int start;
    int end;
    int column;
    bool repeat;
  };
  int x0_;
  int fromX_ = 0;
  std::vector<int> columns_;
  std::vector<int> firstAtLeast_;
  std::vector<Stretch> stretches_;
  bool useStretches_ = false;
};

}  // namespace

void SoftwareBlit(const SDL_Surface* source, const PixelRuns* runs, PixelRect from, SDL_Surface* target, PixelRect to,
                  PixelRect clip, const uint8_t mod[4], BlendMode mode, const uint32_t* under) {
  const int x0 = std::max({to.x, clip.x, 0});
  const int y0 = std::max({to.y, clip.y, 0});
  const int x1 = std::min({to.x + to.w, clip.x + clip.w, target->w});
  const int y1 = std::min({to.y + to.h, clip.y + clip.h, target->h});
  if (x1 <= x0 || y1 <= y0) return;
  // The runs describe the source only while the rectangle lies inside it.
  if (runs && (from.x < 0 || from.y < 0 || from.x + from.w > source->w || from.y + from.h > source->h ||
               runs->width() != source->w || runs->height() != source->h))
    runs = nullptr;
  auto* dstBase = static_cast<uint8_t*>(target->pixels);
  const bool nothing = from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0 || mod[3] == 0;
  if (under && (nothing || !runs)) {
    // The colour under is written as a fill would have been; the image then goes on top.
    for (int y = y0; y < y1; ++y)
      SpanKernels::Best().splat(reinterpret_cast<uint32_t*>(dstBase + static_cast<ptrdiff_t>(y) * target->pitch) + x0,
                                x1 - x0, *under);
    under = nullptr;
  }
  if (nothing) return;
  SpanWriter writer(mod, mode);
  if (under) writer.SetUnder(*under);
  const int n = x1 - x0;
  const bool oneToOne = from.w == to.w;
  std::optional<ColumnMap> columns;
  std::vector<uint32_t> gathered;
  if (!oneToOne) {
    columns.emplace(from, to, x0, x1, source->w);
    gathered.resize(static_cast<size_t>(n));
  }
  const auto* srcBase = static_cast<const uint8_t*>(source->pixels);
  for (int y = y0; y < y1; ++y) {
    int sy = from.y + static_cast<int>((static_cast<int64_t>(2 * (y - to.y) + 1) * from.h) / (2 * to.h));
    sy = std::clamp(sy, 0, source->h - 1);
    const auto* src = reinterpret_cast<const uint32_t*>(srcBase + static_cast<ptrdiff_t>(sy) * source->pitch);
    auto* dst = reinterpret_cast<uint32_t*>(dstBase + static_cast<ptrdiff_t>(y) * target->pitch);
    if (!runs) {
      if (oneToOne) {
        writer.Blend(src + from.x + (x0 - to.x), dst + x0, n);
      } else {
        columns->Gather(src, x0, x1, gathered.data());
        writer.Blend(gathered.data(), dst + x0, n);
      }
      continue;
    }
    int done = x0;  // with a colour under: where the row is written up to
    for (const PixelRuns::Run* r = runs->RowBegin(sy); r != runs->RowEnd(sy); ++r) {
      if (r->kind == PixelRuns::Kind::Clear && !under) continue;
      int a = 0, b = 0;  // the run's target columns
      if (oneToOne) {
        a = r->start - from.x + to.x;
        b = r->end - from.x + to.x;
      } else {
        a = columns->FirstAtLeast(r->start);
        b = columns->FirstAtLeast(r->end);
      }
      a = std::max(a, x0);
      b = std::min(b, x1);
      if (b <= a) continue;
      if (under) {
        if (a > done) writer.Under(dst + done, a - done);
        done = std::max(done, b);
        if (r->kind == PixelRuns::Kind::Clear) {
          writer.Under(dst + a, b - a);
          continue;
        }
      }
      if (oneToOne) {
        writer.Run(r->kind, src + from.x + (a - to.x), dst + a, b - a);
      } else {
        columns->Draw(writer, r->kind, src, dst, a, b, gathered.data());
      }
    }
    if (under && done < x1) writer.Under(dst + done, x1 - done);
  }
}

void SoftwareBlitAffine(const SDL_Surface* source, const PixelRuns* runs, PixelRect from, SDL_Surface* target,
                        const float m[6], PixelRect clip, const uint8_t mod[4], BlendMode mode) {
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
  const SpanWriter writer(mod, mode);
  // A wholly opaque source is copied (or tinted) without reading the target.
  const bool opaque = runs && runs->opaque() && runs->width() == source->w && runs->height() == source->h;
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
    if (opaque) {
      writer.Solid(gathered.data(), dst, xe - xs);
    } else {
      writer.Blend(gathered.data(), dst, xe - xs);
    }
  }
}

void SoftwareFill(SDL_Surface* target, PixelRect rect, PixelRect clip, const uint8_t color[4]) {
  if (color[3] == 0) return;
  const int x0 = std::max({rect.x, clip.x, 0});
  const int y0 = std::max({rect.y, clip.y, 0});
  const int x1 = std::min({rect.x + rect.w, clip.x + clip.w, target->w});
  const int y1 = std::min({rect.y + rect.h, clip.y + clip.h, target->h});
  if (x1 <= x0 || y1 <= y0) return;
  const SpanKernels& k = SpanKernels::Best();
  const uint32_t solid = 0xff000000u | (uint32_t{color[0]} << 16) | (uint32_t{color[1]} << 8) | color[2];
  auto* base = static_cast<uint8_t*>(target->pixels);
  for (int y = y0; y < y1; ++y) {
    auto* dst = reinterpret_cast<uint32_t*>(base + static_cast<ptrdiff_t>(y) * target->pitch) + x0;
    if (color[3] == 255) {
      k.splat(dst, x1 - x0, solid);
    } else {
      k.fill(dst, x1 - x0, color);
    }
  }
}

}  // namespace wobu
