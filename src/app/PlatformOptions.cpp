/*
 * Passes the options on through static setters, so whatever reads that shared state before this
 * call does not see them. A headless run takes FileOnly straight away and skips Detect.
 */
#include "app/PlatformOptions.h"

#include <memory>

#include "data/time/TimeServerList.h"
#include "engine/platform/network/Network.h"
#include "engine/platform/notifications/DesktopNotificationPlatform.h"

namespace wobu {

void ApplyPlatformOptions(const AppOptions& options) {
  Network::SetOffline(options.offline);
  TimeServerList::Configure(options.timeServers);
  using Delivery = DesktopNotificationPlatform::Delivery;
  const Delivery delivery = options.headless ? Delivery::FileOnly : DesktopNotificationPlatform::Detect();
  NotificationPlatform::SetCurrent(std::make_shared<DesktopNotificationPlatform>(delivery));
}

}  // namespace wobu
