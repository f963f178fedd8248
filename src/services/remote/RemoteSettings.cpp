/*
 * Answers parameter reads from command-line overrides, then a JSON file, then the parameter's
 * default. The typed readers all go through Configured, which loads the file on demand, and they
 * convert the stored text themselves. Loading the file or changing an override notifies the
 * listeners, so even a first read can trigger them.
 */
#include "services/remote/RemoteSettings.h"

#include <cerrno>
#include <charconv>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/files/SafeFile.h"
#include "engine/platform/Paths.h"

namespace wobu {

RemoteSettings& RemoteSettings::Instance() {
  static RemoteSettings instance;
  return instance;
}

// Emptying loadedFrom_ makes the next read load the file again, even from the same folder.
// Listeners stay registered and are not notified.
void RemoteSettings::Clear() {
  file_.clear();
  overrides_.clear();
  loadedFrom_.clear();
  warned_.clear();
}

// The message contains the value, so a changed value is logged again, while returning to one
// already reported stays silent until Clear.
void RemoteSettings::WarnOnce(const std::string& key, const std::string& text) {
  // A value read every frame must not flood the log: one line per setting and value.
  if (warned_.insert(key + "\n" + text).second) Log::Warning(text);
}

void RemoteSettings::SetOverride(const std::string& key, const std::string& value) {
  overrides_[key] = value;
  RaiseUpdated();
}

void RemoteSettings::ClearOverrides() {
  overrides_.clear();
  RaiseUpdated();
}

// Tokens count up from 1 and are not reused after a removal.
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
  // The loop runs over a copy: a listener removed during the round is still called in it, and one
  // added waits for the next.
  for (const auto& [token, listener] : listeners)
    if (listener) listener();
}

void RemoteSettings::LoadFile() {
  const std::string path = Paths::DataDir() + "/remote_settings.json";
  if (path == loadedFrom_) return;
  // Set before reading and notifying, so a listener that reads a setting does not start the load
  // again. It also means a missing or broken file is not retried for this folder.
  loadedFrom_ = path;
  file_.clear();
  ReadFile(path);
  RaiseUpdated();
}

void RemoteSettings::ReadFile(const std::string& path) {
  std::string text;
  try {
    text = SafeFile::ReadAll(path, MaxFileSize);
  } catch (const std::system_error& e) {
    // An absent file is the normal case and stays silent; other errors are logged.
    if (e.code().value() != ENOENT) {
      Log::Warning(std::string("remote_settings.json cannot be read (") + e.what() +
                   "); remote settings use their defaults.");
    }
    return;
  }
  // The false argument makes malformed JSON come back as a discarded value instead of an
  // exception.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Log::Warning("remote_settings.json is not a JSON object; remote settings use their defaults.");
    return;
  }
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    const auto& v = it.value();
    if (v.is_string()) {
      file_[it.key()] = v.get<std::string>();
    } else if (v.is_boolean()) {
      // ReadBool and ReadInt understand "1" and "0", but ReadSwitch does not: a switch must be
      // written as the text "on" or "off".
      file_[it.key()] = v.get<bool>() ? "1" : "0";
    } else if (v.is_number()) {
      // The number keeps its JSON form: 3 becomes "3", while 2.5 becomes "2.5", which ReadInt then
      // rejects.
      file_[it.key()] = v.dump();
    } else {
      Log::Warning("remote setting " + it.key() + " is neither text nor a number; ignored.");
    }
  }
}

bool RemoteSettings::ParseOverride(const std::string& text, std::string& key, std::string& value) {
  // Splits at the first '=', so "a=b=c" gives key "a" and value "b=c". "a=" is valid with an empty
  // value; "=b" is refused.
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
    // The whole text must be consumed: "12h" yields 12 but stops before the end, so it fails.
    return ec == std::errc() && ptr == end;
  };
  int value = 0;
  if (auto configured = Configured(param.Key)) {
    if (!parse(*configured, value)) {
      // Both limits are inclusive. For ActivityDays (1 to 365, default "3"), 365 is returned,
      // while 400 logs a warning and gives 3.
      WarnOnce(param.Key, "remote setting " + param.Key + " = \"" + *configured + "\" is not an integer; using " +
                              param.DefaultValue);
    } else if (value < param.Min || value > param.Max) {
      WarnOnce(param.Key, "remote setting " + param.Key + " = " + *configured + " is outside " +
                              std::to_string(param.Min) + ".." + std::to_string(param.Max) + "; using " +
                              param.DefaultValue);
    } else {
      return value;
    }
  }
  // The default is not checked against the range, and one that is no integer, such as "on", gives
  // 0.
  return parse(param.DefaultValue, value) ? value : 0;
}

bool RemoteSettings::ReadSwitch(const HuvrenOnlineParam& param) {
  // The match is exact, so "ON" or "1" logs a warning and the default decides.
  if (auto configured = Configured(param.Key)) {
    if (*configured == "on") return true;
    if (*configured == "off") return false;
    WarnOnce(param.Key, "remote setting " + param.Key + " = \"" + *configured + "\" is neither on nor off; using " +
                            param.DefaultValue);
  }
  return param.DefaultValue == "on";
}

bool RemoteSettings::ReadBool(const HuvrenOnlineParam& param) {
  auto read = [](const std::string& v, bool& out) {
    // The comma expression sets out and then returns true, meaning the text was recognised; the
    // value itself travels in out.
    if (v == "0" || v == "false" || v == "False") return out = false, true;
    if (v == "1" || v == "true" || v == "True") return out = true, true;
    return false;
  };
  bool value = false;
  if (auto configured = Configured(param.Key)) {
    if (read(*configured, value)) return value;
    WarnOnce(param.Key, "remote setting " + param.Key + " = \"" + *configured + "\" is not a bool; using " +
                            param.DefaultValue);
  }
  // A default that is not a recognised bool reads as false.
  return read(param.DefaultValue, value) && value;
}

}  // namespace wobu
