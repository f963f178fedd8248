/*
 * Reads pet rows and decides whether the gravity high score earns a pet.
 */
#include "data/tables/PetData.h"

#include "data/GameData.h"
#include "data/tables/RecordJson.h"

namespace wobu {

// Any other way of getting gives false, whatever the score.
bool PetData::CheckGetWayPetData(const GameData& gameData) const {
  return GetWay() == PetGetWay::Gravity && gameData.gravityHighScore >= getValue;
}

void from_json(const nlohmann::json& j, PetData& r) { RecordJson::ReadRecord(j, r); }

}  // namespace wobu
