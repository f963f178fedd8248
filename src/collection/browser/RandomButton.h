#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"

namespace wobu {

// The first place of a tab's list: wear a random owned item of the tab after every run.
class RandomButton : public Behaviour {
 public:
  Ref<Button> button;
  Ref<GameObject> selectedObject;

  void SetSelected(bool on) {
    if (selectedObject) selectedObject->SetActive(on);
  }
};

}  // namespace wobu
