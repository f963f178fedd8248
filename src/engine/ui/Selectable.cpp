/*
 * Turns pointer events, the control's own flag and the CanvasGroups above it into one state, and
 * fades the target graphic to that state's tint. The event methods only set or clear flags;
 * DoStateTransition then works the state out afresh and remembers it, so a repeated event starts
 * no second fade. Enabling and starting apply the tint at once, while disabling puts the normal
 * tint back and forgets what was shown.
 */
#include "engine/ui/Selectable.h"

#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

namespace wobu {

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::Start() {
  // Made outside a scene builder, the graphic may have come after the control.
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
  DoStateTransition(true);
}

void Selectable::OnEnable() { DoStateTransition(true); }

void Selectable::OnDisable() {
  pointerInside_ = false;
  pointerDown_ = false;
  if (Graphic* g = targetGraphic.Get(); g && transition == Transition::ColorTint)
    g->CrossFadeColor(colors.normalColor * colors.colorMultiplier, 0, true);
  hasShown_ = false;
}

void Selectable::SetInteractable(bool value) {
  if (interactable_ == value) return;
  interactable_ = value;
  // Drops a press in progress, so making the control usable again does not bring it back as
  // pressed.
  if (!value) pointerDown_ = false;
  DoStateTransition(false);
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(gameObject()); }

// The order of the tests is the priority: a control that is pressed, hovered and not interactable
// reports Disabled.
Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::DoStateTransition(bool instant) {
  // While inactive only instant calls get through.
  if (!isActiveAndEnabled() && !instant) return;
  const SelectionState state = currentSelectionState();
  if (hasShown_ && state == shown_ && !instant) return;
  shown_ = state;
  hasShown_ = true;
  if (transition != Transition::ColorTint) return;
  Graphic* g = targetGraphic.Get();
  if (!g) return;
  Color tint = colors.normalColor;
  switch (state) {
    case SelectionState::Normal: tint = colors.normalColor; break;
    case SelectionState::Highlighted: tint = colors.highlightedColor; break;
    case SelectionState::Pressed: tint = colors.pressedColor; break;
    case SelectionState::Selected: tint = colors.selectedColor; break;
    case SelectionState::Disabled: tint = colors.disabledColor; break;
  }
  g->CrossFadeColor(tint * colors.colorMultiplier, instant ? 0.0f : colors.fadeDuration, true);
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pointerDown_ = true;
  DoStateTransition(false);
}

// Clears the press without asking IsInteractable, so a control disabled in mid-press still lets
// go.
void Selectable::OnPointerUp(PointerEventData&) {
  pointerDown_ = false;
  DoStateTransition(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  DoStateTransition(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  DoStateTransition(false);
}

}  // namespace wobu
