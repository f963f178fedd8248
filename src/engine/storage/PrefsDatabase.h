#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace wobu {

// A failure of the key-value stores' file. The code is an errno value (ENOSPC for a full disk).
class PlayerPrefsException : public std::system_error {
 public:
  using std::system_error::system_error;
};

// The two key-value tables kept in one SQLite file in the data folder.
enum class PrefsTable { Plain = 0, Encrypted = 1 };

using PrefValue = std::variant<int32_t, float, std::string>;

struct PrefEntry {
  std::string key;
  PrefValue value;
};

// The file behind PlayerPrefs and EncryptedKeyValueStore.
//
// Writes between two Save calls: every Set/Delete goes to an in-memory overlay that reads see at
// once; Save writes the whole overlay in one transaction and commits it durably (synchronous=FULL),
// so after Save returns the values survive a crash or power loss. A normal exit (return from main,
// exit(), Close) commits the overlay too. A crash or kill before the next Save loses only the
// writes since the last Save, never a committed value. A Save that fails keeps the overlay, so
// nothing is lost in memory and the next Save tries again.
//
// The file is opened lazily and reopened when Paths::DataDir() changes (the overlay of the old
// folder is committed first). Every statement binds its parameters; keys never become SQL.
//
// A file that cannot be opened (a full disk at launch, an I/O error, a link or FIFO planted as
// the store or its log) reads as empty. What the session writes under a key read that way is
// held apart and, once the file opens again, only fills in keys the file does not have: values
// the session never saw are never replaced by defaults. After each Save the log is folded back
// into the file.
class PrefsDatabase {
 public:
  static constexpr const char* FileName = "PlayerPrefs.sqlite";

  static PrefsDatabase& Instance();
  ~PrefsDatabase();
  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;

  std::optional<PrefValue> Get(PrefsTable table, const std::string& key);
  void Set(PrefsTable table, const std::string& key, PrefValue value);
  void Delete(PrefsTable table, const std::string& key);
  void DeleteAll(PrefsTable table);
  // Every key of the table with its value (the overlay included), sorted by key.
  std::vector<PrefEntry> Entries(PrefsTable table);

  // Commits the overlay; throws PlayerPrefsException when the file cannot be opened or written.
  void Save();
  // Throws PlayerPrefsException when the file cannot be opened, so a caller can tell an
  // unreadable store from one without the key. (In read-only mode a missing file is no error.)
  void RequireReadable();
  // Commits (a failure is logged) and closes the file; the next use opens it again.
  void Close();
  // Forgets the overlay without writing it, then closes: what a crash would leave.
  void DiscardAndClose();
  bool HasPendingWrites() const;

  // Read-only opens the file without creating or changing anything (for inspecting tools);
  // writes then throw. Takes effect at the next open.
  void SetReadOnly(bool readOnly);
  bool readOnly() const { return readOnly_; }

  // The file in the current data folder.
  static std::string PathIn(const std::string& dir);

 private:
  PrefsDatabase() = default;

  struct Overlay {
    bool cleared = false;
    std::map<std::string, std::optional<PrefValue>> values;  // nullopt: deleted
    std::set<std::string> unread;  // keys read while the file could not be
  };

  // Opens the file of the current data folder; false (logged) when it cannot.
  bool EnsureOpen();
  void FollowDataDir();
  void OpenFile(bool allowRecovery);
  void CloseFile();
  void Commit();
  void ForgetOverlay();
  sqlite3_stmt* Statement(int id);
  std::optional<PrefValue> ReadFile(PrefsTable table, const std::string& key);
  [[noreturn]] void Fail(int rc, const std::string& what);
  void RequireWritable(const char* operation) const;

  sqlite3* db_ = nullptr;
  std::string dir_;      // data folder the overlay and the open file belong to
  bool dirKnown_ = false;
  bool readOnly_ = false;
  bool openFailedLogged_ = false;
  std::map<int, sqlite3_stmt*> statements_;
  Overlay overlay_[2];
};

}  // namespace wobu
