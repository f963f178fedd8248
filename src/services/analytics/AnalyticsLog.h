#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/files/FileDescriptor.h"

namespace wobu {

// The local stand-in behind every analytics call: each event becomes one JSON object on a line
// of <data-dir>/analytics.jsonl (written per line, so nothing is lost when the game is killed),
// stamped with the UTC time and the frame number. Tests read the in-memory copy instead.
//
// Bounded for long sessions: memory keeps the last MaxRecorded events, and the file is rotated
// at MaxFileBytes to analytics.jsonl.1 (one older file is kept). The file is never written
// through a link, nor to anything but a regular file.
class AnalyticsLog {
 public:
  static constexpr const char* FileName = "analytics.jsonl";
  static constexpr std::size_t MaxRecorded = 512;
  static constexpr std::size_t MaxFileBytes = 4u * 1024u * 1024u;

  static AnalyticsLog& Instance();

  // Adds "utc" and "frame" and writes the line.
  void Write(nlohmann::json event);

  // The latest events written in this process (at most MaxRecorded), oldest first.
  const std::deque<nlohmann::json>& Recorded() const { return recorded_; }
  void ClearRecorded() { recorded_.clear(); }
  // Events whose fields match all of `match` (e.g. {{"type","design"},{"first","Stage"}}).
  int Count(const nlohmann::json& match) const;

  // Where lines go; empty until the first event. Re-opened when the data folder changes.
  const std::string& path() const { return path_; }

  // Tests shrink the rotation size; 0 restores MaxFileBytes.
  void SetRotationBytesForTest(std::size_t bytes) { rotationBytes_ = bytes ? bytes : MaxFileBytes; }

 private:
  void EnsureOpen();
  void Open();
  void Rotate();
  void WriteLine(const std::string& line);
  void WarnOnce(const std::string& text);

  FileDescriptor file_;
  std::string path_;
  std::size_t fileBytes_ = 0;
  std::size_t rotationBytes_ = MaxFileBytes;
  bool warned_ = false;
  std::deque<nlohmann::json> recorded_;
};

}  // namespace wobu
