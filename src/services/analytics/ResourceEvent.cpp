/*
 * Turns a signed coin change into a resource event, remembering it in m_eventExtra; the video flag
 * it reads stays as set until SetVideoFlg changes it.
 */
#include "services/analytics/ResourceEvent.h"

#include <cstdlib>

#include "services/analytics/AnalyticsLog.h"

namespace wobu {

void ResourceEvent::RewardAmountEvent(const std::string& saveId, int total, int amount) {
  if (saveId != "coins" || amount == 0) return;
  m_eventExtra = {"coins", total, std::abs(amount)};
  // The sign survives only as the flow: -30 is logged as a sink of 30, 30 as a source of 30.
  const bool sink = amount < 0;
  AnalyticsLog::Instance().Write({{"type", "resource"},
                                  {"flow", sink ? "sink" : "source"},
                                  {"currency", Currency},
                                  {"amount", std::abs(amount)},
                                  {"itemType", sink ? "spend" : "reward"},
                                  {"itemId", sink ? "spendCoin" : (videoFLg ? "Video" : "NoVideo")}});
}

void ResourceEvent::SendHuvrenResourceEvent(EventType, const std::string&, const EventExtra&) {}

}  // namespace wobu
