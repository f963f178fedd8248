#pragma once
#include "engine/math/Rect.h"
#include "engine/object/Component.h"

namespace wobu {

class RectTransform;

// Keeps its rectangle inside the screen's safe area (clear of a notch, rounded corners and a
// home bar): its anchors become the safe area as fractions of the screen, and follow it when the
// screen changes. Put the panels of a screen under one (Create makes a stretched one), and keep
// backdrops outside it so they still reach the edges.
class SafeArea : public Behaviour {
 public:
  // A rectangle filling `parent` (a canvas) with a SafeArea on it.
  static RectTransform* Create(Transform* parent, const char* name = "SafeArea");
  // The anchors a safe area of `safe` in a screen of `width` x `height` means.
  static void AnchorsFor(Rect safe, int width, int height, Vector2& min, Vector2& max);

  void Awake() override;
  void LateUpdate() override;

 private:
  void Apply();
  Rect applied_{};
  int width_ = 0;
  int height_ = 0;
};

}  // namespace wobu
