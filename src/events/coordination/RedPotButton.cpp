/*
 * Sets the dot once at start, then passes presses to RedPotManager; the listener's token is kept
 * so that OnDestroy can take the listener off the button.
 */
#include "events/coordination/RedPotButton.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "events/coordination/RedPotManager.h"

namespace wobu {

void RedPotButton::Start() {
  if (red) red->SetActive(RedPotManager::Instance()->BoolRedPodShow());
  if (!button) return;
  Ref<RedPotButton> self = this;
  token_ = button->onClick.AddListener([self] {
    if (self) RedPotManager::Instance()->OnClick(self->red.Get());
  });
}

void RedPotButton::OnDestroy() {
  if (button && token_) button->onClick.RemoveListener(token_);
}

}  // namespace wobu
