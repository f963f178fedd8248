#pragma once
// How far two drawn frames are apart, pixel by pixel.
#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace wobu::test {

struct FrameDifference {
  int pixels = 0;   // pixels with any channel off
  int largest = 0;  // the largest channel difference, in 0..255
};

inline FrameDifference CompareFrames(const Texture& a, const Texture& b) {
  FrameDifference d;
  for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
    for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
      const Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
      const float off =
          std::max({std::fabs(p.r - q.r), std::fabs(p.g - q.g), std::fabs(p.b - q.b), std::fabs(p.a - q.a)});
      const int levels = static_cast<int>(std::lround(off * 255.0f));
      if (levels > 0) ++d.pixels;
      d.largest = std::max(d.largest, levels);
    }
  }
  return d;
}

}  // namespace wobu::test
