/*
 * Pointer clicks and code presses pass through the same check.
 */
#include "engine/ui/Button.h"

namespace wobu {

void Button::Press() {
  if (!IsActive() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

}  // namespace wobu
