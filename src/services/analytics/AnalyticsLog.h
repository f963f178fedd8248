#pragma once
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace wobu {

// The local stand-in behind every analytics call: each event becomes one JSON object on a line
// of <data-dir>/analytics.jsonl (flushed per line, so nothing is lost when the game is killed),
// stamped with the UTC time and the frame number. Tests read the in-memory copy instead.
class AnalyticsLog {
 public:
  static AnalyticsLog& Instance();

  // Adds "utc" and "frame" and writes the line.
  void Write(nlohmann::json event);

  // Every event written in this process, oldest first.
  const std::vector<nlohmann::json>& Recorded() const { return recorded_; }
  void ClearRecorded() { recorded_.clear(); }
  // Events whose fields match all of `match` (e.g. {{"type","design"},{"first","Stage"}}).
  int Count(const nlohmann::json& match) const;

  // Where lines go; empty until the first event. Re-opened when the data folder changes.
  const std::string& path() const { return path_; }

 private:
  void EnsureOpen();

  std::ofstream file_;
  std::string path_;
  bool warned_ = false;
  std::vector<nlohmann::json> recorded_;
};

}  // namespace wobu
