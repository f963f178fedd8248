/*
 * Swaps the banner for the large native ad and back, reading the channel name anew on each call,
 * so on other channels both do nothing. Hiding ignores the native flag: the banner returns even if
 * no native ad was shown.
 */
#include "collection/dialogs/ChannelAds.h"

#include <string>

#include "services/ads/MarReceive.h"

namespace wobu {

bool ChannelAds::IsBigNativeChannel() {
  const std::string& channel = MarReceive::GetInstance().getChannelName();
  return channel == "1005" || channel == "1007";
}

void ChannelAds::ShowBigNative() {
  if (!IsBigNativeChannel()) return;
  MarReceive& bridge = MarReceive::GetInstance();
  bridge.HideBanner();
  if (bridge.getBigNativeFlag()) bridge.showBigNative();
}

void ChannelAds::HideBigNative() {
  if (!IsBigNativeChannel()) return;
  MarReceive& bridge = MarReceive::GetInstance();
  bridge.hideBigNative();
  bridge.ShowBanner("0");
}

bool ChannelAds::ShowsDeclineAtOnce() { return MarReceive::GetInstance().getChannelName() == "1007"; }

}  // namespace wobu
