#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace wobu {

class Image;
class RectTransform;
class Transform;

// The interstitial of the advertising stand-in: a card for the sponsored game over a dim screen,
// a bar that runs out while it shows and a close button that ends it at once.
class AdInterstitialView : public Behaviour {
 public:
  static AdInterstitialView* Build(Transform* parent);

  void Tick(float elapsed, float length);
  void Close();

  Ref<RectTransform> card;
  Ref<Image> bar;
};

}  // namespace wobu
