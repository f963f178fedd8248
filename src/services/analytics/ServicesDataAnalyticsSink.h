#pragma once
#include "data/DataAnalyticsSink.h"

namespace wobu {

// Sends the data layer's events (load and save warnings, the clock check) on to analytics.
class ServicesDataAnalyticsSink : public DataAnalyticsSink {
 public:
  void DataLoadWarning(const std::vector<std::string>& stateNames) override;
  void DataSaveWarning(const std::string& position, const std::string& saveStateName) override;
  void TimeValidate(const std::string& resultName) override;

  // Makes it the record's sink.
  static void Install();
};

}  // namespace wobu
