/*
 * Switches a canvas scaler between matching the width on narrow screens and its authored match
 * elsewhere, again whenever the screen's size changes.
 */
#include "framework/screen/CanvasFitter.h"

#include "engine/object/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/screen/ScreenExtensions.h"

namespace wobu {

void CanvasFitter::Awake() {
  if (!canvasScaler) canvasScaler = gameObject()->GetComponent<CanvasScaler>();
  // Must be read before the first Fit, which may overwrite the scaler's value with 0.
  if (canvasScaler) authoredMatch_ = canvasScaler->matchWidthOrHeight;
  Fit();
}

void CanvasFitter::Fit() {
  width_ = Screen::width();
  height_ = Screen::height();
  if (canvasScaler) canvasScaler->matchWidthOrHeight = ScreenExtensions::IsNarrowScreen() ? 0.0f : authoredMatch_;
}

void CanvasFitter::LateUpdate() {
  if (Screen::width() != width_ || Screen::height() != height_) Fit();
}

}  // namespace wobu
