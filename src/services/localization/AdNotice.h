#pragma once
#include <optional>
#include <string>

#include "services/ads/HuvrenVideoStatus.h"

namespace wobu {

// The notice a rewarded video's failure shows in the message pop-up: no network "AD/NONET", not
// ready "AD/NOREADY", failed or cancelled "AD/BREAK". Success, shown and closed show nothing.
class AdNotice {
 public:
  static inline const std::string NoNetTerm = "AD/NONET";
  static inline const std::string NoReadyTerm = "AD/NOREADY";
  static inline const std::string BreakTerm = "AD/BREAK";

  static std::optional<std::string> TermOf(HuvrenVideoStatus status);
  // The term's text in the localization package's current language.
  static std::optional<std::string> TextOf(HuvrenVideoStatus status);
};

}  // namespace wobu
