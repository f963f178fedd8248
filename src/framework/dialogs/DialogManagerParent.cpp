#include "framework/dialogs/DialogManagerParent.h"

namespace wobu {

DialogManagerParent::DialogManagerParent() { RegisterAnimationEvent("OnHided", [this] { OnHided(); }); }

void DialogManagerParent::Start() {
  // The animator usually sits on the dialog's panel, a child: let its closing event reach us too.
  if (dialogAnimator && dialogAnimator->gameObject() != gameObject()) {
    Ref<DialogManagerParent> self = this;
    dialogAnimator->AddEventHandler("OnHided", [self](const AnimationEvent&) {
      if (self) self->OnHided();
    });
  }
}

void DialogManagerParent::Hide() {
  isHiding = true;
  if (dialogAnimator) dialogAnimator->SetTrigger("Hide");
}

}  // namespace wobu
