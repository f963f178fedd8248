#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "data/tables/SpawnDataParent.h"

namespace wobu {

// A row of "SpawnData": one block of the group a spawn set plays in order.
struct SpawnData : SpawnDataParent {
  static constexpr const char* TypeName = "SpawnData";
  int32_t group = 0;

  // Every serialized member, by its table name, in declaration order (base first).
  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& visit) {
    SpawnDataParent::Fields(self, visit);
    visit("group", self.group);
  }
};

void from_json(const nlohmann::json& j, SpawnData& r);

}  // namespace wobu
