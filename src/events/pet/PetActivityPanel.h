#pragma once
#include <string>

#include "engine/object/Ref.h"
#include "events/EventPanel.h"

namespace wobu {

class GameObject;

// The pet event's pop-up panel on the main screen (once a day, on a launch after the first, when
// the skin event's did not show): five videos for a pet, and a button to the event. Its look is
// the resource "Huvren/PetActivityPanel".
class PetActivityPanel : public EventPanel<PetActivityPanel> {
 public:
  static inline const std::string ResourcePath = "Huvren/PetActivityPanel";

  Ref<GameObject> popPanel;

  // Opens the panel when the event runs and it has not been shown today; true when it did.
  static bool TryOpenDailyPop();

  void OnOpenPopPanel();
  void OnActivityPopOnOK();

 protected:
  void HidePages() override;
};

}  // namespace wobu
