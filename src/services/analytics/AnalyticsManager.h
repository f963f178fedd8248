#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace wobu {

// Events with parameters for the engine's analytics service (here: the local analytics log).
class AnalyticsManager {
 public:
  static void Initialize();
  // One "UpdateHighScorePer10" per band of ten points passed: for b = prev/10 + 1 ... score/10.
  static void UpdateHighScore(int prev, int score, int dailyLoginCount, int adCount);
  static void Share(const std::string& snsName);
  static void ReviewTransition(bool transition);
  static void DeveloperStore();
  static void TimeValidate(const std::string& resultName);
  static void ShowAd(const std::string& adType);
  // "state" = the load states' names joined with "_"; also a warning log line.
  static void DataLoadWarning(const std::vector<std::string>& stateNames);
  // "state" = "{position} {saveState}".
  static void DataSaveWarning(const std::string& position, const std::string& saveStateName);

  // The shared parameter dictionary, cleared before each event.
  static nlohmann::json& Parameters();

 private:
  static void Send(const std::string& name);
};

}  // namespace wobu
