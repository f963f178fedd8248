/*
 * Keeps the list of toggles and turns them off through their own setters. Those setters look back
 * at allowSwitchOff and ActiveToggles to decide whether a toggle may go off. Both loops here
 * therefore raise allowSwitchOff around the calls and put it back afterwards.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace wobu {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  for (const auto& t : toggles_)
    if (t.Get() == toggle) return;
  toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  // Entries whose toggle is gone are swept out too.
  toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(),
                                [&](const Ref<Toggle>& t) { return !t || t.Get() == toggle; }),
                 toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  // Loops over a copy, since a listener may register or unregister toggles and so invalidate the
  // iterators.
  const auto copy = toggles_;
  for (const auto& ref : copy) {
    Toggle* t = ref.Get();
    if (!t || t == toggle || !t->isOn()) continue;
    const bool keep = allowSwitchOff;
    allowSwitchOff = true;  // the one turned on stays on, so this is never the last
    if (sendCallback) {
      t->SetIsOn(false);
    } else {
      t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = keep;
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  for (const auto& t : toggles_)
    if (t && t->isOn()) return true;
  return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (const auto& t : toggles_)
    if (t && t->isOn()) out.push_back(t.Get());
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const bool keep = allowSwitchOff;
  // Otherwise the last one would stay: with a single toggle on, Toggle::Set finds no other and
  // returns.
  allowSwitchOff = true;
  const auto copy = toggles_;
  for (const auto& ref : copy) {
    if (Toggle* t = ref.Get()) {
      if (sendCallback) {
        t->SetIsOn(false);
      } else {
        t->SetIsOnWithoutNotify(false);
      }
    }
  }
  allowSwitchOff = keep;
}

}  // namespace wobu
