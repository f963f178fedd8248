/*
 * Decides at start whether the button is shown and, if so, binds its click to the virtual Clicked
 * of the derived class. A hidden button gets no listener.
 */
#include "services/links/LinkButton.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "services/ads/MarReceive.h"

namespace wobu {

const std::string& LinkButton::Channel() { return MarReceive::GetInstance().getChannelName(); }

void LinkButton::Start() {
  if (!Visible()) {
    gameObject()->SetActive(false);
    return;
  }
  // A second Start must not add another listener, or one click would run Clicked twice.
  if (button_) return;
  button_ = GetComponent<Button>();
  if (button_) {
    token_ = button_->onClick.AddListener([self = Ref<LinkButton>(this)] {
      if (self) self->Clicked();
    });
  }
}

void LinkButton::OnDestroy() {
  if (button_) button_->onClick.RemoveListener(token_);
}

}  // namespace wobu
