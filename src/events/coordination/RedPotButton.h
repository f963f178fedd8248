#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/UIEvent.h"

namespace wobu {

class Button;
class GameObject;

// The red dot on a more-games button (RedPotManager decides it): shown when the button starts,
// and a press of the button counts as seen.
class RedPotButton : public Behaviour {
 public:
  Ref<Button> button;
  Ref<GameObject> red;

  void Start() override;
  void OnDestroy() override;

 private:
  UIEvent<>::Token token_ = 0;
};

}  // namespace wobu
