/*
 * Reads and writes the one ScreenState of the current engine; nothing here keeps data of its own.
 * The layout (game area, output size, scale) and the platform's insets come in through setters,
 * and safeArea() combines them on demand into screen pixels. SetResolution only records a wish in
 * requestedScale; the drawing size and the scale in force change through SetSize and SetLayout. A
 * change of orientation is also passed to SDL as a hint.
 */
#include "engine/platform/Screen.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"

namespace wobu {
namespace {

ScreenState& State() { return Engine::Current().screen(); }

// NaN, infinite and negative values become 0, so a bad inset report cannot spoil the min/max steps
// in safeArea().
float Finite(float v) { return std::isfinite(v) && v > 0 ? v : 0.0f; }

// SDL's orientation hint, which the mobile ports read when they turn the screen.
void PublishOrientations(const ScreenState& s) {
  std::string hint;
  auto add = [&](bool allowed, const char* name) {
    if (!allowed) return;
    if (!hint.empty()) hint += ' ';
    hint += name;
  };
  // The four flags count only under AutoRotation; otherwise exactly the one fixed orientation is
  // named. With both landscape flags set the hint reads "LandscapeLeft LandscapeRight", the
  // space-separated list SDL expects.
  const bool autoRotate = s.orientation == static_cast<int>(ScreenOrientation::AutoRotation);
  add(autoRotate ? s.autorotateToPortrait : s.orientation == 1, "Portrait");
  add(autoRotate ? s.autorotateToPortraitUpsideDown : s.orientation == 2, "PortraitUpsideDown");
  add(autoRotate ? s.autorotateToLandscapeLeft : s.orientation == 3, "LandscapeLeft");
  add(autoRotate ? s.autorotateToLandscapeRight : s.orientation == 4, "LandscapeRight");
  // With no orientation allowed, the hint set before stays in force.
  if (!hint.empty()) SDL_SetHint(SDL_HINT_ORIENTATIONS, hint.c_str());
}

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
float Screen::dpi() { return State().dpi; }
void Screen::SetSize(int width, int height) {
  auto& s = State();
  // At least one pixel each way, so sizes derived from these never collapse to zero.
  s.width = width > 0 ? width : 1;
  s.height = height > 0 ? height : 1;
}
void Screen::SetDpi(float dpi) { State().dpi = dpi; }
bool Screen::fullScreen() { return State().fullScreen; }
void Screen::SetFullScreen(bool value) { State().fullScreen = value; }

void Screen::SetLayout(Rect area, int outputWidth, int outputHeight, float renderScale) {
  auto& s = State();
  s.area = area;
  s.outputWidth = outputWidth;
  s.outputHeight = outputHeight;
  // Only a share above 0 and up to 1 is kept; 0, 1.5 or NaN fall back to full resolution.
  s.renderScale = renderScale > 0 && renderScale <= 1 ? renderScale : 1.0f;
}

Rect Screen::areaInOutput() {
  const auto& s = State();
  // Before a layout with a real area is set, the drawing size stands in for it, placed at the
  // origin.
  if (s.area.width > 0 && s.area.height > 0) return s.area;
  return {0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}

SafeAreaInsets Screen::safeAreaInsets() {
  const auto& s = State();
  return {s.insetTop, s.insetRight, s.insetBottom, s.insetLeft};
}

void Screen::SetSafeAreaInsets(SafeAreaInsets insets) {
  auto& s = State();
  s.insetTop = Finite(insets.top);
  s.insetRight = Finite(insets.right);
  s.insetBottom = Finite(insets.bottom);
  s.insetLeft = Finite(insets.left);
}

Rect Screen::safeArea() {
  const auto& s = State();
  const Rect area = areaInOutput();
  // With no output size known, the output is taken to end where the game area does.
  const float outputW = s.outputWidth > 0 ? static_cast<float>(s.outputWidth) : area.xMax();
  const float outputH = s.outputHeight > 0 ? static_cast<float>(s.outputHeight) : area.yMax();
  // The free part of the output, cut to the game area (top-left origin, output pixels).
  const float x0 = std::max(area.x, s.insetLeft);
  const float x1 = std::min(area.xMax(), outputW - s.insetRight);
  const float y0 = std::max(area.y, s.insetTop);
  const float y1 = std::min(area.yMax(), outputH - s.insetBottom);
  // Screen pixels: from the game area's bottom left, at the drawing resolution.
  const float k = static_cast<float>(s.width) / std::max(1.0f, area.width);
  // Insets that overlap would give a negative extent; it is cut to an empty rectangle instead.
  const float w = std::max(0.0f, x1 - x0) * k;
  const float h = std::max(0.0f, y1 - y0) * k;
  // Flips y, as the area counts down from the top and the result up from the bottom. Area and
  // output 750 x 1334, width 375, insets 88 above and 68 below: k is 0.5, y1 is 1266, so y = (1334
  // - 1266) * 0.5 = 34 and the height is (1266 - 88) * 0.5 = 589.
  return {(x0 - area.x) * k, (area.yMax() - std::max(y1, y0)) * k, w, h};
}

void Screen::SetResolution(int width, int height) {
  auto& s = State();
  const Rect area = areaInOutput();
  if (width < 1 || height < 1 || area.width < 1 || area.height < 1) return;
  // Asked in pixels of the present drawing resolution's game area.
  const float unscaledW = area.width, unscaledH = area.height;
  // The smaller ratio wins, so the picture keeps its shape and fits both limits: 375 x 1334 asked
  // of a 750 x 1334 area gives 0.5.
  const float scale = std::min(static_cast<float>(width) / unscaledW, static_cast<float>(height) / unscaledH);
  s.requestedScale = std::clamp(scale, 0.05f, 1.0f);
}

float Screen::renderScale() { return State().renderScale; }

DeviceOrientation Screen::deviceOrientation() { return static_cast<DeviceOrientation>(State().deviceOrientation); }
void Screen::SetDeviceOrientation(DeviceOrientation orientation) {
  // Only recorded; unlike SetOrientation, this leaves the SDL hint alone.
  State().deviceOrientation = static_cast<int>(orientation);
}

ScreenOrientation Screen::orientation() { return static_cast<ScreenOrientation>(State().orientation); }
void Screen::SetOrientation(ScreenOrientation orientation) {
  auto& s = State();
  s.orientation = static_cast<int>(orientation);
  PublishOrientations(s);
}

bool Screen::autorotateToPortrait() { return State().autorotateToPortrait; }
bool Screen::autorotateToPortraitUpsideDown() { return State().autorotateToPortraitUpsideDown; }
bool Screen::autorotateToLandscapeLeft() { return State().autorotateToLandscapeLeft; }
bool Screen::autorotateToLandscapeRight() { return State().autorotateToLandscapeRight; }

void Screen::SetAutorotation(bool portrait, bool portraitUpsideDown, bool landscapeLeft, bool landscapeRight) {
  auto& s = State();
  s.autorotateToPortrait = portrait;
  s.autorotateToPortraitUpsideDown = portraitUpsideDown;
  s.autorotateToLandscapeLeft = landscapeLeft;
  s.autorotateToLandscapeRight = landscapeRight;
  // Under a fixed orientation the flags are stored but do not alter the hint until AutoRotation is
  // chosen.
  PublishOrientations(s);
}

}  // namespace wobu
