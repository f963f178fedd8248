#pragma once
#include <string>

namespace wobu {

// One remote parameter: its remote name and the value used when the service has none.
struct HuvrenOnlineParam {
  std::string Key;
  std::string DefaultValue;
};

}  // namespace wobu
