#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/PersistentSingleton.h"
#include "data/tables/AvatarData.h"
#include "engine/sequence/Sequence.h"
#include "engine/time/DateTime.h"

namespace wobu {

// The skin event: three events in a row (Castle, Beach, Christmas), each offering an avatar for
// an event score (the scores of classic and gravity runs while it runs) and a stage for one
// video. A player who got both sees a forenotice of the next event; one who missed a reward goes
// on to the next event at once; after the third the feature ends. This keeps the state (in the
// encrypted store) and the period ends (in the plain store), and waits for them on the UTC clock.
class SkinActivityData : public PersistentSingleton<SkinActivityData> {
 public:
  enum class Status : int32_t { off = 0, on_current = 1, on_current_finish = 2, on_forenotice = 3 };
  enum class ActivityType : int32_t { Castle = 0, Beach = 1, Christmas = 2 };
  // What the collection's detail page shows for a row.
  enum class ButtonStatus : int32_t { VideoGet = 0, transitionToActivity = 1, ActivityOff = 2, None = 3 };
  static constexpr int32_t ActivityCount = 3;

  // Encrypted store.
  static inline const std::string ActivityStatusKey = "ActivityStatus";
  static inline const std::string ActivityTypeIntValueKey = "ActivityTypeIntValue";
  static inline const std::string ActivityTotalScoreKey = "ActivityTotalScore";
  static inline const std::string ActivityTotalVideoCountKey = "ActivityTotalVideoCount";
  static inline const std::string ActivityTodayPopKey = "ActivityTodayPop";
  static inline const std::string ActivityTodayPopDayKey = "ActivityTodayPopDay";
  static inline const std::string ActivityFinishMissionPopKey = "ActivityFinishMissionPop";
  // Plain store.
  static inline const std::string ActivityEndTimeKey = "ActivityEndTime";
  static inline const std::string ForenoticeEndTimeKey = "ForenoticeEndTime";

  static constexpr std::array<int32_t, ActivityCount> girlIDArray{66, 67, 72};
  static constexpr std::array<int32_t, ActivityCount> backgroundIDArray{1010, 1011, 1015};

  bool AllClear = false;
  std::shared_ptr<AvatarData> girl_data;
  std::shared_ptr<AvatarData> background_data;
  int32_t girlValue = 299;
  int32_t backgroundValue = 1;
  int32_t oldActivityTypeIntValue = 0;
  SequenceHandle waitSequence;
  bool check = false;

  // The event switch ("ActivityABTestSwitch") is off, or the last event is over: the feature is
  // then inactive everywhere.
  bool ActivitySwitchOrAllClearIsTrue() const;
  // `off` while inactive, else the stored status.
  Status GetActivityStatus() const;
  ActivityType GetActivityType() const { return static_cast<ActivityType>(ActivityTypeIntValue()); }
  int32_t GetGirlID() const { return GetGirlID(ActivityTypeIntValue()); }
  int32_t GetBackGroundID() const { return GetBackGroundID(ActivityTypeIntValue()); }
  // Element 0 for an index out of range.
  static int32_t GetGirlID(int32_t type);
  static int32_t GetBackGroundID(int32_t type);
  // The current event is the last one.
  bool AllActivityFinish() const { return ActivityTypeIntValue() + 1 >= ActivityCount; }
  static std::string TypeName(ActivityType type);
  std::string TypeName() const { return TypeName(GetActivityType()); }

  // Stored values. The event index always reads within 0..2; an unknown status reads as `off`.
  static Status StoredStatus();
  static int32_t ActivityTypeIntValue();
  static int32_t ActivityTotalScore();
  static void SetActivityTotalScore(int32_t value);
  static int32_t ActivityTotalVideoCount();
  static void SetActivityTotalVideoCount(int32_t value);
  // 1 once the event pop-up or the forenotice panel has been shown today (local calendar day).
  static int32_t ActivityTodayPop();
  static void SetActivityTodayPop(int32_t value);
  static int32_t ActivityFinishMissionPop();
  static void SetActivityFinishMissionPop(int32_t value);
  // The stored period ends; when missing, now + the period's length is stored and returned.
  static DateTime ActivityEndTime();
  static DateTime ForenoticeEndTime();

  void Init();
  // Once per process: picks up where the stored state left off.
  void UpdateActivityStatus();
  void SetActivityStatus(Status status);
  void AddActivityTypeIntValue(Status status);
  // Both rewards of the current event owned: the event is over.
  void CheckAllActivitySkinGet();
  // The avatar's score is reached and not yet announced: the main screen sends the player to
  // the event screen.
  bool CheckActivityMissionFinishAndPop() const;
  ButtonStatus CheckAvatarDetailButtonStatus(const AvatarData& row) const;
  bool CheckBoolHasCurrentGirlAndBackGround() const;

  // The end of a classic or gravity run: its score counts while the event runs.
  void AddRunScore(int32_t score);
  // The forenotice panel, when it had to wait for the main screen (it never covers a run).
  bool TakePendingForenoticePanel();

  void OnDestroy() override;

 private:
  void SetStoredStatus(Status status);
  // Before an event or a forenotice starts: true when the step that asked stops (the player
  // owns a reward of the event already).
  bool OwnershipCheckStops();
  void CheckActivityEndTimeOver();
  void CheckForenoticeOver();
  void OpenForenoticePanel();

  bool pendingForenoticePanel_ = false;
};

}  // namespace wobu
