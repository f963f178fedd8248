#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace wobu {

class PetActivityButton;
class SkinActivityButton;

// The main screen's event buttons as one: the first event's button shows (the pet event's when
// it ends sooner), the other stays hidden, and both hide while a run is on.
class ActivityButtons : public Behaviour {
 public:
  Ref<SkinActivityButton> skinActivityButton;
  Ref<PetActivityButton> petActivityButton;

  void SetActivityButton(bool active);
  void SkinActivityBtnOnClick();
  void PetActivityBtnOnClick();
  // The visible event buttons (0, 1; never 2 at once).
  int VisibleCount() const;
};

}  // namespace wobu
