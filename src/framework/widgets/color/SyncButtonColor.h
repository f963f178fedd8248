#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Sequence.h"

namespace wobu {

class Graphic;
class Selectable;

// Lets a button's other graphics (its label, icon, shadow) follow it when it is switched on or
// off: the button's colour tint greys out only its target graphic, this fades every other graphic
// under the button to its own colour times the button's disabled colour, and back, over the
// button's fade duration (smoothed time). Only buttons with a colour-tint transition take part.
//
// Put it on the button's object, after the button; set the graphics' colours before it wakes.
class SyncButtonColor : public Behaviour {
 public:
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

  // How the graphics look for `interactable` (remembered colours, or those times the disabled one).
  void ShowAt(bool interactable);

 private:
  struct Remembered {
    Ref<Graphic> graphic;
    Color color;
  };
  void FadeTo(bool interactable);

  Ref<Selectable> button_;
  std::vector<Remembered> graphics_;
  float fadeDuration_ = 0.1f;
  bool observed_ = false;
  bool last_ = true;
  SequenceHandle fadeSequence_;
};

}  // namespace wobu
