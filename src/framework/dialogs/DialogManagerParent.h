#pragma once
#include "engine/animation/AnimationEventListener.h"
#include "engine/animation/Animator.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace wobu {

// Base of every dialog controller. Closing sets `isHiding` (button handlers ignore clicks from
// then on) and fires the animator's "Hide"; the closing animation ends by calling the
// controller's OnHided (registered as the clip event "OnHided").
class DialogManagerParent : public Behaviour, public AnimationEventListener {
 public:
  DialogManagerParent();
  Ref<Animator> dialogAnimator;
  bool isHiding = false;

  void Start() override;
  virtual void Hide();
  // The end of the closing animation; dialogs without one call it from their Hide.
  virtual void OnHided() {}
};

}  // namespace wobu
