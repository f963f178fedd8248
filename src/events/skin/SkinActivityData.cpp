/*
 * Moves the skin events through their life: one runs, ends, and hands over to the next, with a
 * forenotice in between if the player won both rewards. The status, event index, score and end
 * times live in the key-value stores, so a launch resumes through UpdateActivityStatus.
 * SetActivityStatus does the transitions and AddActivityTypeIntValue steps to the next event; they
 * call each other, and the rising index ends that recursion. One waitSequence serves both the
 * event's end and the forenotice's end, so a new wait must stop the old one.
 */
#include "events/skin/SkinActivityData.h"

#include <algorithm>
#include <climits>

#include "collection/AvatarDataAssets.h"
#include "data/GameData.h"
#include "data/GameDataManager.h"
#include "engine/base/Log.h"
#include "engine/storage/EncryptedKeyValueStore.h"
#include "events/EventTimes.h"
#include "events/skin/SkinActivityPanel.h"
#include "run/controller/GameManager.h"
#include "run/controller/GameState.h"
#include "services/HuvrenUtils.h"
#include "services/remote/StaticOnlineParams.h"

namespace wobu {
namespace {

// Numbers the local calendar day, so the value changes at local midnight and not 24 hours after
// the last pop-up.
int32_t TodayNumber() {
  return static_cast<int32_t>(DateTime::UtcNow().ToLocalTime().Date().Ticks() / TimeSpan::TicksPerDay);
}

const char* StatusName(SkinActivityData::Status status) {
  switch (status) {
    case SkinActivityData::Status::off: return "off";
    case SkinActivityData::Status::on_current: return "on_current";
    case SkinActivityData::Status::on_current_finish: return "on_current_finish";
    case SkinActivityData::Status::on_forenotice: return "on_forenotice";
  }
  return "?";
}

bool TitleScreenShowing() {
  if (!GameManager::ExistsInstance() || GameManager::playing) return false;
  const GameManager* gm = GameManager::Instance();
  return gm->state == GameState::Waiting && !gm->isOpening;
}

}  // namespace

// ---- Stored values --------------------------------------------------------------------------

SkinActivityData::Status SkinActivityData::StoredStatus() {
  const int32_t v = EncryptedKeyValueStore::GetInt(ActivityStatusKey, 0);
  // A stored number outside 0 to 3, such as 7, reads as off instead of becoming an invalid enum
  // value.
  return v >= 0 && v <= 3 ? static_cast<Status>(v) : Status::off;
}

void SkinActivityData::SetStoredStatus(Status status) {
  EncryptedKeyValueStore::SetInt(ActivityStatusKey, static_cast<int32_t>(status));
  EventTimes::Commit();
}

int32_t SkinActivityData::ActivityTypeIntValue() {
  // Clamped so that the result can index the id arrays whatever the store holds.
  return std::clamp(EncryptedKeyValueStore::GetInt(ActivityTypeIntValueKey, 0), 0, ActivityCount - 1);
}

int32_t SkinActivityData::ActivityTotalScore() {
  return std::max(0, EncryptedKeyValueStore::GetInt(ActivityTotalScoreKey, 0));
}
void SkinActivityData::SetActivityTotalScore(int32_t value) {
  // No commit here: AddRunScore and SetActivityStatus commit after their last write.
  EncryptedKeyValueStore::SetInt(ActivityTotalScoreKey, std::max(0, value));
}

int32_t SkinActivityData::ActivityTotalVideoCount() {
  return std::max(0, EncryptedKeyValueStore::GetInt(ActivityTotalVideoCountKey, 0));
}
void SkinActivityData::SetActivityTotalVideoCount(int32_t value) {
  EncryptedKeyValueStore::SetInt(ActivityTotalVideoCountKey, std::max(0, value));
}

int32_t SkinActivityData::ActivityTodayPop() {
  if (EncryptedKeyValueStore::GetInt(ActivityTodayPopKey, 0) == 0) return 0;
  // The flag counts only together with today's number. A 1 from yesterday reads as 0, so nothing
  // has to reset it at midnight.
  return EncryptedKeyValueStore::GetInt(ActivityTodayPopDayKey, 0) == TodayNumber() ? 1 : 0;
}
void SkinActivityData::SetActivityTodayPop(int32_t value) {
  EncryptedKeyValueStore::SetInt(ActivityTodayPopKey, value);
  EncryptedKeyValueStore::SetInt(ActivityTodayPopDayKey, TodayNumber());
  EventTimes::Commit();
}

int32_t SkinActivityData::ActivityFinishMissionPop() {
  return EncryptedKeyValueStore::GetInt(ActivityFinishMissionPopKey, 0);
}
void SkinActivityData::SetActivityFinishMissionPop(int32_t value) {
  EncryptedKeyValueStore::SetInt(ActivityFinishMissionPopKey, value);
  EventTimes::Commit();
}

DateTime SkinActivityData::ActivityEndTime() {
  return EventTimes::ReadOrStart(ActivityEndTimeKey, EventTimes::ActivityLength());
}

DateTime SkinActivityData::ForenoticeEndTime() {
  return EventTimes::ReadOrStart(ForenoticeEndTimeKey, EventTimes::ForenoticeLength());
}

// ---- Queries --------------------------------------------------------------------------------

bool SkinActivityData::ActivitySwitchOrAllClearIsTrue() const {
  // True means no event: the remote switch is off, or the last event is over.
  return !HuvrenUtils::On(StaticOnlineParams::ActivityABTestSwitch) || AllClear;
}

SkinActivityData::Status SkinActivityData::GetActivityStatus() const {
  return ActivitySwitchOrAllClearIsTrue() ? Status::off : StoredStatus();
}

int32_t SkinActivityData::GetGirlID(int32_t type) {
  // An index outside the array falls back to the first event's id.
  return type >= 0 && type < ActivityCount ? girlIDArray[static_cast<size_t>(type)] : girlIDArray[0];
}

int32_t SkinActivityData::GetBackGroundID(int32_t type) {
  return type >= 0 && type < ActivityCount ? backgroundIDArray[static_cast<size_t>(type)] : backgroundIDArray[0];
}

std::string SkinActivityData::TypeName(ActivityType type) {
  switch (type) {
    case ActivityType::Castle: return "Castle";
    case ActivityType::Beach: return "Beach";
    case ActivityType::Christmas: return "Christmas";
  }
  return "Castle";
}

bool SkinActivityData::CheckBoolHasCurrentGirlAndBackGround() const {
  const GameData& data = GameDataManager::GameData();
  return data.HasAvatar(GetGirlID()) && data.HasAvatar(GetBackGroundID());
}

// Tells whether to announce that the score has reached the girl's price: only during a running
// event, only until the announcement is marked as shown, and not if she is already owned.
bool SkinActivityData::CheckActivityMissionFinishAndPop() const {
  if (ActivitySwitchOrAllClearIsTrue() || GetActivityStatus() != Status::on_current) return false;
  if (ActivityFinishMissionPop() != 0) return false;
  if (GameDataManager::GameData().HasAvatar(GetGirlID())) return false;
  return ActivityTotalScore() >= girlValue;
}

// Chooses the detail page's button from the row's place in the event order. With current index 1,
// row 0 is past and can be had for videos, row 2 is still to come, and row 1 depends on the
// status. A row outside the array gets None.
SkinActivityData::ButtonStatus SkinActivityData::CheckAvatarDetailButtonStatus(const AvatarData& row) const {
  const auto& ids = row.Category() == AvatarCategory::Avatar ? girlIDArray : backgroundIDArray;
  const auto it = std::find(ids.begin(), ids.end(), row.id);
  if (it == ids.end()) return ButtonStatus::None;
  const int32_t i = static_cast<int32_t>(it - ids.begin());
  const int32_t current = ActivityTypeIntValue();
  if (i < current) return ButtonStatus::VideoGet;
  if (i > current) return ButtonStatus::ActivityOff;
  if (!HuvrenUtils::On(StaticOnlineParams::ActivityABTestSwitch)) return ButtonStatus::None;
  // Reads the stored status, not GetActivityStatus: after the last event AllClear makes the latter
  // report off, while the stored on_current_finish still offers the row for videos.
  switch (StoredStatus()) {
    case Status::off:
    case Status::on_forenotice: return ButtonStatus::ActivityOff;
    case Status::on_current: return ButtonStatus::transitionToActivity;
    case Status::on_current_finish: return ButtonStatus::VideoGet;
  }
  return ButtonStatus::None;
}

// ---- Changes --------------------------------------------------------------------------------

void SkinActivityData::Init() {
  girl_data.reset();
  background_data.reset();
  for (int32_t id : {GetGirlID(), GetBackGroundID()}) {
    auto row = AvatarDataAssets::Find(id);
    if (!row) {
      Log::Error("SkinActivityData: the catalogue has no row " + std::to_string(id) + ".");
      continue;
    }
    // Sorted by category and not by position. A row missing from the catalogue leaves its pointer
    // null.
    if (row->Category() == AvatarCategory::Avatar) girl_data = row;
    else background_data = row;
  }
  if (girl_data) girlValue = girl_data->value;
  backgroundValue = 1;
}

// Checks the current event's rewards before it starts. True means the state has been dealt with
// here and the caller must stop; false means neither reward is owned and the caller goes on.
bool SkinActivityData::OwnershipCheckStops() {
  const GameData& data = GameDataManager::GameData();
  const bool girl = data.HasAvatar(GetGirlID());
  const bool background = data.HasAvatar(GetBackGroundID());
  if (!girl && !background) return false;
  if (girl && background) {
    // Both rewards are owned, so this event is skipped. The next one is checked in the same way by
    // SetActivityStatus, until one still has a reward to win or the events run out.
    AddActivityTypeIntValue(Status::on_current);
  } else {
    SetStoredStatus(Status::on_current);
  }
  return true;
}

void SkinActivityData::UpdateActivityStatus() {
  // The launch check runs once; later changes come from the timers and from direct calls.
  if (check) return;
  check = true;
  if (ActivitySwitchOrAllClearIsTrue()) {
    if (!OwnershipCheckStops()) SetActivityStatus(Status::on_current);
    return;
  }
  switch (StoredStatus()) {
    case Status::off:
      if (!OwnershipCheckStops()) SetActivityStatus(Status::on_current);
      break;
    // The event goes on with its stored end time; only the wait has to be set up again.
    case Status::on_current: CheckActivityEndTimeOver(); break;
    // An event that ended while the game was closed is followed without a forenotice.
    case Status::on_current_finish: AddActivityTypeIntValue(Status::on_current); break;
    case Status::on_forenotice: CheckForenoticeOver(); break;
  }
}

void SkinActivityData::SetActivityStatus(Status status) {
  if (ActivitySwitchOrAllClearIsTrue()) return;
  const int32_t index = ActivityTypeIntValue();
  // A repeat is the same status for the same index. The same status for a new index is a real
  // change and goes through.
  if (StoredStatus() == status && oldActivityTypeIntValue == index) {
    Log::Info(std::string("SkinActivityData: the status is ") + StatusName(status) + " already.");
    return;
  }
  switch (status) {
    case Status::off: SetStoredStatus(Status::off); break;
    case Status::on_current:
      if (OwnershipCheckStops()) break;
      waitSequence.Stop();
      // The end time is written before CheckActivityEndTimeOver reads it below; otherwise the wait
      // would use the previous event's end.
      EventTimes::Start(ActivityEndTimeKey, EventTimes::ActivityLength());
      SetActivityTotalScore(0);
      SetActivityTotalVideoCount(0);
      // Written directly instead of through its setter, because SetStoredStatus on the next line
      // commits all of these values together.
      EncryptedKeyValueStore::SetInt(ActivityFinishMissionPopKey, 0);
      SetStoredStatus(Status::on_current);
      CheckActivityEndTimeOver();
      break;
    case Status::on_current_finish:
      // Only a running event can end, so a late timer or a second call does not advance the index
      // again.
      if (StoredStatus() != Status::on_current) {
        Log::Info(std::string("SkinActivityData: an event cannot end from ") + StatusName(StoredStatus()) + ".");
        break;
      }
      waitSequence.Stop();
      // Stored before stepping on. For the last event AddActivityTypeIntValue calls back with
      // on_current_finish, and a status still at on_current would start this case again without
      // end. The ownership test below runs before the index moves, so it looks at the event that
      // has just ended.
      SetStoredStatus(Status::on_current_finish);
      // No forenotice when the player missed a reward: the next event starts at once.
      AddActivityTypeIntValue(CheckBoolHasCurrentGirlAndBackGround() ? Status::on_forenotice : Status::on_current);
      break;
    case Status::on_forenotice:
      if (OwnershipCheckStops()) break;
      waitSequence.Stop();
      EventTimes::Start(ForenoticeEndTimeKey, EventTimes::ForenoticeLength());
      // The index already points to the coming event here, so the forenotice announces that one.
      SetStoredStatus(Status::on_forenotice);
      OpenForenoticePanel();
      CheckForenoticeOver();
      break;
  }
  // Read again and not taken from index, since the calls above may have moved to another event.
  oldActivityTypeIntValue = ActivityTypeIntValue();
}

void SkinActivityData::AddActivityTypeIntValue(Status status) {
  const int32_t index = ActivityTypeIntValue();
  // If ActivityCount is 3, indexes 0 and 1 step on, while index 2 falls through to the final state
  // below.
  if (index + 1 < ActivityCount) {
    EncryptedKeyValueStore::SetInt(ActivityTypeIntValueKey, index + 1);
    EventTimes::Commit();
    // Init must follow the new index, because it loads the rows and the girl's price for the
    // current event.
    Init();
    SetActivityStatus(status);
    return;
  }
  SetActivityStatus(Status::on_current_finish);
  // Set after the call above, because SetActivityStatus returns at once when AllClear is true. A
  // launch that finds the last event finished comes through here and sets it again.
  AllClear = true;
  waitSequence.Stop();
}

void SkinActivityData::CheckAllActivitySkinGet() {
  // Does nothing until Init has loaded the girl of the current event.
  if (!girl_data || girl_data->id != GetGirlID()) return;
  // Winning both rewards ends the event before its time is up.
  if (CheckBoolHasCurrentGirlAndBackGround()) SetActivityStatus(Status::on_current_finish);
}

void SkinActivityData::AddRunScore(int32_t score) {
  if (score <= 0 || GetActivityStatus() != Status::on_current) return;
  // Added in 64 bits and capped: 2147483000 plus 1000 is stored as 2147483647 instead of wrapping
  // to a negative score.
  const int64_t total = static_cast<int64_t>(ActivityTotalScore()) + score;
  SetActivityTotalScore(static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX)));
  EventTimes::Commit();
}

