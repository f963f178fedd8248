#pragma once

namespace wobu {

// The size of the drawing surface in pixels (the window's drawable area, or the offscreen
// target). The reference layout is 750 x 1334.
class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  static void SetSize(int width, int height);
  static void SetDpi(float dpi);
  static bool fullScreen();
  static void SetFullScreen(bool value);
};

}  // namespace wobu
