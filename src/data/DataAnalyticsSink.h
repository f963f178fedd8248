#pragma once
#include <string>
#include <vector>

namespace wobu {

// Where the data layer sends its analytics events (the two storage warnings, the clock check). The services layer installs a sink
// that forwards to its analytics service (GameDataManager::SetAnalyticsSink); until then the
// warnings are kept in memory and logged by DataAnalyticsLog.
class DataAnalyticsSink {
 public:
  virtual ~DataAnalyticsSink() = default;
  // "DataLoadWarning", parameter "state" = the names joined with "_"; the sink also writes
  // the warning log line "Load Warning :" followed by that text.
  virtual void DataLoadWarning(const std::vector<std::string>& stateNames) = 0;
  // "DataSaveWarning", parameter "state" = position + " " + the save state's name.
  virtual void DataSaveWarning(const std::string& position, const std::string& saveStateName) = 0;
  // "TimeValidate", parameter "result" = the verdict's name.
  virtual void TimeValidate(const std::string& resultName) = 0;
};

// One warning as it would have been sent.
struct DataAnalyticsEvent {
  std::string name;
  std::string state;  // the one parameter ("state", or "result" of TimeValidate)
  bool operator==(const DataAnalyticsEvent&) const = default;
};

// The sink in place before the services layer: keeps every event and logs it.
class DataAnalyticsLog : public DataAnalyticsSink {
 public:
  void DataLoadWarning(const std::vector<std::string>& stateNames) override;
  void DataSaveWarning(const std::string& position, const std::string& saveStateName) override;
  void TimeValidate(const std::string& resultName) override;

  const std::vector<DataAnalyticsEvent>& Events() const { return events_; }
  void Clear() { events_.clear(); }

  static std::string JoinStates(const std::vector<std::string>& stateNames);

 private:
  std::vector<DataAnalyticsEvent> events_;
};

}  // namespace wobu
