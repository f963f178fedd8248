/*
 * Moves a button's face down on a press and back to {0, 0} on release, exit or deactivation, so
 * the face must rest at {0, 0}.
 */
#include "framework/widgets/PressedOffset.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace wobu {

void PressedOffset::OnPointerDown(PointerEventData&) {
  if (!face || (control && !control->IsInteractable())) return;
  pressed_ = true;
  face->SetAnchoredPosition({0, -depth});
}

void PressedOffset::OnPointerUp(PointerEventData&) { Release(); }
void PressedOffset::OnPointerExit(PointerEventData&) { Release(); }
void PressedOffset::OnDisable() { Release(); }

void PressedOffset::Release() {
  // Without a press, a pointer exit leaves the face alone.
  if (!pressed_) return;
  pressed_ = false;
  if (face) face->SetAnchoredPosition({0, 0});
}

}  // namespace wobu
