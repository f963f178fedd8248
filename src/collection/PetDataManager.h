#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/PersistentSingleton.h"
#include "data/tables/AvatarData.h"
#include "data/tables/PetData.h"

namespace wobu {

// Where a pet record stands for this player (kept in the key-value store per record id).
enum class PetState : int32_t { None = 0, EggBegin = 1, Egging = 2, Broken = 3 };

// The pets' own state beside the catalogue: which pet record belongs to a catalogue row, what
// state each is in, and which egg the run offers next. Nothing of it exists while the remote
// switch "Pet" is off.
class PetDataManager : public PersistentSingleton<PetDataManager> {
 public:
  static inline const std::string PetStateKeyPrefix = "BoolEggIng_";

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

  static PetState GetPetState(const PetData& data);
  static void SetStoredPetState(const PetData& data, PetState state);
  static bool PetOn();

  std::vector<std::shared_ptr<PetData>> PetDataList() const;
};

}  // namespace wobu
