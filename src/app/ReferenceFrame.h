#pragma once
#include "engine/math/Vector2.h"

namespace wobu {

// The 750 x 1334 frame screens are laid out in, on a screen of any shape: scaled evenly to fit
// and centred, as the canvases see it (a screen taller than the reference has its extra height
// split above and below the frame).
class ReferenceFrame {
 public:
  static constexpr float kWidth = 750.0f;
  static constexpr float kHeight = 1334.0f;

  // A point of the frame (origin top left, y down) as a screen point (pixels, origin bottom left)
  // of a `width` x `height` screen.
  static Vector2 ToScreen(float x, float y, int width, int height);
};

}  // namespace wobu
