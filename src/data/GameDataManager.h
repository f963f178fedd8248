#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/DataAnalyticsSink.h"
#include "data/GameData.h"
#include "data/GameDataStore.h"

namespace wobu {

// A record text that cannot be turned back into a record (bad Base64, wrong key, damaged
// text, malformed XML).
class GameDataFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A copy of the record was left unwritten on purpose: it exists but could not be read this session
// (no permission, an I/O error), so nothing may be written over it.
class GameDataUnreadableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Outcome of a save that went wrong.
enum class SaveState : int32_t { MainFailed = 0, BackupFailed = 1, MainAndBackupFailed = 2 };
std::string ToString(SaveState state);

// Owns the one shared progress record: loads it at first use from the main copy or the
// backup, and saves it to both. Main thread only.
//
// A copy that is there but cannot be read for permission or an I/O error is not damage: it is
// never written over in this session. When no copy could be read and one of them was unreadable
// this way, the session plays on a new record kept in memory only (the save-failed dialog says
// so once), so a record started that way never replaces the real one once it reads again. A copy
// that reads but is damaged (a text that does not decipher, a file that is not the storage JSON)
// is kept aside as ".broken" when the main copy is next written.
class GameDataManager {
 public:
  // Outcome of loading one copy.
  enum class LoadState : int32_t { NoFile = 0, ExistsClashed = 1, DeserializeFailed = 2, Old = 3, Succeeded = 4 };
  static std::string ToString(LoadState state);

  // Tags under which the save-failed dialog finds the two errors in the in-memory cache.
  static inline const std::string ExceptionMainTag = "ExceptionMain";
  static inline const std::string ExceptionBackupTag = "ExceptionBackup";
  // The place named in "DataSaveWarning".
  static inline const std::string SavePosition = "GameData";

  // The shared record; the first call loads it (never fails: at worst a new record).
  static wobu::GameData& GameData();
  static bool IsLoaded();
  // Whether a main or a backup copy exists (an unreadable main file counts as absent).
  static bool ExistsGameData();
  // Writes the shared record to both copies. Never throws; failures are reported by
  // "DataSaveWarning" and, when both copies fail, the save-failed hook (once only for a session
  // kept in memory because its copies could not be read).
  static void SaveGameData();
  // Whether this session's record is kept in memory only (see above).
  static bool IsInMemoryOnly();
  // A stored text longer than this is refused (it could not be written to the main copy).
  static constexpr std::size_t MaxStoredTextSize = 48u * 1024u * 1024u;
  // A new record with the application's version.
  static wobu::GameData CreateData();

  // The record's stored text: PreSerialize, data-contract XML, the short pair names, cipher.
  static std::string GameDataToString(wobu::GameData& record);
  // The reverse. Throws GameDataFormatError. OnDeserialized is not part of it.
  static wobu::GameData StringToGameData(const std::string& text);
  // The pieces, for tools that show or take the XML itself: the XML (after PreSerialize),
  // the record read from XML, and the stored text of a record's arrays as they stand.
  static std::string GameDataToXml(wobu::GameData& record);
  static wobu::GameData XmlToGameData(const std::string& xml);
  static std::string StoredTextOf(const wobu::GameData& record);
  // The XML inside a stored text (the long pair names restored). Throws GameDataFormatError.
  static std::string StoredTextToXml(const std::string& text);

  // Called when both copies failed to save, with the two errors. The framework sets it to
  // queue the save-failed dialog; until then the failure is logged.
  using SaveFailedHandler = std::function<void(std::exception_ptr exceptionMain, std::exception_ptr exceptionBackup)>;
  static void SetSaveFailedHandler(SaveFailedHandler handler);
  // The dialog's show step: the two errors into the in-memory cache under ExceptionMainTag and
  // ExceptionBackupTag (as std::exception_ptr), where the dialog's scene reads them.
  static void CacheSaveErrors(std::exception_ptr exceptionMain, std::exception_ptr exceptionBackup);

  // Where "DataLoadWarning" and "DataSaveWarning" go (a DataAnalyticsLog until set).
  static void SetAnalyticsSink(std::shared_ptr<DataAnalyticsSink> sink);
  static DataAnalyticsSink& AnalyticsSink();

  // Where the two copies live (KemriStorageManager until set).
  static void SetStore(std::unique_ptr<GameDataStore> store);
  static GameDataStore& Store();

  // Forgets the shared record, so the next access loads again. The game never reloads (it
  // would need a new process); tests and tools start over with it.
  static void Reset();

  // The message of a held error, for logs and the dialog.
  static std::string Describe(const std::exception_ptr& error);

 private:
  static wobu::GameData LoadGameData();
  static std::optional<wobu::GameData>& Cache();
  static bool IsUnreadable(const std::exception_ptr& error);
};

}  // namespace wobu
