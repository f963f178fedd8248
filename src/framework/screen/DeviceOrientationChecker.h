#pragma once
#include <vector>

#include "engine/math/Rect.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UIEvent.h"

namespace wobu {

class Camera;
class CanvasScaler;

// Raised with the device's orientation.
using ChangeDeviceOrientationEvent = UIEvent<DeviceOrientation>;

// Follows how the screen is held and how big it is: when it starts and whenever the orientation
// or the screen's size changes (a phone turned, a desktop window resized or made full screen) it
// raises `onChangeDeviceOrientation` and then the portrait or landscape event. On a screen taller
// than 16 : 9 the canvas scalers take their `autoMatchArray` entries (a negative entry: 23 / 28,
// leaning on the height a little less) and the cameras of `cameraArray` draw in the band a
// notched phone leaves free (a 375 x 812 layout less 44 units above and 34 below; on its side,
// less 64 units left and right); on other screens they are as authored.
//
// A flat device (face up or down, orientation unknown) keeps the orientation last known as long
// as the screen keeps its size. Each frame it also compares the display's own shape and asks the
// platform to turn the display to the screen's (a desktop does not turn).
class DeviceOrientationChecker : public Behaviour {
 public:
  static constexpr float kDefaultAutoMatch = 23.0f / 28.0f;

  std::vector<Ref<CanvasScaler>> canvasScalerArray;
  std::vector<float> autoMatchArray;
  std::vector<Ref<Camera>> cameraArray;
  ChangeDeviceOrientationEvent onChangeDeviceOrientation;
  ChangeDeviceOrientationEvent onChangeToDeviceOrientationPortrait;
  ChangeDeviceOrientationEvent onChangeToDeviceOrientationLandscape;
  DeviceOrientation deviceOrientation = DeviceOrientation::Unknown;
  int screenWidth = 0;
  int screenHeight = 0;

  void Start() override;
  void Update() override;

  // The orientation the engine's `reported` one and a screen of `width` x `height` mean, given
  // what was last known.
  DeviceOrientation Classify(DeviceOrientation reported, int width, int height) const;
  // The camera band of a narrow screen held that way.
  static Rect ViewportFor(DeviceOrientation orientation);

 private:
  void Remember(DeviceOrientation orientation);
  void Raise();
  void FitCanvases();

  std::vector<float> authoredMatch_;
  std::vector<Rect> authoredViewport_;
  bool started_ = false;
};

}  // namespace wobu
