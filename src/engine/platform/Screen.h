#pragma once
#include <cstdint>

#include "engine/math/Rect.h"

namespace wobu {

// What the device's sensors say about how it is held.
enum class DeviceOrientation : int32_t {
  Unknown = 0,
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  FaceUp = 5,
  FaceDown = 6,
};

// The orientation the game asks the screen to take; AutoRotation follows the device among the
// allowed ones.
enum class ScreenOrientation : int32_t {
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  AutoRotation = 5,
};

// Insets of the output nothing should be drawn under (a notch, rounded corners, a home bar), in
// output pixels, as the platform layer reports them (none on a desktop window; --safe-area tries
// some).
struct SafeAreaInsets {
  float top = 0;
  float right = 0;
  float bottom = 0;
  float left = 0;
};

// The game area the cameras and canvases fill, in pixels of the drawing resolution (the window's
// drawable area, or the offscreen target, fitted to the game's portrait shape). The reference
// layout is 750 x 1334.
class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  static void SetSize(int width, int height);
  static void SetDpi(float dpi);
  static bool fullScreen();
  static void SetFullScreen(bool value);

  // The part of the game area the device's insets leave free, in screen pixels (origin bottom
  // left): the whole game area when the insets fall outside it (a letterboxed window).
  static Rect safeArea();
  static SafeAreaInsets safeAreaInsets();
  static void SetSafeAreaInsets(SafeAreaInsets insets);

  // Draws the game at `width` x `height` pixels (no more than the game area; the render module
  // scales the picture up to fill the output): slow devices trade sharpness for speed.
  static void SetResolution(int width, int height);
  // The drawing resolution's share of the game area (1: full).
  static float renderScale();

  static DeviceOrientation deviceOrientation();
  static void SetDeviceOrientation(DeviceOrientation orientation);
  static ScreenOrientation orientation();
  static void SetOrientation(ScreenOrientation orientation);
  static bool autorotateToPortrait();
  static bool autorotateToPortraitUpsideDown();
  static bool autorotateToLandscapeLeft();
  static bool autorotateToLandscapeRight();
  static void SetAutorotation(bool portrait, bool portraitUpsideDown, bool landscapeLeft, bool landscapeRight);

  // For the render module: where the game area lies in an output of `outputWidth` x
  // `outputHeight` (output pixels, origin top left) and the drawing resolution's share.
  static void SetLayout(Rect area, int outputWidth, int outputHeight, float renderScale);
  // The game area in output pixels.
  static Rect areaInOutput();
};

}  // namespace wobu
