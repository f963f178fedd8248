/*
 * Works out one orientation from the device's report and the screen's shape, then refits canvases
 * and cameras and raises events when it or the screen's size changes. Start records the authored
 * values first, since fitting overwrites them. Update compares each frame with what Remember
 * stored, and on a frame without a change checks the display's own shape instead.
 */
#include "framework/screen/DeviceOrientationChecker.h"

#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/screen/ScreenExtensions.h"
#include "services/device/NativeUtils.h"

namespace wobu {
namespace {

bool IsPortrait(DeviceOrientation o) {
  return o == DeviceOrientation::Portrait || o == DeviceOrientation::PortraitUpsideDown;
}
bool IsLandscape(DeviceOrientation o) {
  return o == DeviceOrientation::LandscapeLeft || o == DeviceOrientation::LandscapeRight;
}

}  // namespace

// The screen's shape overrules the report, so content is never laid out against it: Portrait
// reported on a 1920 x 1080 screen becomes LandscapeLeft. The report decides only between the two
// ways up of the same shape. A square screen counts as landscape.
DeviceOrientation DeviceOrientationChecker::Classify(DeviceOrientation reported, int width, int height) const {
  switch (reported) {
    case DeviceOrientation::PortraitUpsideDown:
      return width >= height ? DeviceOrientation::LandscapeLeft : DeviceOrientation::PortraitUpsideDown;
    case DeviceOrientation::LandscapeRight:
      return width < height ? DeviceOrientation::Portrait : DeviceOrientation::LandscapeRight;
    case DeviceOrientation::Unknown:
    case DeviceOrientation::FaceUp:
    case DeviceOrientation::FaceDown:
      // The last orientation holds only for the size it was found with; after a resize, or with
      // nothing known yet, the shape decides.
      if (deviceOrientation != DeviceOrientation::Unknown && width == screenWidth && height == screenHeight)
        return deviceOrientation;
      [[fallthrough]];
    default: return width < height ? DeviceOrientation::Portrait : DeviceOrientation::LandscapeLeft;
  }
}

Rect DeviceOrientationChecker::ViewportFor(DeviceOrientation orientation) {
  // 684 is 812 less 64 at both ends. Upright, 734 is 812 less 34 and 44, and the band starts at 34
  // because y counts from the bottom.
  if (IsLandscape(orientation)) return {64.0f / 812.0f, 0.0f, 684.0f / 812.0f, 1.0f};
  return {0.0f, 34.0f / 812.0f, 1.0f, 734.0f / 812.0f};
}

void DeviceOrientationChecker::FitCanvases() {
  const bool narrow = ScreenExtensions::IsNarrowScreen();
  for (size_t i = 0; i < canvasScalerArray.size(); ++i) {
    CanvasScaler* scaler = canvasScalerArray[i].Get();
    if (!scaler) continue;
    // A missing entry is treated like a negative one and takes the default, about 0.82, so
    // `autoMatchArray` may be shorter than the scalers' array. `authoredMatch_` has no such
    // fallback: scalers must not be added after Start.
    const float entry = i < autoMatchArray.size() ? autoMatchArray[i] : -1.0f;
    scaler->matchWidthOrHeight = narrow ? (entry < 0.0f ? kDefaultAutoMatch : entry) : authoredMatch_[i];
  }
}

void DeviceOrientationChecker::Start() {
  // Empty references still push a value, which keeps both authored lists at the same indices as
  // their arrays.
  for (auto& scaler : canvasScalerArray) authoredMatch_.push_back(scaler ? scaler->matchWidthOrHeight : 0.0f);
  for (auto& camera : cameraArray) authoredViewport_.push_back(camera ? camera->rect() : Rect{0, 0, 1, 1});
  started_ = true;
  FitCanvases();
  Remember(Classify(Screen::deviceOrientation(), Screen::width(), Screen::height()));
  // Gives listeners the initial orientation; one added after this hears nothing until the next
  // change.
  Raise();
}

void DeviceOrientationChecker::Remember(DeviceOrientation orientation) {
  deviceOrientation = orientation;
  screenWidth = Screen::width();
  screenHeight = Screen::height();
}

void DeviceOrientationChecker::Update() {
  if (!started_) return;
  const DeviceOrientation now = Classify(Screen::deviceOrientation(), Screen::width(), Screen::height());
  if (now != deviceOrientation || Screen::width() != screenWidth || Screen::height() != screenHeight) {
    // Stored before the events go out, so listeners read the new values and a later frame does not
    // raise the same change again.
    Remember(now);
    // A window resized from or to a tall shape changes what the canvases match.
    FitCanvases();
    Raise();
    return;
  }
  const DeviceOrientation native = Classify(Screen::deviceOrientation(), NativeUtils::getWidth(), NativeUtils::getHeight());
  // With a 1080 x 1920 screen on a 1920 x 1080 display and LandscapeLeft reported, `now` is
  // Portrait and `native` LandscapeLeft, so portrait is requested. The request repeats each frame
  // until the two agree.
  if (IsPortrait(native) != IsPortrait(now)) {
    if (IsPortrait(now)) {
      NativeUtils::forceOrientationPortrait();
    } else {
      NativeUtils::forceOrientationLandscape();
    }
  }
}

void DeviceOrientationChecker::Raise() {
  const bool narrow = ScreenExtensions::IsNarrowScreen();
  for (size_t i = 0; i < cameraArray.size(); ++i)
    if (Camera* camera = cameraArray[i].Get()) camera->SetRect(narrow ? ViewportFor(deviceOrientation) : authoredViewport_[i]);
  // A listener may destroy this component, so the orientation is copied and the Ref tested before
  // the second event is touched.
  Ref<DeviceOrientationChecker> self = this;
  const DeviceOrientation o = deviceOrientation;
  onChangeDeviceOrientation.Invoke(o);
  if (!self) return;
  if (IsPortrait(o)) {
    onChangeToDeviceOrientationPortrait.Invoke(o);
  } else {
    onChangeToDeviceOrientationLandscape.Invoke(o);
  }
}

}  // namespace wobu
