#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "data/tables/SpawnDataParent.h"

namespace wobu {

// A row of "MissionSpawnData": one block of a mission stage's fixed script.
struct MissionSpawnData : SpawnDataParent {
  static constexpr const char* TypeName = "MissionSpawnData";
  int32_t missionId = 0;
  int32_t stage = 0;

  // Every serialized member, by its table name, in declaration order (base first).
  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& visit) {
    SpawnDataParent::Fields(self, visit);
    visit("missionId", self.missionId);
    visit("stage", self.stage);
  }
};

void from_json(const nlohmann::json& j, MissionSpawnData& r);

}  // namespace wobu
