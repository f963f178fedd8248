#include "data/GameDataManager.h"

#include <cerrno>
#include <system_error>

#include "core/StringExtensions.h"
#include "data/Const.h"
#include "data/DataContractXml.h"
#include "data/LocalCacheManager.h"
#include "data/StorageException.h"
#include "engine/base/Log.h"
#include "engine/crypto/StringCipher.h"
#include "engine/platform/Application.h"
#include "engine/storage/PrefsDatabase.h"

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

// What this session may write, decided by the load.
struct WriteGuard {
  bool writeMain = true;
  bool writeBackup = true;
  std::string mainReason, backupReason;  // why a copy is left alone
  bool inMemoryOnly = false;             // no copy could be read, one of them for want of access
  bool noticeShown = false;              // the save-failed dialog has said so
};

struct State {
  std::optional<GameData> cache;
  std::shared_ptr<DataAnalyticsSink> sink = std::make_shared<DataAnalyticsLog>();
  std::unique_ptr<GameDataStore> store;
  GameDataManager::SaveFailedHandler saveFailed;
  WriteGuard guard;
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

// The storage file was read but is not the storage JSON: damage in the file, not a file that
// could not be read.
bool IsFormatError(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const StorageException& e) {
    return e.kind() != StorageException::Kind::Io;
  } catch (...) {
    return false;
  }
}

std::exception_ptr Unwritten(const std::string& copy, const std::string& reason) {
  return std::make_exception_ptr(GameDataUnreadableError(
      "The " + copy + " was not written over: it could not be read when the game started (" + reason + ")"));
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
  if (text.size() > MaxStoredTextSize) {
    throw GameDataFormatError("the record's text is " + std::to_string(text.size()) + " bytes, more than a record can be");
  }
  std::optional<std::string> xml = StringCipher::Decrypt(text);
  if (!xml) throw GameDataFormatError("the record's text does not decipher (damaged, or another key)");
  for (const auto& r : kReplacements) ReplaceAll(*xml, r.shortName, r.longName);
  return std::move(*xml);
}

wobu::GameData GameDataManager::StringToGameData(const std::string& text) {
  return XmlToGameData(StoredTextToXml(text));
}

bool GameDataManager::IsUnreadable(const std::exception_ptr& error) {
  if (!error) return false;
  try {
    std::rethrow_exception(error);
  } catch (const PlayerPrefsException&) {
    // The key-value store could not be opened at all (a damaged one is set aside and begun anew).
    return true;
  } catch (const StorageException& e) {
    if (e.kind() != StorageException::Kind::Io) return false;
    // Too large, or a folder, FIFO or device where the file belongs: what is there is no record.
    switch (e.code().value()) {
      case EFBIG:
      case EINVAL:
      case EISDIR: return false;
      default: return true;
    }
  } catch (const std::system_error& e) {
    const int code = e.code().value();
    return code == EACCES || code == EPERM || code == EIO;
  } catch (...) {
    return false;
  }
}

