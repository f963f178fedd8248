#pragma once
#include <cstdint>
#include <string>

namespace wobu {

enum class HuvrenVideoStatus : int32_t { NONET = 0, NOREADY = 1, SUCCESS = 2, FAIL = 3, CANCEL = 4, SHOW = 5, CLOSE = 6 };
enum class HuvrenIntersitialStatus : int32_t { SHOW = 0, FAIL = 1, CLOSE = 2 };

// Where a rewarded video was asked for; the game always passes the same name three times.
struct HuvrenVideoPlace {
  std::string ClickPlace;
  std::string ShowPlace;
  std::string RewardPlace;
  explicit HuvrenVideoPlace(const std::string& place = "") : ClickPlace(place), ShowPlace(place), RewardPlace(place) {}
};

const char* ToString(HuvrenVideoStatus status);

// The localization term of the notice a video that did not pay out shows: "AD/NONET",
// "AD/NOREADY", or "AD/BREAK" for failed and cancelled; nullptr for success, show and close.
const char* FailureNoticeTerm(HuvrenVideoStatus status);

}  // namespace wobu
