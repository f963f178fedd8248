/*
 * Shows one of two pages, the event's announcement or the forenotice, and fills them from the
 * current event in SkinActivityData. Both openers go through Show and then mark today's pop-up as
 * shown. Update runs the forenotice countdown and closes the panel when the time is up.
 */
#include "events/skin/SkinActivityPanel.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/EventWords.h"
#include "events/skin/SkinActivityData.h"
#include "services/analytics/HuvrenAnalyticsManager.h"

namespace wobu {
namespace {
using Status = SkinActivityData::Status;
}

// The day is marked in OnOpenPopPanel, so a call that fails here, for instance without a panel
// instance, leaves a later one free to try again.
bool SkinActivityPanel::TryOpenDailyPop() {
  if (SkinActivityData::ActivityTodayPop() != 0) return false;
  if (SkinActivityData::Instance()->GetActivityStatus() != Status::on_current) return false;
  SkinActivityPanel* panel = Instance();
  if (!panel) return false;
  panel->OnOpenPopPanel();
  return true;
}

void SkinActivityPanel::OnEnable() {
  HuvrenAnalyticsManager::DesignEvent(32, "Behavior", "activity" + SkinActivityData::Instance()->TypeName(),
                                      "impression");
  Refresh();
}

void SkinActivityPanel::Refresh() {
  const SkinActivityData& data = *SkinActivityData::Instance();
  if (back) {
    const std::string path = PopBacksFolder + data.TypeName();
    // A missing picture clears the sprite, and the image is then disabled so that no empty one is
    // drawn.
    back->SetSprite(Resources::Exists(path) ? Resources::LoadSprite(path) : nullptr);
    back->SetEnabled(static_cast<bool>(back->sprite()));
  }
  if (popTitle) popTitle->SetText(EventWords::EventName(data.GetActivityType()));
  if (forenoticeName) forenoticeName->SetText(EventWords::EventName(data.GetActivityType()));
}

// The page is matched by pointer, so showing one hides the other. A panel that is still inactive
// is refreshed by OnEnable instead.
void SkinActivityPanel::Show(GameObject* page) {
  if (popPanel) popPanel->SetActive(page == popPanel.Get());
  if (forenoticePanel) forenoticePanel->SetActive(page == forenoticePanel.Get());
  // The event may have changed since the panel opened.
  if (gameObject()->activeSelf()) Refresh();
  Opened();
}

void SkinActivityPanel::OnOpenPopPanel() {
  Show(popPanel.Get());
  SkinActivityData::SetActivityTodayPop(1);
  HuvrenAnalyticsManager::DesignEvent(32, "Behavior", "activity_skin3", "impression");
}

void SkinActivityPanel::OnOpenForenoticePanel() {
  Show(forenoticePanel.Get());
  // This is the flag TryOpenDailyPop tests, so a forenotice also uses up the day's announcement.
  SkinActivityData::SetActivityTodayPop(1);
  if (forenoticeTime) forenoticeTime->SetText("");
}

void SkinActivityPanel::Update() {
  if (closing() || !forenoticePanel || !forenoticeTime) return;
  if (SkinActivityData::Instance()->GetActivityStatus() != Status::on_forenotice) return;
  if (auto left = EventWords::Remaining(SkinActivityData::ForenoticeEndTime())) {
    forenoticeTime->SetText(*left);
  } else if (forenoticePanel->activeSelf()) {
    OnClose();
  }
}

void SkinActivityPanel::OnActivityPopOnOK() {
  // A second tap while the panel is closing neither navigates nor counts as a click.
  if (closing()) return;
  LeaveFor(GameScenes::SkinActivity);
  HuvrenAnalyticsManager::DesignEvent(32, "Behavior", "activity_skin3", "click");
}

void SkinActivityPanel::HidePages() {
  if (popPanel) popPanel->SetActive(false);
  if (forenoticePanel) forenoticePanel->SetActive(false);
}

}  // namespace wobu
