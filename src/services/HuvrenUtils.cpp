#include "services/HuvrenUtils.h"

#include "engine/base/Log.h"
#include "engine/storage/PlayerPrefs.h"

namespace wobu {
namespace {

void Commit(const std::string& key) {
  try {
    PlayerPrefs::Save();
  } catch (const PlayerPrefsException& e) {
    Log::Error("HuvrenUtils: \"" + key + "\" is not saved yet: " + e.what());
  }
}

}  // namespace

int32_t HuvrenUtils::GetInt(const std::string& key, int32_t defaultValue) {
  return PlayerPrefs::GetInt(key, defaultValue);
}

void HuvrenUtils::SetInt(const std::string& key, int32_t value) {
  PlayerPrefs::SetInt(key, value);
  Commit(key);
}

std::string HuvrenUtils::GetString(const std::string& key, const std::string& defaultValue) {
  return PlayerPrefs::GetString(key, defaultValue);
}

void HuvrenUtils::SetString(const std::string& key, const std::string& value) {
  PlayerPrefs::SetString(key, value);
  Commit(key);
}

}  // namespace wobu