void SkinActivityData::CheckActivityEndTimeOver() {
  waitSequence.Stop();
  Ref<SkinActivityData> self = this;
  // Ends the event when its time comes. The Ref keeps the callback from reaching a destroyed
  // object.
  waitSequence = EventTimes::WaitUntil(*this, ActivityEndTime(), [self] {
    if (self) self->SetActivityStatus(Status::on_current_finish);
  });
}

void SkinActivityData::CheckForenoticeOver() {
  waitSequence.Stop();
  Ref<SkinActivityData> self = this;
  // The same wait for the forenotice, whose end starts the announced event.
  waitSequence = EventTimes::WaitUntil(*this, ForenoticeEndTime(), [self] {
    if (self) self->SetActivityStatus(Status::on_current);
  });
}

void SkinActivityData::OpenForenoticePanel() {
  // A panel over a run would take the taps meant for the girl: it waits for the title screen.
  if (!TitleScreenShowing()) {
    // Remembered for TakePendingForenoticePanel, which hands the request over later.
    pendingForenoticePanel_ = true;
    return;
  }
  pendingForenoticePanel_ = false;
  if (SkinActivityPanel* panel = SkinActivityPanel::Instance()) panel->OnOpenForenoticePanel();
}

bool SkinActivityData::TakePendingForenoticePanel() {
  // A request whose forenotice has ended in the meantime is dropped. The flag is cleared either
  // way, so one request opens at most one panel.
  const bool pending = pendingForenoticePanel_ && GetActivityStatus() == Status::on_forenotice;
  pendingForenoticePanel_ = false;
  return pending;
}

void SkinActivityData::OnDestroy() { waitSequence.Stop(); }

}  // namespace wobu