wobu::GameData GameDataManager::LoadGameData() {
  GameDataStore& store = Store();
  WriteGuard& guard = S().guard;
  guard = WriteGuard{};

  LoadState mainState = LoadState::NoFile;
  std::optional<wobu::GameData> mainRecord;
  std::exception_ptr mainError;
  bool mainExists = false;
  try {
    mainExists = store.ExistsMain();
  } catch (...) {
    mainError = std::current_exception();
    // A file that reads but is not the storage JSON is damage, like a record that does not
    // decipher; a file that cannot be read at all is a clash.
    mainState = IsFormatError(mainError) ? LoadState::DeserializeFailed : LoadState::ExistsClashed;
    Log::Warning("The progress file cannot be read: " + Describe(mainError));
  }
  if (mainExists) {
    try {
      mainRecord = StringToGameData(store.LoadMain());
      mainState = LoadState::Succeeded;
    } catch (...) {
      mainError = std::current_exception();
      mainState = LoadState::DeserializeFailed;
      Log::Warning("The saved progress cannot be read: " + Describe(mainError));
    }
  }
  const bool mainUnreadable = IsUnreadable(mainError);
  // Damage is kept for support when the main copy is next written.
  if (mainError && !mainUnreadable) store.SetMainAside();

  LoadState backupState = LoadState::NoFile;
  std::optional<wobu::GameData> backupRecord;
  std::exception_ptr backupError;
  bool backupExists = false;
  try {
    backupExists = store.ExistsBackup();
  } catch (...) {
    backupError = std::current_exception();
    backupState = LoadState::ExistsClashed;
    Log::Warning("The progress backup cannot be read: " + Describe(backupError));
  }
  if (backupExists) {
    try {
      backupRecord = StringToGameData(store.LoadBackup());
      backupState = LoadState::Succeeded;
    } catch (...) {
      backupError = std::current_exception();
      backupState = LoadState::DeserializeFailed;
      Log::Warning("The progress backup cannot be read: " + Describe(backupError));
    }
  }
  const bool backupUnreadable = IsUnreadable(backupError);
  if (backupState == LoadState::Succeeded && mainState != LoadState::Succeeded) LoadWarning({mainState});
  if (mainState != LoadState::Succeeded && backupState != LoadState::NoFile) LoadWarning({mainState, backupState});

  // A copy that could not be read is left as it is, whatever this session does.
  if (mainUnreadable) {
    guard.writeMain = false;
    guard.mainReason = Describe(mainError);
  }
  if (backupUnreadable) {
    guard.writeBackup = false;
    guard.backupReason = Describe(backupError);
  }
  if (backupState != LoadState::Succeeded) {
    backupRecord = CreateData();
    if (mainState != LoadState::Succeeded && (mainUnreadable || backupUnreadable)) {
      // The real record may read again later; a new one must never win over it by its play
      // count, so this one is written nowhere.
      guard.inMemoryOnly = true;
      guard.writeMain = guard.writeBackup = false;
      if (guard.mainReason.empty()) guard.mainReason = guard.backupReason;
      if (guard.backupReason.empty()) guard.backupReason = guard.mainReason;
      Log::Error("The saved progress cannot be read; this session plays on a new record kept in memory only, and "
                 "nothing is written over the saved copies.");
    } else if (mainState != LoadState::Succeeded && mainState != LoadState::NoFile) {
      // Nothing usable was found although something was there: say so, as the next save
      // replaces what could not be read (kept aside as .broken).
      Log::Error("No copy of the saved progress could be read; starting with a new record.");
    }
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

bool GameDataManager::IsInMemoryOnly() {
  GameData();
  return S().guard.inMemoryOnly;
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
  WriteGuard& guard = S().guard;
  // One copy: written unless the load left it alone; the error of either is held.
  auto write = [&](bool allowed, const char* copy, const std::string& reason, void (GameDataStore::*save)(const std::string&)) {
    if (!allowed) return Unwritten(copy, reason);
    try {
      (Store().*save)(text);
      return std::exception_ptr();
    } catch (...) {
      return std::current_exception();
    }
  };
  if (!exceptionMain) {
    exceptionMain = write(guard.writeMain, "progress file", guard.mainReason, &GameDataStore::SaveMain);
    exceptionBackup = write(guard.writeBackup, "progress backup", guard.backupReason, &GameDataStore::SaveBackup);
  }
  if (!exceptionMain && !exceptionBackup) return;
  const SaveState state = exceptionMain && exceptionBackup ? SaveState::MainAndBackupFailed
                          : exceptionMain                  ? SaveState::MainFailed
                                                           : SaveState::BackupFailed;
  // A session kept in memory says why once, not at every save.
  const bool toldAlready = guard.inMemoryOnly && guard.noticeShown;
  if (!toldAlready) {
    if (exceptionMain) Log::Error("Saving the progress file failed: " + Describe(exceptionMain));
    if (exceptionBackup) Log::Error("Saving the progress backup failed: " + Describe(exceptionBackup));
  }
  try {
    AnalyticsSink().DataSaveWarning(SavePosition, wobu::ToString(state));
  } catch (...) {
    Log::Error("DataSaveWarning could not be sent: " + Describe(std::current_exception()));
  }
  if (state != SaveState::MainAndBackupFailed || toldAlready) return;
  if (guard.inMemoryOnly) guard.noticeShown = true;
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

void GameDataManager::Reset() {
  S().cache.reset();
  S().guard = WriteGuard{};
}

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
