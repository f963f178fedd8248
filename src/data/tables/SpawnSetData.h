#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "core/ChooseData.h"

namespace wobu {

// A row of "SpawnSetData": a weighted choice of a spawn group inside a score band.
struct SpawnSetData : ChooseData {
  static constexpr const char* TypeName = "SpawnSetData";
  int32_t id = 0;
  int32_t selectableScoreMin = 0;
  int32_t selectableScoreMax = 0;
  int32_t group = 0;

  // A maximum of 0 means no upper bound; the maximum itself is outside the band.
  bool IsSelectable(int32_t score) const {
    return selectableScoreMin <= score && (selectableScoreMax == 0 || score < selectableScoreMax);
  }

  // Every serialized member, by its table name, in declaration order (base first).
  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& visit) {
    visit("ratio", self.ratio);
    visit("id", self.id);
    visit("selectableScoreMin", self.selectableScoreMin);
    visit("selectableScoreMax", self.selectableScoreMax);
    visit("group", self.group);
  }
};

void from_json(const nlohmann::json& j, SpawnSetData& r);

}  // namespace wobu
