/*
 * Counts the launch and brings up the services when the object wakes; analytics is initialised
 * before the start event is sent through it.
 */
#include "services/HuvrenManager.h"

#include "services/HuvrenUtils.h"

#include "services/ads/HuvrenAdManager.h"
#include "services/analytics/HuvrenAnalyticsManager.h"
#include "services/analytics/HuvrenLogType.h"

namespace wobu {

void HuvrenManager::Awake() {
  HuvrenUtils::RegisterLaunch();
  HuvrenAnalyticsManager::Instance().Init();
  HuvrenAdManager::Instance().Init();
  HuvrenAnalyticsManager::DesignEvent(AppAnalytics | HuvrenSdk, "Basic", "pre_start", "pre_start");
}

}  // namespace wobu
