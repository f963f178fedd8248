#pragma once
#include <string>

#include "core/ActionExtensions.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "modes/gravity/GravityPopUp.h"

namespace wobu {

// Shown when the player presses the gravity start before the mode is open: what score opens
// it and, for a player who is not new, a video that opens it at once.
class GravityLockPanel : public GravityPopUp<GravityLockPanel> {
 public:
  static inline const std::string IsNewKey = "Gravity_IsNew";
  static inline const std::string VideoPlace = "Gravity_Unlock";

  Ref<Text> desText;
  Ref<GameObject> videoButton;
  Action successCallBack = ActionExtensions::EmptyAction();

  static GravityLockPanel* Build();

  void Show(Action successCallBack);
  void VideoButtonOnClick();
  void CloseOnClick();
  // A player marked new at the first launch, while the publisher still counts them new.
  static bool IsNew();
};

}  // namespace wobu
