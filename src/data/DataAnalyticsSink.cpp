/*
 * Records analytics events in memory and mirrors them to the log. Each event method builds one
 * text parameter, appends an event to events_ and then logs the same text; the list grows until
 * Clear is called.
 */
#include "data/DataAnalyticsSink.h"

#include "engine/base/Log.h"

namespace wobu {

// Separators go only between names: A and B give "A_B", and an empty list gives "".
std::string DataAnalyticsLog::JoinStates(const std::vector<std::string>& stateNames) {
  std::string joined;
  for (size_t i = 0; i < stateNames.size(); ++i) {
    if (i > 0) joined += "_";
    joined += stateNames[i];
  }
  return joined;
}

void DataAnalyticsLog::DataLoadWarning(const std::vector<std::string>& stateNames) {
  const std::string state = JoinStates(stateNames);
  events_.push_back({"DataLoadWarning", state});
  Log::Warning("Load Warning :" + state);
}

void DataAnalyticsLog::DataSaveWarning(const std::string& position, const std::string& saveStateName) {
  const std::string state = position + " " + saveStateName;
  events_.push_back({"DataSaveWarning", state});
  Log::Warning("DataSaveWarning state=" + state);
}

void DataAnalyticsLog::TimeValidate(const std::string& resultName) {
  events_.push_back({"TimeValidate", resultName});
  Log::Info("TimeValidate result=" + resultName);
}

}  // namespace wobu
