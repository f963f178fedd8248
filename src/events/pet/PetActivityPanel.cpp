/*
 * Opens the pet event's pop-up at most once a day through TryOpenDailyPop, and leads to the event
 * screen when the player accepts.
 */
#include "events/pet/PetActivityPanel.h"

#include "events/pet/PetActivityData.h"
#include "services/analytics/HuvrenAnalyticsManager.h"

namespace wobu {

bool PetActivityPanel::TryOpenDailyPop() {
  if (PetActivityData::ActivityTodayPop() != 0) return false;
  if (PetActivityData::ActivityStatus() != PetActivityData::Status::on_current) return false;
  PetActivityPanel* panel = Instance();
  // Without a panel the day is not marked as shown, so a later call can still open it.
  if (!panel) return false;
  panel->OnOpenPopPanel();
  return true;
}

void PetActivityPanel::OnOpenPopPanel() {
  HuvrenAnalyticsManager::DesignEvent(32, "Behavior", "Pet_activityPop", "impression");
  if (popPanel) popPanel->SetActive(true);
  Opened();
  PetActivityData::SetActivityTodayPop(1);
}

void PetActivityPanel::OnActivityPopOnOK() {
  // A tap that arrives while the panel is closing is neither reported nor followed.
  if (closing()) return;
  HuvrenAnalyticsManager::DesignEvent(32, "Behavior", "Pet_activityPop", "click");
  LeaveFor(GameScenes::PetActivity);
}

void PetActivityPanel::HidePages() {
  if (popPanel) popPanel->SetActive(false);
}

}  // namespace wobu
