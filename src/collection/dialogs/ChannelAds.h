#pragma once

namespace wobu {

// The channels "1005" and "1007" show a large native ad in place of the banner while a grant or
// an offer is on screen.
class ChannelAds {
 public:
  static bool IsBigNativeChannel();
  // On those channels: the banner goes and the large native ad shows when there is one.
  static void ShowBigNative();
  // On those channels: the large native ad goes and the banner comes back.
  static void HideBigNative();
  // Channel "1007" shows the decline button at once.
  static bool ShowsDeclineAtOnce();
};

}  // namespace wobu
