#pragma once
#include <cstdlib>
#include <optional>
#include <string>

#include "data/Const.h"
#include "data/KemriStorageManager.h"
#include "data/SpreadsheetDataManager.h"
#include "engine/harness/Harness.h"
#include "engine/object/GameObject.h"
#include "engine/platform/SystemLanguage.h"
#include "framework/localization/LanguageManager.h"
#include "services/localization/LocalizationManager.h"
#include "support/ScopedDataDir.h"

namespace wobu::test {

// Sets (or clears) one environment variable for a test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) setenv(name_.c_str(), old_->c_str(), 1);
    else unsetenv(name_.c_str());
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

// A game with the real shipped tables, its own settings folder and a chosen device language.
class LocalizedGame {
 public:
  explicit LocalizedGame(SystemLanguage device = SystemLanguage::English) {
    KemriStorageManager::Reset();
    LocalizationManager::Reset();
    DeviceLanguage::SetOverride(device);
    GameObject::Create("Tables")->AddComponent<SpreadsheetDataManager>();
    h.Frame();
  }
  ~LocalizedGame() {
    DeviceLanguage::SetOverride(std::nullopt);
    LocalizationManager::Reset();
    KemriStorageManager::Reset();
  }
  LocalizedGame(const LocalizedGame&) = delete;
  LocalizedGame& operator=(const LocalizedGame&) = delete;

  // The player's choice as the settings dialog stores it.
  void StoreChoice(int32_t type) {
    KemriStorageManager::Save<int32_t>(KemriStorageFilename::Settings_Data, Const::LanguageDataTypeTag, type);
  }
  LanguageManager* MakeManager() {
    auto* manager = GameObject::Create("Language")->AddComponent<LanguageManager>();
    h.Frame();
    return manager;
  }

  ScopedDataDir data;
  Harness h;
};

}  // namespace wobu::test
