/*
 * Keeps the skin event's main screen button in step with the event. Start and OnEnable both lead
 * to Begin, which either launches the once-a-second Refresh loop or, with no event running or
 * announced, clears the time text. Refresh reads the status anew on each pass and hides the button
 * when the event is off, which also ends the loop. OnClick reads the status again, as it may have
 * changed since the last pass.
 */
#include "events/skin/SkinActivityButton.h"

#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/EventNavigation.h"
#include "events/EventWords.h"
#include "events/coordination/ActivityButtons.h"
#include "events/skin/SkinActivityData.h"
#include "events/skin/SkinActivityPanel.h"
#include "services/HuvrenUtils.h"
#include "services/analytics/HuvrenAnalyticsManager.h"

namespace wobu {
namespace {
using Status = SkinActivityData::Status;
}

bool SkinActivityButton::GetActive() const {
  SkinActivityData& data = *SkinActivityData::Instance();
  // True here means there is no event to show: the remote switch is off or all events are done.
  if (data.ActivitySwitchOrAllClearIsTrue()) return false;
  switch (data.GetActivityStatus()) {
    case Status::on_current:
    case Status::on_forenotice: return true;
    // A finished event keeps its button as long as another event is still to come.
    case Status::on_current_finish: return !data.AllActivityFinish();
    case Status::off: return false;
  }
  return false;
}

void SkinActivityButton::Start() {
  started_ = true;
  Begin();
}

void SkinActivityButton::OnEnable() {
  // Before Start has run, enabling does nothing, so the first showing does not call Begin twice.
  // Later showings restart the loop from here.
  if (started_) Begin();
}

void SkinActivityButton::Begin() {
  // Stops the loop of an earlier showing, so that two never write the same text.
  refreshSequence.Stop();
  ShowType();
  SkinActivityData& data = *SkinActivityData::Instance();
  const Status status = data.GetActivityStatus();
  if (!data.ActivitySwitchOrAllClearIsTrue() && (status == Status::on_current || status == Status::on_forenotice)) {
    refreshSequence = StartSequence(Refresh(this));
    return;
  }
  if (m_timeText) m_timeText->SetText("");
  if (activityButtons) activityButtons->SetActivityButton(true);
}

void SkinActivityButton::ShowType() {
  if (!icon) return;
  if (auto sprite = Resources::LoadSprite(EventWords::SkinIconPath(SkinActivityData::Instance()->GetActivityType())))
    icon->SetSprite(sprite);
}

Sequence SkinActivityButton::Refresh(Ref<SkinActivityButton> self) {
  for (;;) {
    // The loop may outlive the button; an empty Ref ends it before any member is touched.
    if (!self) co_return;
    SkinActivityData& data = *SkinActivityData::Instance();
    const Status status = data.GetActivityStatus();
    if (data.ActivitySwitchOrAllClearIsTrue() || status == Status::off) {
      // After hiding the button the loop ends for good; OnEnable starts a new one if the button is
      // shown again.
      self->gameObject()->SetActive(false);
      co_return;
    }
    // Repeated on each pass because the event type can move on while the main screen stays open.
    self->ShowType();
    if (status == Status::on_current) {
      // When no time remains, the old text stays until the status itself changes.
      if (auto left = EventWords::RemainingShort(SkinActivityData::ActivityEndTime()))
        if (self->m_timeText) self->m_timeText->SetText(EventWords::ShortTimeLeft(*left));
    } else if (status == Status::on_current_finish) {
      if (self->m_timeText) self->m_timeText->SetText("");
      if (self->activityButtons) self->activityButtons->SetActivityButton(true);
    } else if (status == Status::on_forenotice) {
      if (self->m_timeText) self->m_timeText->SetText("");
    }
    co_await WaitRealSeconds(1.0f);
  }
}

void SkinActivityButton::OnClick() {
  SkinActivityData& data = *SkinActivityData::Instance();
  const bool active = !data.ActivitySwitchOrAllClearIsTrue();
  if (active && data.GetActivityStatus() == Status::on_current) {
    EventNavigation::GoTo(GameScenes::SkinActivity);
    HuvrenAnalyticsManager::DesignEvent(32, "Behavior", "activity_skin1", "click");
    return;
  }
  if (active && data.GetActivityStatus() == Status::on_forenotice) {
    if (SkinActivityPanel* panel = SkinActivityPanel::Instance()) panel->OnOpenForenoticePanel();
    return;
  }
  // Reached when the event is neither running nor announced: a tap on an outdated button only
  // re-evaluates whether it should be visible.
  gameObject()->SetActive(GetActive());
}

}  // namespace wobu
