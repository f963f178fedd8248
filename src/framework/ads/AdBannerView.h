#pragma once
#include "engine/object/Component.h"

namespace wobu {

class Transform;

// The banner of the advertising stand-in: a strip along the bottom of the screen for the
// sponsored game, shown and hidden as the service's banner is.
class AdBannerView : public Behaviour {
 public:
  static constexpr float kHeight = 112.0f;
  static AdBannerView* Build(Transform* parent);
};

}  // namespace wobu
