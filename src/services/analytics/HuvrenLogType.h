#pragma once
#include <cstdint>

namespace wobu {

// Which back-ends an analytics event goes to; a value may combine several bits.
enum HuvrenLogType : int32_t {
  GameAnalytics = 1,
  SecondAnalytics = 2,
  Attribution = 4,
  SecondAttribution = 8,
  AppAnalytics = 16,
  HuvrenSdk = 32,
};

}  // namespace wobu
