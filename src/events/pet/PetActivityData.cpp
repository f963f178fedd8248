/*
 * Moves the pet event through its stored stages: not open, waiting, running, finished. Init
 * records once whether the player is new, and UpdateActivityStatus uses that to choose between
 * waiting and starting at once, so Init has to come first. SetActivityStatus makes each change,
 * storing the times and status and setting the timer for the next step. Readers should use
 * ActivityStatus, which also obeys the remote switch.
 */
#include "events/pet/PetActivityData.h"

#include <algorithm>

#include "collection/PetDataManager.h"
#include "engine/base/Log.h"
#include "engine/storage/EncryptedKeyValueStore.h"
#include "events/EventTimes.h"
#include "services/HuvrenUtils.h"
#include "services/remote/StaticOnlineParams.h"

namespace wobu {
namespace {

// Counts whole local days, so the number goes up by one at local midnight.
int32_t TodayNumber() {
  return static_cast<int32_t>(DateTime::UtcNow().ToLocalTime().Date().Ticks() / TimeSpan::TicksPerDay);
}

}  // namespace

bool PetActivityData::PetSwitchOn() { return HuvrenUtils::On(StaticOnlineParams::Pet); }

PetActivityData::Status PetActivityData::StoredStatus() {
  const int32_t v = EncryptedKeyValueStore::GetInt(PetActivityStatusKey, 0);
  // A stored value outside 0 to 3, such as 7, reads as not_open_yet instead of becoming a status
  // that no switch handles.
  return v >= 0 && v <= 3 ? static_cast<Status>(v) : Status::not_open_yet;
}

void PetActivityData::SetStoredStatus(Status status) {
  EncryptedKeyValueStore::SetInt(PetActivityStatusKey, static_cast<int32_t>(status));
  EventTimes::Commit();
}

PetActivityData::Status PetActivityData::ActivityStatus() {
  // Switching the event off only masks the stored status; switching it on again continues from the
  // stage that was stored.
  return PetSwitchOn() ? StoredStatus() : Status::not_open_yet;
}

int32_t PetActivityData::ActivityTotalVideoCount() {
  return std::max(0, EncryptedKeyValueStore::GetInt(PetActivityTotalVideoCountKey, 0));
}
void PetActivityData::SetActivityTotalVideoCount(int32_t value) {
  EncryptedKeyValueStore::SetInt(PetActivityTotalVideoCountKey, std::clamp(value, 0, PetVideoMax * 1000));
  EventTimes::Commit();
}

int32_t PetActivityData::ActivityTodayPop() {
  // The mark counts only on the day it was written, so it lapses at midnight without anything
  // having to clear it.
  if (EncryptedKeyValueStore::GetInt(PetActivityTodayPopKey, 0) == 0) return 0;
  return EncryptedKeyValueStore::GetInt(PetActivityTodayPopDayKey, 0) == TodayNumber() ? 1 : 0;
}
void PetActivityData::SetActivityTodayPop(int32_t value) {
  EncryptedKeyValueStore::SetInt(PetActivityTodayPopKey, value);
  EncryptedKeyValueStore::SetInt(PetActivityTodayPopDayKey, TodayNumber());
  EventTimes::Commit();
}

int32_t PetActivityData::NewFlg() { return EncryptedKeyValueStore::GetInt(PetActivityNewFlgKey, -1); }
void PetActivityData::SetNewFlg(int32_t value) {
  EncryptedKeyValueStore::SetInt(PetActivityNewFlgKey, value);
  EventTimes::Commit();
}

DateTime PetActivityData::WaitEndTime() {
  return EventTimes::ReadOrStart(PetActivityStartWaitTimeKey, TimeSpan(), TimeSpan(0, DayHour, 0, 0));
}

DateTime PetActivityData::ActivityEndTime() {
  return EventTimes::ReadOrStart(PetActivityEndTimeKey, EventTimes::ActivityLength());
}

bool PetActivityData::PetLeftToGive() { return PetDataManager::Instance()->CanDrawRandom(); }

void PetActivityData::Init() {
  // A value of 0 or more means the answer was already recorded; asking again on a later launch
  // could turn a new player into an old one.
  if (NewFlg() >= 0) return;
  SetNewFlg(HuvrenUtils::FirstLauch() ? 1 : 0);
}

void PetActivityData::UpdateActivityStatus() {
  // With no pet left to give, the event finishes from whatever stage it is in.
  if (PetSwitchOn() && StoredStatus() != Status::on_current_finish && !PetLeftToGive())
    SetActivityStatus(Status::on_current_finish);
  switch (ActivityStatus()) {
    case Status::on_current:
      // ActivityManager calls this at each query, so a timer that is already running is left
      // alone.
      if (!waitSequence.IsRunning()) EndWait();
      break;
    case Status::on_wait:
      // A wait that ended while the game was closed: the event runs from this moment, so the
      // screens opened in this frame already see it.
      if (PetSwitchOn() && WaitEndTime() <= EventTimes::Now()) SetActivityStatus(Status::on_current);
      else if (!waitSequence.IsRunning()) StartWait();
      break;
    case Status::not_open_yet:
      if (!PetSwitchOn()) break;
      // A player recorded as not new gets the event at once; a new one waits first.
      if (NewFlg() == 0) SetActivityStatus(Status::on_current);
      else if (NewFlg() == 1) SetActivityStatus(Status::on_wait);
      break;
    case Status::on_current_finish: break;
  }
}

void PetActivityData::SetActivityStatus(Status status) {
  switch (status) {
    case Status::not_open_yet:
      Log::Info("PetActivityData: the event is set back to not_open_yet.");
      SetStoredStatus(Status::not_open_yet);
      break;
    case Status::on_wait: {
      // The same minute and second past the next midnight.
      const int hour = DateTime::UtcNow().ToLocalTime().Hour();
      // At 21:40 the wait is three hours and ends at 00:40.
      EventTimes::Start(PetActivityStartWaitTimeKey, TimeSpan(0, DayHour - hour, 0, 0));
      SetStoredStatus(Status::on_wait);
      StartWait();
      break;
    }
    case Status::on_current:
      SetActivityTotalVideoCount(0);
      // The end time is stored before the status, and EndWait comes last because it reads that end
      // time for its timer.
      EventTimes::Start(PetActivityEndTimeKey, EventTimes::ActivityLength());
      SetStoredStatus(Status::on_current);
      EndWait();
      break;
    case Status::on_current_finish:
      // From on_wait with a pet left, the request is refused and the status stays; without a pet
      // left, any stage may finish.
      if (ActivityStatus() != Status::on_current && PetLeftToGive()) {
        Log::Info("PetActivityData: the event cannot end before it runs while a pet is left to give.");
        break;
      }
      waitSequence.Stop();
      SetStoredStatus(Status::on_current_finish);
      break;
  }
}

void PetActivityData::StartWait() {
  // Both waits share this one handle, so starting either cancels the other.
  waitSequence.Stop();
  Ref<PetActivityData> self = this;
  waitSequence = EventTimes::WaitUntil(*this, WaitEndTime(), [self] {
    if (self && PetSwitchOn()) self->SetActivityStatus(Status::on_current);
  });
}

void PetActivityData::EndWait() {
  waitSequence.Stop();
  Ref<PetActivityData> self = this;
  waitSequence = EventTimes::WaitUntil(*this, ActivityEndTime(), [self] {
    // The switch is checked again when the time comes; if it is off by then, the stored status
    // stays as it is.
    if (self && PetSwitchOn()) self->SetActivityStatus(Status::on_current_finish);
  });
}

void PetActivityData::OnDestroy() { waitSequence.Stop(); }

}  // namespace wobu
