/*
 * Adapts the data layer's sink interface to the static analytics calls, forwarding the arguments
 * unchanged.
 */
#include "services/analytics/ServicesDataAnalyticsSink.h"

#include <memory>

#include "data/GameDataManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace wobu {

void ServicesDataAnalyticsSink::DataLoadWarning(const std::vector<std::string>& stateNames) {
  AnalyticsManager::DataLoadWarning(stateNames);
}

void ServicesDataAnalyticsSink::DataSaveWarning(const std::string& position, const std::string& saveStateName) {
  AnalyticsManager::DataSaveWarning(position, saveStateName);
}

void ServicesDataAnalyticsSink::TimeValidate(const std::string& resultName) {
  AnalyticsManager::TimeValidate(resultName);
}

// The sink is held by shared pointer and has no state of its own, so installing a new one loses
// nothing here.
void ServicesDataAnalyticsSink::Install() {
  GameDataManager::SetAnalyticsSink(std::make_shared<ServicesDataAnalyticsSink>());
}

}  // namespace wobu
