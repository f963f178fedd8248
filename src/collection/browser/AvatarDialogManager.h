#pragma once
#include <string>

#include "framework/dialogs/DialogManagerParent.h"

namespace wobu {

// The collection browser.
class AvatarDialogManager : public DialogManagerParent {
 public:
  static inline const std::string CallbackTag = "AvatarDialogCallback";
  static inline const std::string AvatarIdTag = "AvatarDialogAvatarId";

  // Opens the browser on top, unless it is already open.
  static void ShowDialog();
  // Opens it on the incubating pet's detail.
  static void ShowPetDetail(int avatarId);
};

}  // namespace wobu
