#pragma once
#include <cstdint>

#include "data/tables/WobuType.h"

namespace wobu {

enum class SpawnPositionType : int32_t { Random = 1, Left = 2, Right = 3 };

// One authored block of a spawn script: the pause before it, its speed, its side and kind.
struct SpawnDataParent {
  int32_t id = 0;
  float intervalMin = 0;
  float intervalMax = 0;
  float speedMin = 0;
  float speedMax = 0;
  int32_t spawnPositionType = 0;
  int32_t wobuType = static_cast<int32_t>(wobu::WobuType::Default);
  float fValue1 = 0;
  float fValue2 = 0;

  wobu::SpawnPositionType SpawnPositionType() const { return static_cast<wobu::SpawnPositionType>(spawnPositionType); }
  wobu::WobuType WobuType() const { return static_cast<wobu::WobuType>(wobuType); }

  // Every serialized member, by its table name, in declaration order (base first).
  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& visit) {
    visit("id", self.id);
    visit("intervalMin", self.intervalMin);
    visit("intervalMax", self.intervalMax);
    visit("speedMin", self.speedMin);
    visit("speedMax", self.speedMax);
    visit("spawnPositionType", self.spawnPositionType);
    visit("wobuType", self.wobuType);
    visit("fValue1", self.fValue1);
    visit("fValue2", self.fValue2);
  }
};

}  // namespace wobu
