/*
 * Runs the pet button's countdown on the main screen. Start and OnEnable lead to Begin, which
 * reads the event's status and either hides the button, starts the once-a-second Refresh, or hands
 * the choice of button back to ActivityButtons when the event is over.
 */
#include "events/pet/PetActivityButton.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "events/EventNavigation.h"
#include "events/EventWords.h"
#include "events/coordination/ActivityButtons.h"
#include "events/pet/PetActivityData.h"
#include "services/HuvrenUtils.h"

namespace wobu {
namespace {
using Status = PetActivityData::Status;
}

bool PetActivityButton::GetActive() const {
  const Status status = PetActivityData::ActivityStatus();
  return status == Status::on_wait || status == Status::on_current;
}

void PetActivityButton::Start() {
  started_ = true;
  Begin();
}

void PetActivityButton::OnEnable() {
  // An enable before Start does nothing, so the first Begin comes from Start.
  if (started_) Begin();
}

void PetActivityButton::Begin() {
  // Stopping the earlier sequence first keeps a button that is enabled again from running two
  // countdowns.
  refreshSequence.Stop();
  switch (PetActivityData::ActivityStatus()) {
    case Status::not_open_yet:
    case Status::on_wait: gameObject()->SetActive(false); break;
    case Status::on_current: refreshSequence = StartSequence(Refresh(this)); break;
    case Status::on_current_finish:
      if (m_timeText) m_timeText->SetText("");
      if (activityButtons) activityButtons->SetActivityButton(true);
      break;
  }
}

Sequence PetActivityButton::Refresh(Ref<PetActivityButton> self) {
  for (;;) {
    // The button can be destroyed during the one-second wait, so the reference is checked on each
    // pass before it is used.
    if (!self) co_return;
    const Status status = PetActivityData::ActivityStatus();
    if (status == Status::on_current) {
      if (auto left = EventWords::RemainingShort(PetActivityData::ActivityEndTime()))
        if (self->m_timeText) self->m_timeText->SetText(EventWords::ShortTimeLeft(*left));
    } else if (status == Status::on_current_finish) {
      if (self->m_timeText) self->m_timeText->SetText("");
      // The pet event no longer counts as running, so the group hides this button and lets the
      // skin button show if it is active.
      if (self->activityButtons) self->activityButtons->SetActivityButton(true);
      co_return;
    } else {
      self->gameObject()->SetActive(false);
      co_return;
    }
    co_await WaitRealSeconds(1.0f);
  }
}

void PetActivityButton::OnClick() {
  if (PetActivityData::ActivityStatus() == Status::on_current) {
    EventNavigation::GoTo(GameScenes::PetActivity);
    return;
  }
  // A press after the event has finished or been switched off hides the button instead of changing
  // the screen.
  gameObject()->SetActive(GetActive());
}

}  // namespace wobu
