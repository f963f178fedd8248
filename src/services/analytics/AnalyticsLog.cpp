#include "services/analytics/AnalyticsLog.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/platform/Paths.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"

namespace wobu {

AnalyticsLog& AnalyticsLog::Instance() {
  static AnalyticsLog log;
  return log;
}

void AnalyticsLog::EnsureOpen() {
  const std::string wanted = Paths::DataDir() + "/analytics.jsonl";
  if (file_.is_open() && wanted == path_) return;
  if (file_.is_open()) file_.close();
  path_ = wanted;
  if (!Paths::EnsureDataDir()) return;
  file_.open(path_, std::ios::app | std::ios::binary);
  if (!file_.is_open() && !warned_) {
    warned_ = true;
    Log::Warning("Analytics events cannot be written to " + path_ + "; they are kept in memory only.");
  }
}

void AnalyticsLog::Write(nlohmann::json event) {
  if (Engine::HasCurrent()) {
    event["utc"] = DateTime::UtcNow().ToString("yyyy-MM-ddTHH:mm:ss.fffZ");
    event["frame"] = Time::frameCount();
  }
  recorded_.push_back(event);
  EnsureOpen();
  if (file_.is_open()) {
    file_ << event.dump() << '\n';
    file_.flush();
  }
}

int AnalyticsLog::Count(const nlohmann::json& match) const {
  int n = 0;
  for (const auto& e : recorded_) {
    bool all = true;
    for (auto it = match.begin(); it != match.end() && all; ++it) all = e.contains(it.key()) && e[it.key()] == it.value();
    if (all) ++n;
  }
  return n;
}

}  // namespace wobu
