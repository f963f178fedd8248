/*
 * Answers layout questions from the current screen size and safe area, and sets which orientations
 * the screen may take. Nothing is cached: the queries read Screen afresh, so a result can change
 * after a rotation. The portrait test serves both as the fallback of the orientation mapping and
 * as the check whether a forced turn is needed.
 */
#include "framework/screen/ScreenExtensions.h"

#include <algorithm>
#include <cmath>

#include "core/BehaviourExtensions.h"

namespace wobu::ScreenExtensions {
namespace {

// About 1.789, so a 1920 x 1080 screen (1.778) is not narrow.
constexpr float kNarrowRatio = 161.0f / 90.0f;
constexpr float kLayoutHeight = 1136.0f;

// A square screen counts as portrait.
bool ScreenIsPortrait() { return Screen::height() >= Screen::width(); }

}  // namespace

bool IsNarrowScreen(int width, int height) {
  const float longSide = static_cast<float>(std::max(width, height));
  // The floor of 1 keeps the division defined: a 0 x 0 screen gives 0 / 1 and is not narrow.
  const float shortSide = static_cast<float>(std::max(1, std::min(width, height)));
  return longSide / shortSide > kNarrowRatio;
}

bool IsNarrowScreen() { return IsNarrowScreen(Screen::width(), Screen::height()); }

Rect GetSafeArea() { return Screen::safeArea(); }

bool HasSafeArea() {
  const Rect safe = Screen::safeArea();
  // Half a pixel of tolerance absorbs float rounding.
  return std::fabs(safe.x) > 0.5f || std::fabs(safe.y) > 0.5f ||
         std::fabs(safe.width - static_cast<float>(Screen::width())) > 0.5f ||
         std::fabs(safe.height - static_cast<float>(Screen::height())) > 0.5f;
}

int GetSafeAreaTop() {
  const Rect safe = Screen::safeArea();
  if (safe.height <= 0) return 0;
  // y is the inset at the bottom, so the top one is what remains. With a 2436 screen and a safe
  // area at 102, 2202 high, 132 / 2202 * 1136 gives 68.
  return static_cast<int>((static_cast<float>(Screen::height()) - safe.height - safe.y) / safe.height * kLayoutHeight);
}

int GetSafeAreaBottom() {
  const Rect safe = Screen::safeArea();
  if (safe.height <= 0) return 0;
  return static_cast<int>(safe.y / safe.height * kLayoutHeight);
}

SimpleDeviceOrientation DeviceOrientationToSimpleDeviceOrientation(DeviceOrientation orientation) {
  switch (orientation) {
    case DeviceOrientation::Portrait:
    case DeviceOrientation::PortraitUpsideDown: return SimpleDeviceOrientation::Portrait;
    case DeviceOrientation::LandscapeLeft:
    case DeviceOrientation::LandscapeRight: return SimpleDeviceOrientation::Landscape;
    default: return ScreenIsPortrait() ? SimpleDeviceOrientation::Portrait : SimpleDeviceOrientation::Landscape;
  }
}

void ChangeScreenRotateState(Component* owner, ScreenRotateState state) {
  switch (state) {
    case ScreenRotateState::Free:
      Screen::SetAutorotation(true, true, true, true);
      Screen::SetOrientation(ScreenOrientation::AutoRotation);
      return;
    case ScreenRotateState::LandscapeOnly:
      Screen::SetAutorotation(false, false, true, true);
      if (!ScreenIsPortrait()) {
        Screen::SetOrientation(ScreenOrientation::AutoRotation);
        return;
      }
      Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
      break;
    case ScreenRotateState::PortraitOnly:
      Screen::SetAutorotation(true, true, false, false);
      if (ScreenIsPortrait()) {
        Screen::SetOrientation(ScreenOrientation::AutoRotation);
        return;
      }
      Screen::SetOrientation(ScreenOrientation::Portrait);
      break;
  }
  // Without an owner the screen stays in the forced orientation.
  if (owner) BehaviourExtensions::CallWaitForOneFrame(owner, [] { Screen::SetOrientation(ScreenOrientation::AutoRotation); });
}

}  // namespace wobu::ScreenExtensions
