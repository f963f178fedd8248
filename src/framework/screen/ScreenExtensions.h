#pragma once
#include "engine/math/Rect.h"
#include "engine/platform/Screen.h"
#include "framework/screen/ScreenRotateState.h"
#include "framework/screen/SimpleDeviceOrientation.h"

namespace wobu {

class Component;

// Facts about the screen the layouts adapt to.
namespace ScreenExtensions {

// The long side over the short one is beyond 161 : 90 (a little taller than 16 : 9): phones of
// 9 : 18 and taller, whose layouts get more height.
bool IsNarrowScreen();
bool IsNarrowScreen(int width, int height);
// The device covers part of the screen (a notch, a home bar): the safe area is not all of it.
bool HasSafeArea();
Rect GetSafeArea();
// The insets above and below the safe area, in units of a 1136-unit-high layout.
int GetSafeAreaTop();
int GetSafeAreaBottom();
// Portrait kinds are Portrait, landscape kinds Landscape; the others (unknown, face up or down)
// by the screen's shape.
SimpleDeviceOrientation DeviceOrientationToSimpleDeviceOrientation(DeviceOrientation orientation);
// Lets the screen turn freely, or keeps it to landscape or portrait: turned there at once if it
// is held the other way, then one frame later (on `owner`) left to turn by itself among the
// allowed orientations. The desktop window does not turn; the mobile ports do.
void ChangeScreenRotateState(Component* owner, ScreenRotateState state);

}  // namespace ScreenExtensions
}  // namespace wobu
