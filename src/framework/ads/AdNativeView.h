#pragma once
#include "engine/math/Rect.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace wobu {

class RectTransform;
class Transform;

// The native ad of the advertising stand-in: a card for the sponsored game in the rectangle the
// game asked for (screen pixels, its top edge measured from the top of the screen).
class AdNativeView : public Behaviour {
 public:
  static AdNativeView* Build(Transform* parent);

  // Places the card over `screenRect` (x = left, y = top from the screen's top, width, height)
  // on a canvas of `scaleFactor` pixels per unit.
  void Place(Rect screenRect, float scaleFactor);

  Ref<RectTransform> card;
};

}  // namespace wobu
