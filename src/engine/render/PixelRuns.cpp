#include "engine/render/PixelRuns.h"

#include <SDL.h>

namespace wobu {
namespace {

// A gap of transparency shorter than this inside a row costs more to skip than to blend.
constexpr int kMinClear = 8;

PixelRuns::Kind KindOf(uint32_t pixel) {
  const uint32_t a = pixel >> 24;
  if (a == 0) return PixelRuns::Kind::Clear;
  if (a == 255) return PixelRuns::Kind::Solid;
  return PixelRuns::Kind::Blend;
}

}  // namespace

PixelRuns PixelRuns::Scan(const SDL_Surface* s) {
  PixelRuns out;
  if (!s || s->format->format != SDL_PIXELFORMAT_ARGB8888 || s->w < 1 || s->h < 1) return out;
  out.width_ = s->w;
  out.height_ = s->h;
  out.opaque_ = true;
  out.rows_.reserve(static_cast<size_t>(s->h) + 1);
  std::vector<Run> row;
  for (int y = 0; y < s->h; ++y) {
    out.rows_.push_back(static_cast<int>(out.runs_.size()));
    const auto* px = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                       static_cast<ptrdiff_t>(y) * s->pitch);
    row.clear();
    for (int x = 0; x < s->w;) {
      const Kind k = KindOf(px[x]);
      int e = x + 1;
      while (e < s->w && KindOf(px[e]) == k) ++e;
      if (k != Kind::Solid) out.opaque_ = false;
      row.push_back({x, e, k});
      x = e;
    }
    // Short gaps between drawn pixels are blended with them (blending a transparent pixel
    // leaves the target as it is); a clear run at either end of the row is kept, however short.
    for (size_t i = 1; i + 1 < row.size(); ++i) {
      Run& r = row[i];
      if (r.kind == Kind::Clear && r.end - r.start < kMinClear) r.kind = Kind::Blend;
    }
    for (const Run& r : row) {
      if (!out.runs_.empty() && out.rows_.back() < static_cast<int>(out.runs_.size()) &&
          out.runs_.back().kind == r.kind) {
        out.runs_.back().end = r.end;
      } else {
        out.runs_.push_back(r);
      }
    }
  }
  out.rows_.push_back(static_cast<int>(out.runs_.size()));
  return out;
}

}  // namespace wobu
