#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "services/promo/IconLink.h"

namespace wobu {

// The local stand-in of the publisher's promotion: our own sister games, with our own icons and
// names (UI words 10722, 10723) and report links on the promotion's own host. The China list
// differs in its order, as a regional promotion would.
class CrossPromoApps {
 public:
  // `words` gives the UI word of an id (the apps' names in the player's language).
  using Words = std::function<std::string(int32_t id)>;
  static std::vector<IconLink> Global(const Words& words);
  static std::vector<IconLink> China(const Words& words);
};

}  // namespace wobu
