#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace wobu {

class AvatarDialogManager;

// On the collection's root: how its pieces (the later-video buttons) find the dialog.
class AvatarSafeArea : public Behaviour {
 public:
  Ref<AvatarDialogManager> avatarDialogManager;
};

}  // namespace wobu
