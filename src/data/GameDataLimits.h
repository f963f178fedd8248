#pragma once
#include <string>
#include <vector>

#include "data/GameData.h"

namespace wobu {

// What a progress record may hold, for records that come from outside the game (a support tool
// restoring one): counts and scores are not negative, ids lie in their ranges, dates are 0 or
// serialized dates, and the record is no larger than the game reads back.
class GameDataLimits {
 public:
  // Every value out of its range as "field = value (what it must be)"; empty for a sound record.
  static std::vector<std::string> Problems(const GameData& record);
};

}  // namespace wobu
