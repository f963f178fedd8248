#pragma once
#include "engine/object/Component.h"

namespace wobu {

// Keeps its object hidden on Android builds (a feature the Android store does not allow):
// whenever the object becomes active there, it switches itself off. Elsewhere it does nothing.
class AndroidHide : public Behaviour {
 public:
  void OnEnable() override;
  static bool Hides();
};

}  // namespace wobu
