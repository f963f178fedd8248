#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace wobu {

// What an image holds, row by row, found once when it is rasterised or converted for drawing:
// runs of fully transparent pixels (drawing skips them), fully opaque ones (drawing copies
// them without reading the target) and the rest (blended). Gaps of transparency too short to
// pay for skipping are folded into their neighbours as blended runs, which changes no pixel.
class PixelRuns {
 public:
  enum class Kind : uint8_t { Clear = 0, Solid = 1, Blend = 2 };
  struct Run {
    int start = 0;
    int end = 0;  // one past the last pixel
    Kind kind = Kind::Clear;
  };

  // The runs of an ARGB8888 surface.
  static PixelRuns Scan(const SDL_Surface* surface);

  int width() const { return width_; }
  int height() const { return height_; }
  // Every pixel fully opaque.
  bool opaque() const { return opaque_; }
  // The runs of row y (0 at the top), covering the whole row in order.
  const Run* RowBegin(int y) const { return runs_.data() + rows_[static_cast<size_t>(y)]; }
  const Run* RowEnd(int y) const { return runs_.data() + rows_[static_cast<size_t>(y) + 1]; }

 private:
  int width_ = 0;
  int height_ = 0;
  bool opaque_ = false;
  std::vector<int> rows_;  // index of each row's first run; height + 1 entries
  std::vector<Run> runs_;
};

}  // namespace wobu
