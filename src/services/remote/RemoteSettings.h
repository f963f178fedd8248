#pragma once
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "services/remote/HuvrenOnlineParam.h"

namespace wobu {

// The local stand-in for the publisher's parameter service: values come from
// <data-dir>/remote_settings.json (an object of key -> value) and from --remote KEY=VALUE on the
// command line, which wins. A key with no value reads its built-in default.
class RemoteSettings {
 public:
  // A remote_settings.json larger than this is not read (the settings use their defaults).
  static constexpr std::size_t MaxFileSize = 1024 * 1024;

  static RemoteSettings& Instance();

  // Reads remote_settings.json from the data folder (once per folder; a broken, oversized or
  // non-regular file is logged and ignored).
  void LoadFile();
  // "KEY=VALUE"; false (nothing stored) when malformed.
  static bool ParseOverride(const std::string& text, std::string& key, std::string& value);
  void SetOverride(const std::string& key, const std::string& value);
  void ClearOverrides();
  void Clear();

  // Called after the settings changed: the file was (re)read, an override was set or cleared.
  // This is the "remote settings updated" event of the engine's remote settings.
  using UpdateListener = std::function<void()>;
  int AddUpdateListener(UpdateListener listener);
  void RemoveUpdateListener(int token);

  // The configured text, or nothing when the parameter is not configured.
  std::optional<std::string> Configured(const std::string& key);

  std::string ReadString(const HuvrenOnlineParam& param);
  // A value that does not read as an integer, or lies outside the parameter's range, falls back
  // to the default, with a log line (once per setting and value).
  int ReadInt(const HuvrenOnlineParam& param);
  // "on" is on, anything else off.
  bool ReadSwitch(const HuvrenOnlineParam& param);
  // "0" (and "false") read as false.
  bool ReadBool(const HuvrenOnlineParam& param);

 private:
  std::map<std::string, std::string> file_;
  std::map<std::string, std::string> overrides_;
  std::string loadedFrom_;
  std::vector<std::pair<int, UpdateListener>> listeners_;
  int lastToken_ = 0;
  std::set<std::string> warned_;

  void RaiseUpdated();
  void WarnOnce(const std::string& key, const std::string& text);
  void ReadFile(const std::string& path);
};

}  // namespace wobu
