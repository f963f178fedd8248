#pragma once
#include <cstdint>
#include <string>

#include "core/PersistentSingleton.h"
#include "engine/sequence/Sequence.h"
#include "engine/time/DateTime.h"

namespace wobu {

// The pet event: a pet for five rewarded videos, once per installation. A player on the first
// launch waits until the same minute past the next midnight (local calendar, on the UTC clock);
// one who had the game before starts at once. It runs "ActivityDays" days and then ends for
// good. Everything follows the remote switch "Pet": while it is off the event reads as
// not_open_yet and its stored state is left alone.
class PetActivityData : public PersistentSingleton<PetActivityData> {
 public:
  enum class Status : int32_t { not_open_yet = 0, on_wait = 1, on_current = 2, on_current_finish = 3 };
  static constexpr int32_t PetVideoMax = 5;
  static constexpr int32_t DayHour = 24;

  // Encrypted store.
  static inline const std::string PetActivityStatusKey = "PetActivityStatus";
  static inline const std::string PetActivityTotalVideoCountKey = "PetActivityTotalVideoCount";
  static inline const std::string PetActivityTodayPopKey = "PetActivityTodayPop";
  static inline const std::string PetActivityTodayPopDayKey = "PetActivityTodayPopDay";
  static inline const std::string PetActivityNewFlgKey = "PetActivityNewFlg";
  // Plain store.
  static inline const std::string PetActivityStartWaitTimeKey = "PetActivityStartWaitTime";
  static inline const std::string PetActivityEndTimeKey = "PetActivityEndTime";

  SequenceHandle waitSequence;

  // The stored status while "Pet" is on, otherwise not_open_yet.
  static Status ActivityStatus();
  static int32_t ActivityTotalVideoCount();
  static void SetActivityTotalVideoCount(int32_t value);
  // 1 once the pop-up panel has been shown today (local calendar day).
  static int32_t ActivityTodayPop();
  static void SetActivityTodayPop(int32_t value);
  // 1: this installation's first launch was the one that opened the event; 0: an earlier one;
  // -1: not decided yet.
  static int32_t NewFlg();
  static void SetNewFlg(int32_t value);
  // The start of the event for a new player (when missing: now, stored at once).
  static DateTime WaitEndTime();
  // The end of the event (when missing: now + "ActivityDays" days, stored at once).
  static DateTime ActivityEndTime();
  static bool PetSwitchOn();

  void Init();
  void UpdateActivityStatus();
  void SetActivityStatus(Status status);
  // The pet was granted: the event is over.
  void VideoGetPetSetActivityStatusFinish() { SetActivityStatus(Status::on_current_finish); }

  void OnDestroy() override;

 private:
  static Status StoredStatus();
  static void SetStoredStatus(Status status);
  static bool PetLeftToGive();
  void StartWait();
  void EndWait();
};

}  // namespace wobu
