#pragma once
#include "engine/object/Component.h"

namespace wobu {

// Keeps its object hidden on Android builds for the Chinese stores (any distribution channel but
// the global one, "1000"): whenever the object becomes active there, it switches itself off.
class AndroidCNHide : public Behaviour {
 public:
  static inline const char* GlobalChannel = "1000";

  void OnEnable() override;
  static bool Hides();
};

}  // namespace wobu
