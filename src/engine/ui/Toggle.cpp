/*
 * Changes a toggle's state and keeps its group and graphic in step. Clicks and both setters end in
 * Set, which may refuse the change. Otherwise it stores the value, has an active group turn the
 * others off, fades the graphic and, if asked, raises the event.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace wobu {

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
  if (isOn_ == value) return;
  ToggleGroup* g = group_.Get();
  // The last toggle on in a group that does not allow none stays on.
  if (!value && g && g->isActiveAndEnabled() && !g->allowSwitchOff) {
    bool otherOn = false;
    for (Toggle* t : g->ActiveToggles())
      if (t != this) otherOn = true;
    if (!otherOn) return;
  }
  // Stored before the group is told, so listeners of the toggles it turns off already see this one
  // on.
  isOn_ = value;
  if (value && g && g->isActiveAndEnabled()) g->NotifyToggleOn(this, notify);
  ShowGraphic(false);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
  group_ = group;
  if (group) {
    group->RegisterToggle(this);
    // A toggle that joins while on wins: the others that are on go off.
    if (isOn_) group->NotifyToggleOn(this);
  }
}

void Toggle::ShowGraphic(bool instant) {
  Graphic* g = graphic.Get();
  if (!g) return;
  const float duration = instant || toggleTransition == ToggleTransition::None ? 0.0f : 0.1f;
  g->CrossFadeColor({1, 1, 1, isOn_ ? 1.0f : 0.0f}, duration, true, true);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsActive() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowGraphic(true);
}

void Toggle::Start() {
  Selectable::Start();
  ShowGraphic(true);
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
}

}  // namespace wobu
