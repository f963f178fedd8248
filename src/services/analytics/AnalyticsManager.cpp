/*
 * Builds each analytics event in one shared parameter dictionary: a method resets it, fills in its
 * fields and calls Send, which wraps it with the event name and hands it to the analytics log. The
 * reset has to come first, or fields of the previous event would leak into the next. The
 * dictionary keeps the last event's fields until then.
 */
#include "services/analytics/AnalyticsManager.h"

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "services/analytics/AnalyticsLog.h"

namespace wobu {

nlohmann::json& AnalyticsManager::Parameters() {
  static nlohmann::json parameters = nlohmann::json::object();
  return parameters;
}

void AnalyticsManager::Send(const std::string& name) {
  // The event takes a copy of the dictionary, so resetting it for the next event leaves recorded
  // ones unchanged.
  AnalyticsLog::Instance().Write({{"type", "event"}, {"name", name}, {"params", Parameters()}});
}

void AnalyticsManager::Initialize() {
  Parameters() = nlohmann::json::object();
  Parameters()["version"] = "Ver " + Application::version();
  Send("Initialize");
}

void AnalyticsManager::UpdateHighScore(int prev, int score, int dailyLoginCount, int adCount) {
  const int p = prev / 10;
  const int s = score / 10;
  if (!(p < s)) return;
  // From 18 to 43, p is 1 and s is 4, so bands 2, 3 and 4 each get an event; from 41 to 43 both
  // are 4 and nothing is sent.
  for (int band = p + 1; band <= s; ++band) {
    Parameters() = nlohmann::json::object();
    Parameters()["score"] = band;
    Parameters()["daily_login_count"] = dailyLoginCount;
    Parameters()["ad_count"] = adCount;
    Send("UpdateHighScorePer10");
  }
}

void AnalyticsManager::Share(const std::string& snsName) {
  Parameters() = nlohmann::json::object();
  Parameters()["sns_name"] = snsName;
  Send("Share");
}

void AnalyticsManager::ReviewTransition(bool transition) {
  Parameters() = nlohmann::json::object();
  Parameters()["transition"] = transition;
  Send("ReviewTransition");
}

void AnalyticsManager::DeveloperStore() {
  Parameters() = nlohmann::json::object();
  Send("DeveloperStore");
}

void AnalyticsManager::TimeValidate(const std::string& resultName) {
  Parameters() = nlohmann::json::object();
  Parameters()["result"] = resultName;
  Send("TimeValidate");
}

void AnalyticsManager::ShowAd(const std::string& adType) {
  Parameters() = nlohmann::json::object();
  Parameters()["ad_type"] = adType;
  Send("ShowAd");
}

void AnalyticsManager::DataLoadWarning(const std::vector<std::string>& stateNames) {
  std::string joined;
  // The separator goes before every name but the first, so A and B give "A_B" and an empty list
  // gives an empty state.
  for (size_t i = 0; i < stateNames.size(); ++i) joined += (i ? "_" : "") + stateNames[i];
  Log::Warning("Load Warning :" + joined);
  Parameters() = nlohmann::json::object();
  Parameters()["state"] = joined;
  Send("DataLoadWarning");
}

void AnalyticsManager::DataSaveWarning(const std::string& position, const std::string& saveStateName) {
  Parameters() = nlohmann::json::object();
  Parameters()["state"] = position + " " + saveStateName;
  Send("DataSaveWarning");
}

}  // namespace wobu
