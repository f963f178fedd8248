#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "core/ChooseData.h"

namespace wobu {

class GameData;

enum class PetSkillType : int32_t { Default = 0, AddScore = 1, AddGold = 2, OnceRoket = 3, AddGetPetRatio = 4 };
enum class PetGetWay : int32_t { Random = 0, Gravity = 1 };

// A row of "PetData": a pet's skill and how it is obtained; `avatarId` is its catalogue row.
struct PetData : ChooseData {
  static constexpr const char* TypeName = "PetData";
  // The record of the default pet.
  static constexpr int32_t DefaultId = 1;

  int32_t id = 0;
  int32_t avatarId = 0;
  int32_t nameId = 0;
  std::string assetName;
  int32_t petSkillType = 0;
  int32_t skillValue = 0;
  int32_t skillRatio = 0;
  int32_t getWay = 0;
  int32_t getValue = 0;

  wobu::PetSkillType PetSkillType() const { return static_cast<wobu::PetSkillType>(petSkillType); }
  PetGetWay GetWay() const { return static_cast<PetGetWay>(getWay); }
  // Earned in the gravity mode once its high score reaches `getValue`.
  bool CheckGetWayPetData(const GameData& gameData) const;

  // Every serialized member, by its table name, in declaration order (base first).
  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& visit) {
    visit("ratio", self.ratio);
    visit("id", self.id);
    visit("avatarId", self.avatarId);
    visit("nameId", self.nameId);
    visit("assetName", self.assetName);
    visit("petSkillType", self.petSkillType);
    visit("skillValue", self.skillValue);
    visit("skillRatio", self.skillRatio);
    visit("getWay", self.getWay);
    visit("getValue", self.getValue);
  }
};

void from_json(const nlohmann::json& j, PetData& r);

}  // namespace wobu
