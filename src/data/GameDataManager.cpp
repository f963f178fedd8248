#include "data/GameDataManager.h"

#include "core/StringExtensions.h"
#include "data/Const.h"
#include "data/DataContractXml.h"
#include "data/LocalCacheManager.h"
#include "engine/base/Log.h"
#include "engine/crypto/StringCipher.h"
#include "engine/platform/Application.h"

namespace wobu {
namespace {

struct Replacement {
  const char* longName;
  const char* shortName;
};
// The pair element names are shortened in the stored text, in this order.
constexpr Replacement kReplacements[] = {
    {"KeyValueOfintint", "KVOii"},
    {"KeyValueOfintlong", "KVOil"},
    {"KeyValueOfintInfiniteFloat", "KVOiIF"},
};

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  if (text.find(from) == std::string::npos) return;
  std::string out;
  out.reserve(text.size());
  size_t start = 0;
  for (size_t pos; (pos = text.find(from, start)) != std::string::npos; start = pos + from.size()) {
    out.append(text, start, pos - start);
    out += to;
  }
  out.append(text, start, std::string::npos);
  text = std::move(out);
}

struct State {
  std::optional<GameData> cache;
  std::shared_ptr<DataAnalyticsSink> sink = std::make_shared<DataAnalyticsLog>();
  std::unique_ptr<GameDataStore> store;
  GameDataManager::SaveFailedHandler saveFailed;
};

State& S() {
  static State state;
  return state;
}

void LoadWarning(const std::vector<GameDataManager::LoadState>& states) {
  std::vector<std::string> names;
  for (auto s : states) names.push_back(GameDataManager::ToString(s));
  // A report that fails must not fail the load.
  try {
    GameDataManager::AnalyticsSink().DataLoadWarning(names);
  } catch (...) {
    Log::Error("DataLoadWarning could not be sent: " + GameDataManager::Describe(std::current_exception()));
  }
}

}  // namespace

std::string ToString(SaveState state) {
  switch (state) {
    case SaveState::MainFailed: return "MainFailed";
    case SaveState::BackupFailed: return "BackupFailed";
    case SaveState::MainAndBackupFailed: return "MainAndBackupFailed";
  }
  return std::to_string(static_cast<int32_t>(state));
}

std::string GameDataManager::ToString(LoadState state) {
  switch (state) {
    case LoadState::NoFile: return "NoFile";
    case LoadState::ExistsClashed: return "ExistsClashed";
    case LoadState::DeserializeFailed: return "DeserializeFailed";
    case LoadState::Old: return "Old";
    case LoadState::Succeeded: return "Succeeded";
  }
  return std::to_string(static_cast<int32_t>(state));
}

std::optional<GameData>& GameDataManager::Cache() { return S().cache; }

GameData& GameDataManager::GameData() {
  if (!Cache()) Cache() = LoadGameData();
  return *Cache();
}

bool GameDataManager::IsLoaded() { return Cache().has_value(); }

bool GameDataManager::ExistsGameData() {
  bool main = false;
  try {
    main = Store().ExistsMain();
  } catch (...) {
    Log::Warning("The progress file cannot be read: " + Describe(std::current_exception()));
  }
  if (main) return true;
  try {
    return Store().ExistsBackup();
  } catch (...) {
    Log::Warning("The progress backup cannot be read: " + Describe(std::current_exception()));
    return false;
  }
}

wobu::GameData GameDataManager::CreateData() {
  wobu::GameData record;
  record.lastPlayedVersion = Application::version();
  return record;
}

std::string GameDataManager::GameDataToXml(wobu::GameData& record) {
  record.PreSerialize();
  return StringExtensions::DataToXML(record, false);
}

wobu::GameData GameDataManager::XmlToGameData(const std::string& xml) {
  try {
    return StringExtensions::XMLToData<wobu::GameData>(xml);
  } catch (const DataContractXmlError& e) {
    throw GameDataFormatError(std::string("the record's XML is malformed: ") + e.what());
  }
}

std::string GameDataManager::StoredTextOf(const wobu::GameData& record) {
  std::string text = StringExtensions::DataToXML(record, false);
  for (const auto& r : kReplacements) ReplaceAll(text, r.longName, r.shortName);
  return StringCipher::Encrypt(text);
}

std::string GameDataManager::GameDataToString(wobu::GameData& record) {
  record.PreSerialize();
  return StoredTextOf(record);
}

std::string GameDataManager::StoredTextToXml(const std::string& text) {
  std::optional<std::string> xml = StringCipher::Decrypt(text);
  if (!xml) throw GameDataFormatError("the record's text does not decipher (damaged, or another key)");
  for (const auto& r : kReplacements) ReplaceAll(*xml, r.shortName, r.longName);
  return std::move(*xml);
}

wobu::GameData GameDataManager::StringToGameData(const std::string& text) {
  return XmlToGameData(StoredTextToXml(text));
}

