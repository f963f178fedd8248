#pragma once
#include <memory>

#include "engine/animation/IColorTarget.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UIBehaviour.h"

namespace wobu {

class Canvas;
class Material;
class Graphics;
class RectTransform;

// What a canvas hands each graphic it draws.
struct UiDrawContext {
  const Canvas* canvas = nullptr;
  // Screen pixels per canvas unit (the root canvas's scale factor): text is rasterised at it.
  float pixelScale = 1.0f;
  // Product of the CanvasGroup alphas above the graphic.
  float alpha = 1.0f;
  // What can be seen, in the drawing space: graphics wholly outside are skipped.
  Rect visible;
};

// Base of everything a canvas draws (images, texts): a colour, whether the event system's ray
// cast can hit it, and the tint a control's transition lays over it. Drawn by the canvas above it
// in tree order (children over parents), in the canvas's space.
class Graphic : public UIBehaviour, public ILayoutElement, public IColorTarget {
 public:
  uint32_t uiRoles() const override { return kGraphic | kLayoutElement; }
  const ILayoutElement* layoutElement() const override { return this; }

  // Also what colour and alpha curves of animation clips drive.
  Color color() const override { return color_; }
  void SetColor(Color c) override { color_ = c; }
  // Hit by RaycastAll (and so blocks taps) when enabled and active.
  bool raycastTarget = true;
  // What it draws with (nothing: its plain way); images honour a cross-fade.
  std::shared_ptr<Material> material;

  RectTransform* rectTransform() const;
  // The nearest enabled canvas up the parent chain (nothing outside any canvas).
  Canvas* canvas() const;

  // Fades the transition tint (multiplied over `color`) to `target` over `duration` seconds,
  // of real time when `ignoreTimeScale`. Without `useAlpha` the tint's alpha stays as it is.
  void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha = true);
  // The transition tint now.
  Color crossFadeColor() const;
  // The colour drawn: color x tint.
  Color drawColor() const { return color_ * crossFadeColor(); }

  // Whether a world point lies on this graphic (inside its rectangle).
  virtual bool Raycast(Vector3 worldPoint) const;
  virtual void DrawGraphic(Graphics& graphics, const UiDrawContext& context) = 0;
  // Whether everything it draws lies inside its rectangle (so it can be skipped when that is out of
  // sight).
  virtual bool DrawsInsideRect() const { return true; }

  // Layout: graphics take part with no size of their own unless they override these.
  float minWidth() const override { return 0; }
  float preferredWidth() const override { return 0; }
  float flexibleWidth() const override { return -1; }
  float minHeight() const override { return 0; }
  float preferredHeight() const override { return 0; }
  float flexibleHeight() const override { return -1; }
  int layoutPriority() const override { return 0; }

 private:
  double Now() const;

  Color color_ = Color::white();
  Color fadeFrom_ = Color::white();
  Color fadeTo_ = Color::white();
  double fadeStart_ = 0;
  float fadeDuration_ = 0;
  bool fadeRealTime_ = true;
};

}  // namespace wobu
