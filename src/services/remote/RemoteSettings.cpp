#include "services/remote/RemoteSettings.h"

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/platform/Paths.h"

namespace wobu {

RemoteSettings& RemoteSettings::Instance() {
  static RemoteSettings instance;
  return instance;
}

void RemoteSettings::Clear() {
  file_.clear();
  overrides_.clear();
  loadedFrom_.clear();
}

void RemoteSettings::SetOverride(const std::string& key, const std::string& value) {
  overrides_[key] = value;
  RaiseUpdated();
}

void RemoteSettings::ClearOverrides() {
  overrides_.clear();
  RaiseUpdated();
}

int RemoteSettings::AddUpdateListener(UpdateListener listener) {
  listeners_.emplace_back(++lastToken_, std::move(listener));
  return lastToken_;
}

void RemoteSettings::RemoveUpdateListener(int token) {
  for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
    if (it->first == token) {
      listeners_.erase(it);
      return;
    }
  }
}

void RemoteSettings::RaiseUpdated() {
  // A listener may add or remove listeners.
  const auto listeners = listeners_;
  for (const auto& [token, listener] : listeners)
    if (listener) listener();
}

void RemoteSettings::LoadFile() {
  const std::string path = Paths::DataDir() + "/remote_settings.json";
  if (path == loadedFrom_) return;
  loadedFrom_ = path;
  file_.clear();
  ReadFile(path);
  RaiseUpdated();
}

void RemoteSettings::ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return;
  std::stringstream buffer;
  buffer << in.rdbuf();
  nlohmann::json doc = nlohmann::json::parse(buffer.str(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Log::Warning("remote_settings.json is not a JSON object; remote settings use their defaults.");
    return;
  }
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    const auto& v = it.value();
    if (v.is_string()) {
      file_[it.key()] = v.get<std::string>();
    } else if (v.is_boolean()) {
      file_[it.key()] = v.get<bool>() ? "1" : "0";
    } else if (v.is_number()) {
      file_[it.key()] = v.dump();
    } else {
      Log::Warning("remote setting " + it.key() + " is neither text nor a number; ignored.");
    }
  }
}

bool RemoteSettings::ParseOverride(const std::string& text, std::string& key, std::string& value) {
  const auto eq = text.find('=');
  if (eq == std::string::npos || eq == 0) return false;
  key = text.substr(0, eq);
  value = text.substr(eq + 1);
  return true;
}

std::optional<std::string> RemoteSettings::Configured(const std::string& key) {
  LoadFile();
  if (auto it = overrides_.find(key); it != overrides_.end()) return it->second;
  if (auto it = file_.find(key); it != file_.end()) return it->second;
  return std::nullopt;
}

std::string RemoteSettings::ReadString(const HuvrenOnlineParam& param) {
  return Configured(param.Key).value_or(param.DefaultValue);
}

int RemoteSettings::ReadInt(const HuvrenOnlineParam& param) {
  auto parse = [](const std::string& s, int& out) {
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end;
  };
  int value = 0;
  if (auto configured = Configured(param.Key)) {
    if (parse(*configured, value)) return value;
    Log::Warning("remote setting " + param.Key + " = \"" + *configured + "\" is not an integer; using " +
                 param.DefaultValue);
  }
  return parse(param.DefaultValue, value) ? value : 0;
}

bool RemoteSettings::ReadSwitch(const HuvrenOnlineParam& param) {
  if (auto configured = Configured(param.Key)) {
    if (*configured == "on") return true;
    if (*configured == "off") return false;
    Log::Warning("remote setting " + param.Key + " = \"" + *configured + "\" is neither on nor off; using " +
                 param.DefaultValue);
  }
  return param.DefaultValue == "on";
}

bool RemoteSettings::ReadBool(const HuvrenOnlineParam& param) {
  auto read = [](const std::string& v, bool& out) {
    if (v == "0" || v == "false" || v == "False") return out = false, true;
    if (v == "1" || v == "true" || v == "True") return out = true, true;
    return false;
  };
  bool value = false;
  if (auto configured = Configured(param.Key)) {
    if (read(*configured, value)) return value;
    Log::Warning("remote setting " + param.Key + " = \"" + *configured + "\" is not a bool; using " +
                 param.DefaultValue);
  }
  return read(param.DefaultValue, value) && value;
}

}  // namespace wobu
