#pragma once
#include <string>

namespace wobu {

// The publisher's analytics bridge. Every call returns at once and never fails; here the events
// go to the local analytics log.
class HuvrenAnalyticsManager {
 public:
  static HuvrenAnalyticsManager& Instance();

  void Init();
  bool initialized() const { return initialized_; }
  // One behaviour event: `logType` is a set of HuvrenLogType bits; category, subject, action.
  static void DesignEvent(int logType, const std::string& first, const std::string& second, const std::string& third);
  static void LogEventToken(const std::string& token);

 private:
  bool initialized_ = false;
};

}  // namespace wobu
