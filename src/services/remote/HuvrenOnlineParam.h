#pragma once
#include <cstdint>
#include <limits>
#include <string>

namespace wobu {

// One remote parameter: its remote name, the value used when the service has none, and for a
// number the range it makes sense in (a value outside it falls back to the default).
struct HuvrenOnlineParam {
  std::string Key;
  std::string DefaultValue;
  int32_t Min = std::numeric_limits<int32_t>::min();
  int32_t Max = std::numeric_limits<int32_t>::max();
};

}  // namespace wobu
