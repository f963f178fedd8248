/*
 * Passes a change of interactable down to the controls below, and answers queries by walking up
 * the parents.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Selectable.h"

namespace wobu {

void CanvasGroup::SetInteractable(bool value) {
  if (interactable_ == value) return;
  interactable_ = value;
  for (Selectable* s : gameObject()->GetComponentsInChildren<Selectable>(true)) s->OnCanvasGroupChanged();
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
  for (; go; go = go->parent()) {
    for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
      if (!g->isActiveAndEnabled()) continue;
      // Tested before ignoreParentGroups, so a non-interactable group refuses even when it ignores
      // those above.
      if (!g->interactable_) return false;
      if (g->ignoreParentGroups) return true;
    }
  }
  return true;
}

}  // namespace wobu
