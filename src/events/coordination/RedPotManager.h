#pragma once
#include "core/PersistentSingleton.h"
#include "engine/object/Ref.h"

namespace wobu {

class GameObject;

// The red dot of the more-games button: shown while the remote number "getmoregames" is above
// the one the player last saw ("GMS_FLAG" in the plain store), so raising the remote number
// shows the dot again, once.
class RedPotManager : public PersistentSingleton<RedPotManager> {
 public:
  static constexpr const char* GmsFlagKey = "GMS_FLAG";

  static inline bool showFlg = false;
  bool initFlg = false;

  bool BoolRedPodShow();
  void RedClick();
  // The more-games button: opens the publisher's page of its games, and sets the dot `red`.
  void OnClick(GameObject* red);

  // The remote number: its integer (1 when the text is missing or empty; 0 when it is not a
  // number).
  static int OnlineValue();

 private:
  void InitRedpot();
};

}  // namespace wobu
