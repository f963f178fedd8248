#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/PersistentSingleton.h"
#include "data/tables/AvatarData.h"
#include "data/tables/PetData.h"
#include "engine/time/DateTime.h"

namespace wobu {

// Where a pet record stands for this player (kept in the key-value store per record id).
enum class PetState : int32_t { None = 0, EggBegin = 1, Egging = 2, Broken = 3 };

// The pets' own state beside the catalogue: which pet record belongs to a catalogue row, what
// state each is in, and which egg the run offers next. Nothing of it exists while the remote
// switch "Pet" is off.
//
// Eggs: only one incubates at a time (state Egging, with its hatch moment on the UTC clock);
// the others wait in line (EggBegin) in the order of the record's egg list, and the first of
// them starts when the incubating one hatches.
class PetDataManager : public PersistentSingleton<PetDataManager> {
 public:
  static inline const std::string PetStateKeyPrefix = "BoolEggIng_";
  static inline const std::string HatchTimeKeyPrefix = "EggCountDownTime_";
  // The hatch moment's text form: date and time to the second, universal time.
  static inline const std::string HatchTimeFormat = "yyyy/MM/dd HH:mm:ss";

  // The pet record of a catalogue row with condition PetEgg.
  std::shared_ptr<PetData> GetPetData(const AvatarData& avatarData) const;
  std::shared_ptr<PetData> GetPetData(int avatarId) const;
  // Records still to be found in a random egg (state None, way Random, not the default record).
  std::vector<std::shared_ptr<PetData>> GetRandomList() const;
  // The catalogue row of the next egg: the puppy for a player who never had a pet, else a
  // weighted draw among the random list; nothing when there is none.
  std::shared_ptr<AvatarData> Random() const;
  // Whether Random() would find a row (without drawing).
  bool CanDrawRandom() const;

  // The first record in state Egging, and its catalogue row (none while "Pet" is off).
  std::shared_ptr<PetData> GetEggingData() const;
  std::shared_ptr<AvatarData> GetEggingAvatarData() const;
  // Moves a pet along its way: Egging (incubates now, or waits in line behind the egg that
  // does), EggBegin, or Broken (hatched or granted; the next egg in line starts). A missing
  // record is logged and ignored. Every change refreshes the main screen's egg button.
  void SetPetState(const std::shared_ptr<PetData>& data, PetState state);
  // Seconds until the incubating egg of `data` is ready (zero or less once it is).
  static double RemainingSeconds(const PetData& data);
  // Hatch moment of the record: an unreadable or missing value reads as now (ready at once).
  static DateTime GetLastPetBirthTime(const PetData& data);
  static void SetLastPetBirthTime(const PetData& data, const DateTime& utc);
  // A rewarded video's speed-up: the hatch moment moves PetBirthSubTime earlier.
  static void SpeedUp(const PetData& data);

  static PetState GetPetState(const PetData& data);
  static void SetStoredPetState(const PetData& data, PetState state);
  static bool PetOn();
  // Whoever shows the egg button (the main screen) refreshes it through this.
  static inline std::function<void()> onEggChanged;

  std::vector<std::shared_ptr<PetData>> PetDataList() const;
};

}  // namespace wobu
