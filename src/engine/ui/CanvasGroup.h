#pragma once
#include "engine/object/Component.h"

namespace wobu {

// Fades, disables or lets clicks through a whole UI subtree: `alpha` multiplies everything drawn
// below it, `interactable` false makes every control below non-interactable, `blocksRaycasts`
// false makes the ray cast pass through it. `ignoreParentGroups` stops the groups above from
// applying here.
class CanvasGroup : public Behaviour {
 public:
  float alpha = 1.0f;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  bool interactable() const { return interactable_; }
  // Controls below show their disabled (or normal) look at once.
  void SetInteractable(bool value);

  // Whether controls on `go` may be used, after every group above it.
  static bool AllowsInteraction(const GameObject* go);

 private:
  bool interactable_ = true;
};

}  // namespace wobu
