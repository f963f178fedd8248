#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/remote/HuvrenOnlineParam.h"

namespace wobu {

// The local stand-in for the publisher's parameter service: values come from
// <data-dir>/remote_settings.json (an object of key -> value) and from --remote KEY=VALUE on the
// command line, which wins. A key with no value reads its built-in default.
class RemoteSettings {
 public:
  static RemoteSettings& Instance();

  // Reads remote_settings.json from the data folder (once per folder; a broken file is logged
  // and ignored).
  void LoadFile();
  // "KEY=VALUE"; false (nothing stored) when malformed.
  static bool ParseOverride(const std::string& text, std::string& key, std::string& value);
  void SetOverride(const std::string& key, const std::string& value) { overrides_[key] = value; }
  void ClearOverrides() { overrides_.clear(); }
  void Clear();

  // The configured text, or nothing when the parameter is not configured.
  std::optional<std::string> Configured(const std::string& key);

  std::string ReadString(const HuvrenOnlineParam& param);
  // A value that does not read as an integer falls back to the default, with a log line.
  int ReadInt(const HuvrenOnlineParam& param);
  // "on" is on, anything else off.
  bool ReadSwitch(const HuvrenOnlineParam& param);
  // "0" (and "false") read as false.
  bool ReadBool(const HuvrenOnlineParam& param);

 private:
  std::map<std::string, std::string> file_;
  std::map<std::string, std::string> overrides_;
  std::string loadedFrom_;
};

}  // namespace wobu
