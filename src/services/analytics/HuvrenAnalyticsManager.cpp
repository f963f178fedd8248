/*
 * Turns behaviour events and tokens into JSON objects for the shared analytics log; neither call
 * depends on Init having run.
 */
#include "services/analytics/HuvrenAnalyticsManager.h"

#include "services/analytics/AnalyticsLog.h"

namespace wobu {

HuvrenAnalyticsManager& HuvrenAnalyticsManager::Instance() {
  static HuvrenAnalyticsManager instance;
  return instance;
}

void HuvrenAnalyticsManager::Init() { initialized_ = true; }

void HuvrenAnalyticsManager::DesignEvent(int logType, const std::string& first, const std::string& second,
                                         const std::string& third) {
  // The flags are recorded as a plain number and select nothing here: AppAnalytics | HuvrenSdk is
  // logged as 48.
  AnalyticsLog::Instance().Write(
      {{"type", "design"}, {"flags", logType}, {"first", first}, {"second", second}, {"third", third}});
}

void HuvrenAnalyticsManager::LogEventToken(const std::string& token) {
  AnalyticsLog::Instance().Write({{"type", "token"}, {"token", token}});
}

}  // namespace wobu
