/*
 * Scales by the tighter axis and halves what is left over: on 750 x 1534 the frame's top left
 * lands at (0, 1434).
 */
#include "app/ReferenceFrame.h"

#include <algorithm>

namespace wobu {

Vector2 ReferenceFrame::ToScreen(float x, float y, int width, int height) {
  const float w = static_cast<float>(std::max(1, width));
  const float h = static_cast<float>(std::max(1, height));
  const float scale = std::min(w / kWidth, h / kHeight);
  const float left = (w - kWidth * scale) * 0.5f;
  const float top = (h - kHeight * scale) * 0.5f;
  return {left + x * scale, h - (top + y * scale)};
}

}  // namespace wobu
