/*
 * Sends a design event when the component is enabled and on its button's clicks, keeping one
 * listener from enable until disable or destroy.
 */
#include "services/analytics/StateEvent.h"

#include "engine/ui/Button.h"
#include "services/analytics/HuvrenAnalyticsManager.h"
#include "services/analytics/HuvrenLogType.h"

namespace wobu {

void StateEvent::OnEnable() {
  if (stateEventImpression) OnState(EventState::impression);
  // An empty button_ means not subscribed, which prevents a second listener.
  if (stateEventLogClick && !button_) {
    button_ = GetComponent<Button>();
    if (button_) {
      token_ = button_->onClick.AddListener([self = Ref<StateEvent>(this)] {
        if (self) self->OnClick();
      });
    }
  }
}

void StateEvent::OnDisable() { Unsubscribe(); }
void StateEvent::OnDestroy() { Unsubscribe(); }

// Clearing both fields makes a repeated call harmless, as when destroy follows disable.
void StateEvent::Unsubscribe() {
  if (button_) button_->onClick.RemoveListener(token_);
  button_ = nullptr;
  token_ = 0;
}

void StateEvent::OnClick() { OnState(EventState::click); }
void StateEvent::OnSuccess() { OnState(EventState::success); }

void StateEvent::OnState(EventState state) {
  HuvrenAnalyticsManager::DesignEvent(AppAnalytics | HuvrenSdk, first, second, ToString(state));
}

}  // namespace wobu
