#pragma once
#include "engine/ui/UIBehaviour.h"

namespace wobu {

// Fades, disables or lets clicks through a whole UI subtree: `alpha` multiplies everything drawn
// below it, `interactable` false makes every control below non-interactable, `blocksRaycasts`
// false makes the ray cast pass through it. `ignoreParentGroups` stops the groups above from
// applying here.
class CanvasGroup : public UIBehaviour {
 public:
  uint32_t uiRoles() const override { return kCanvasGroup; }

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
