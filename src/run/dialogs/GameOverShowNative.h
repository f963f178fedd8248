#pragma once
#include "engine/math/Rect.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"

namespace wobu {

// The native-ad slot of the end of a run: asks the advertising service to draw its native ad in
// the slot's rectangle (screen pixels, the top edge measured from the top of the screen). With
// `horizontal` the ad keeps a card's shape (at most 1.2 times as wide as high) centred in the
// slot; otherwise it fills the slot. The ad goes away with the slot.
class GameOverShowNative : public Behaviour {
 public:
  bool horizontal = false;
  // Draws the slot's canvas; nothing for a canvas drawn over the screen.
  Ref<Camera> uiCamera;

  void ShowNativeAd();
  // The rectangle handed to the service: left, top from the screen's top, width, height.
  Rect NativeRect() const;
  // The same from the slot's corners in screen pixels (y up) and the screen's height.
  static Rect NativeRect(float left, float top, float right, float bottom, float screenHeight, bool horizontal);

  void OnDisable() override;

 private:
  bool shown_ = false;
};

}  // namespace wobu
