#pragma once
#include "data/DataAnalyticsSink.h"

namespace wobu {

// Sends the progress record's load and save warnings on to the analytics service.
class ServicesDataAnalyticsSink : public DataAnalyticsSink {
 public:
  void DataLoadWarning(const std::vector<std::string>& stateNames) override;
  void DataSaveWarning(const std::string& position, const std::string& saveStateName) override;

  // Makes it the record's sink.
  static void Install();
};

}  // namespace wobu