wobu::GameData GameDataManager::LoadGameData() {
  GameDataStore& store = Store();

  LoadState mainState = LoadState::NoFile;
  std::optional<wobu::GameData> mainRecord;
  bool mainExists = false;
  try {
    mainExists = store.ExistsMain();
  } catch (...) {
    mainState = LoadState::ExistsClashed;
    Log::Warning("The progress file cannot be read: " + Describe(std::current_exception()));
  }
  if (mainExists) {
    try {
      mainRecord = StringToGameData(store.LoadMain());
      mainState = LoadState::Succeeded;
    } catch (...) {
      mainState = LoadState::DeserializeFailed;
      Log::Warning("The saved progress cannot be read: " + Describe(std::current_exception()));
    }
  }

  LoadState backupState = LoadState::NoFile;
  std::optional<wobu::GameData> backupRecord;
  bool backupExists = false;
  try {
    backupExists = store.ExistsBackup();
  } catch (...) {
    backupState = LoadState::ExistsClashed;
    Log::Warning("The progress backup cannot be read: " + Describe(std::current_exception()));
  }
  if (backupExists) {
    try {
      backupRecord = StringToGameData(store.LoadBackup());
      backupState = LoadState::Succeeded;
    } catch (...) {
      backupState = LoadState::DeserializeFailed;
      Log::Warning("The progress backup cannot be read: " + Describe(std::current_exception()));
    }
  }
  if (backupState == LoadState::Succeeded && mainState != LoadState::Succeeded) LoadWarning({mainState});
  if (mainState != LoadState::Succeeded && backupState != LoadState::NoFile) LoadWarning({mainState, backupState});
  if (backupState != LoadState::Succeeded) {
    backupRecord = CreateData();
    // Nothing usable was found although something was there: say so, as the next save
    // replaces what could not be read.
    if (mainState != LoadState::Succeeded && mainState != LoadState::NoFile)
      Log::Error("No copy of the saved progress could be read; starting with a new record.");
  }

  wobu::GameData record = [&] {
    if (mainState != LoadState::Succeeded) return std::move(*backupRecord);
    if (mainRecord->playCount < backupRecord->playCount) {
      LoadWarning({LoadState::Old});
      return std::move(*backupRecord);
    }
    return std::move(*mainRecord);
  }();

  record.OnDeserialized();

  const std::string version = Application::version();
  bool sameVersion = false;
  if (record.lastPlayedVersion) {
    try {
      sameVersion = StringExtensions::CompareVersion(version, *record.lastPlayedVersion) == 0;
    } catch (...) {
      // A version text that is not numbers is simply not this version.
      sameVersion = false;
    }
  }
  if (!sameVersion) record.lastPlayedVersion = version;
  return record;
}

void GameDataManager::SaveGameData() {
  std::string text;
  std::exception_ptr exceptionMain, exceptionBackup;
  try {
    text = GameDataToString(GameData());
  } catch (...) {
    // Nothing can be written without the text; both copies count as failed.
    exceptionMain = exceptionBackup = std::current_exception();
  }
  if (!exceptionMain) {
    try {
      Store().SaveMain(text);
    } catch (...) {
      exceptionMain = std::current_exception();
    }
    try {
      Store().SaveBackup(text);
    } catch (...) {
      exceptionBackup = std::current_exception();
    }
  }
  if (!exceptionMain && !exceptionBackup) return;
  const SaveState state = exceptionMain && exceptionBackup ? SaveState::MainAndBackupFailed
                          : exceptionMain                  ? SaveState::MainFailed
                                                           : SaveState::BackupFailed;
  if (exceptionMain) Log::Error("Saving the progress file failed: " + Describe(exceptionMain));
  if (exceptionBackup) Log::Error("Saving the progress backup failed: " + Describe(exceptionBackup));
  try {
    AnalyticsSink().DataSaveWarning(SavePosition, wobu::ToString(state));
  } catch (...) {
    Log::Error("DataSaveWarning could not be sent: " + Describe(std::current_exception()));
  }
  if (state != SaveState::MainAndBackupFailed) return;
  if (S().saveFailed) {
    try {
      S().saveFailed(exceptionMain, exceptionBackup);
    } catch (...) {
      Log::Error("The save-failed dialog could not be shown: " + Describe(std::current_exception()));
    }
  } else {
    Log::Error("The progress could not be saved; it stays in memory and the next save tries again.");
  }
}

void GameDataManager::SetSaveFailedHandler(SaveFailedHandler handler) { S().saveFailed = std::move(handler); }

void GameDataManager::CacheSaveErrors(std::exception_ptr exceptionMain, std::exception_ptr exceptionBackup) {
  LocalCacheManager::Save(ExceptionMainTag, std::move(exceptionMain));
  LocalCacheManager::Save(ExceptionBackupTag, std::move(exceptionBackup));
}

void GameDataManager::SetAnalyticsSink(std::shared_ptr<DataAnalyticsSink> sink) {
  S().sink = sink ? std::move(sink) : std::make_shared<DataAnalyticsLog>();
}

DataAnalyticsSink& GameDataManager::AnalyticsSink() { return *S().sink; }

void GameDataManager::SetStore(std::unique_ptr<GameDataStore> store) { S().store = std::move(store); }

GameDataStore& GameDataManager::Store() {
  if (!S().store) S().store = GameDataStore::CreateKemri();
  return *S().store;
}

void GameDataManager::Reset() { S().cache.reset(); }

std::string GameDataManager::Describe(const std::exception_ptr& error) {
  if (!error) return "no error";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace wobu
