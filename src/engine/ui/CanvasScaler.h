#pragma once
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"

namespace wobu {

// Sets the scale factor of the root canvas on its object. With ScaleWithScreenSize the layout is
// authored at `referenceResolution` (750 x 1334) and scaled to the screen, following its width
// (match 0), its height (match 1) or a blend between them (in log space, so a screen twice as wide
// and half as high at 0.5 keeps the reference scale).
class CanvasScaler : public Behaviour {
 public:
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{750.0f, 1334.0f};
  float matchWidthOrHeight = 0.0f;
  // For ConstantPixelSize.
  float scaleFactor = 1.0f;

  // The scale factor for a screen (or camera viewport) of this size in pixels.
  float ScaleFactorFor(Vector2 screenSize) const;
};

}  // namespace wobu
