/*
 * Stores two tables of typed values in one SQLite file, behind an in-memory overlay. Set, Delete
 * and DeleteAll change only the overlay; Get and Entries lay it over the file, and Commit writes
 * it out in one transaction and then forgets it. The file opens when first needed. Reads go
 * through EnsureOpen, which turns a failed open into a logged warning, while Commit and
 * RequireReadable call OpenFile and let its exception through. The public reads and writes call
 * FollowDataDir first, so overlay and file belong to the same data folder.
 */
#include "engine/storage/PrefsDatabase.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/Log.h"
#include "engine/files/SafeFile.h"
#include "engine/platform/Paths.h"

namespace wobu {
namespace {

// The value column has no declared type, so SQLite keeps the storage class that was bound and
// RowValue can check it. The version is set last: if an earlier statement fails it stays below 1,
// and the next open runs the schema again.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS secure_prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
    "PRAGMA user_version = 1;";

// The order must match the columns of kSql, and kKinds is the row width from which statement ids
// are computed.
enum StatementKind { kGet = 0, kUpsert = 1, kDelete = 2, kDeleteAll = 3, kList = 4, kInsertIfAbsent = 5, kKinds = 6 };

// Fixed statement texts per table; keys and values only ever travel as bound parameters.
constexpr const char* kSql[2][kKinds] = {
    {"SELECT type, value FROM prefs WHERE key = ?1",
     "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", "DELETE FROM prefs WHERE key = ?1",
     "DELETE FROM prefs", "SELECT key, type, value FROM prefs ORDER BY key",
     "INSERT OR IGNORE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)"},
    {"SELECT type, value FROM secure_prefs WHERE key = ?1",
     "INSERT OR REPLACE INTO secure_prefs(key, type, value) VALUES(?1, ?2, ?3)",
     "DELETE FROM secure_prefs WHERE key = ?1", "DELETE FROM secure_prefs",
     "SELECT key, type, value FROM secure_prefs ORDER BY key",
     "INSERT OR IGNORE INTO secure_prefs(key, type, value) VALUES(?1, ?2, ?3)"},
};

// The store's file and SQLite's files beside it: each must be a regular file or absent, so a
// link planted there is never written through and a FIFO never stalls the open.
void RequirePlainFiles(const std::string& path) {
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    const std::string file = path + suffix;
    FileKind kind = FileKind::Absent;
    try {
      kind = SafeFile::KindOf(file);
    } catch (const std::system_error& e) {
      // Rethrown as the store's own exception type, the only one EnsureOpen catches.
      throw PlayerPrefsException(e.code(), "cannot look at " + file + ": " + e.what());
    }
    if (kind == FileKind::Absent || kind == FileKind::Regular) continue;
    throw PlayerPrefsException(std::make_error_code(std::errc::invalid_argument),
                               file + " is " + SafeFile::Describe(kind) + ", not a regular file; the key-value store is not used");
  }
}

// Stored in the type column, so a value reads back as the type it was written with.
enum StoredType { kInt = 1, kFloat = 2, kString = 3 };

int ErrnoFor(int rc, sqlite3* db) {
  const int sys = db ? sqlite3_system_errno(db) : 0;
  // Extended codes keep the primary code in the low byte: SQLITE_IOERR_WRITE is 778, and 778 &
  // 0xff is 10, SQLITE_IOERR.
  switch (rc & 0xff) {
    case SQLITE_FULL: return ENOSPC;
    case SQLITE_IOERR: return sys ? sys : EIO;
    case SQLITE_CANTOPEN: return sys ? sys : ENOENT;
    case SQLITE_READONLY: return EROFS;
    case SQLITE_PERM:
    case SQLITE_AUTH: return EACCES;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return EBUSY;
    case SQLITE_NOMEM: return ENOMEM;
    default: return EIO;
  }
}

bool IsCorrupt(int rc) { return (rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT; }

void BindText(sqlite3_stmt* st, int index, const std::string& text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the string need not outlive the call; the
  // explicit length keeps embedded zero bytes.
  sqlite3_bind_text64(st, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

std::string ColumnText(sqlite3_stmt* st, int col) {
  const auto* p = static_cast<const char*>(sqlite3_column_blob(st, col));
  const int n = sqlite3_column_bytes(st, col);
  // SQLite returns a null pointer for a zero-length blob, which becomes an empty string here.
  return p ? std::string(p, static_cast<std::size_t>(n)) : std::string();
}

// A row whose type column and stored value disagree (an edited file) reads as absent.
std::optional<PrefValue> RowValue(sqlite3_stmt* st, int typeCol) {
  const int type = sqlite3_column_int(st, typeCol);
  // The value must sit in the column right after the type, as in both SELECT texts: the type is
  // column 0 for a single key and column 1 in a listing.
  const int stored = sqlite3_column_type(st, typeCol + 1);
  switch (type) {
    case kInt: {
      if (stored != SQLITE_INTEGER) return std::nullopt;
      const sqlite3_int64 v = sqlite3_column_int64(st, typeCol + 1);
      // An integer beyond 32 bits, such as 3000000000, reads as absent instead of being cut down
      // to another number.
      if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
      return PrefValue(static_cast<int32_t>(v));
    }
    case kFloat:
      // A whole number stored as an integer is accepted too, so 3 reads as 3.0f.
      if (stored != SQLITE_FLOAT && stored != SQLITE_INTEGER) return std::nullopt;
      return PrefValue(static_cast<float>(sqlite3_column_double(st, typeCol + 1)));
    case kString:
      if (stored != SQLITE_TEXT && stored != SQLITE_BLOB) return std::nullopt;
      return PrefValue(ColumnText(st, typeCol + 1));
    default: return std::nullopt;
  }
}

}  // namespace

PrefsDatabase& PrefsDatabase::Instance() {
  static PrefsDatabase instance;
  return instance;
}

PrefsDatabase::~PrefsDatabase() {
  // Normal exit: commit what was set since the last Save. The log may already be gone here.
  if (HasPendingWrites()) {
    // An exception that left the destructor would terminate the process, so a failed commit is
    // only reported.
    try {
      Commit();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "[error] Unsaved key-value writes lost at exit: %s\n", e.what());
    }
  }
  CloseFile();
}

std::string PrefsDatabase::PathIn(const std::string& dir) { return dir + "/" + FileName; }

bool PrefsDatabase::HasPendingWrites() const {
  for (const auto& o : overlay_) {
    // A delete-all counts as pending even when no value was set after it. Keys noted as unread do
    // not count, as they carry nothing to write.
    if (o.cleared || !o.values.empty()) return true;
  }
  return false;
}

void PrefsDatabase::SetReadOnly(bool readOnly) {
  if (readOnly == readOnly_) return;
  // Must come before the mode changes: Close commits only while the store is writable, and the
  // next open picks its flags from the new mode.
  Close();
  readOnly_ = readOnly;
}

void PrefsDatabase::FollowDataDir() {
  const std::string& current = Paths::DataDir();
  if (dirKnown_ && current == dir_) return;
  if (dirKnown_) {
    if (HasPendingWrites()) {
      try {
        // Runs while dir_ still names the old folder, so the writes land in the store they were
        // meant for. If it fails they are dropped, since keeping them would carry them into the
        // new folder's store.
        Commit();
      } catch (const std::exception& e) {
        Log::Error(std::string("Unsaved key-value writes of ") + dir_ + " lost: " + e.what());
      }
    }
    CloseFile();
    ForgetOverlay();
  }
  dir_ = current;
  dirKnown_ = true;
  // A new folder gets its own warning if its store cannot be opened.
  openFailedLogged_ = false;
}

void PrefsDatabase::Fail(int rc, const std::string& what) {
  const std::string detail = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
  throw PlayerPrefsException(std::error_code(ErrnoFor(rc, db_), std::generic_category()),
                             what + " (" + PathIn(dir_) + "): " + detail);
}

void PrefsDatabase::RequireWritable(const char* operation) const {
  if (readOnly_) {
    throw PlayerPrefsException(std::make_error_code(std::errc::read_only_file_system),
                               std::string("key-value store opened read-only: ") + operation);
  }
}

void PrefsDatabase::OpenFile(bool allowRecovery) {
  const std::string path = PathIn(dir_);
  std::error_code ec;
  if (readOnly_) {
    if (!std::filesystem::exists(path, ec)) {
      throw PlayerPrefsException(std::make_error_code(std::errc::no_such_file_or_directory),
                                 "no key-value store at " + path);
    }
  } else {
    // The error is not looked at here; a folder that could not be made shows up when the file is
    // opened.
    std::filesystem::create_directories(dir_, ec);
  }
  RequirePlainFiles(path);
  const int flags = (readOnly_ ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_NOFOLLOW;
  int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite can hand back a connection even when the open fails. The error is read from it first,
    // because CloseFile releases it.
    const int code = ErrnoFor(rc, db_);
    const std::string detail = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    CloseFile();
    throw PlayerPrefsException(std::error_code(code, std::generic_category()), "cannot open " + path + ": " + detail);
  }
  sqlite3_extended_result_codes(db_, 1);
  // Waits up to two seconds for another connection's lock before a call gives SQLITE_BUSY.
  sqlite3_busy_timeout(db_, 2000);
  if (readOnly_) {
    // Opening alone does not read the file, so this query makes a file that is no database fail
    // now.
    rc = sqlite3_exec(db_, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
  } else {
    // WAL: a commit is one append and one fsync; with FULL the commit is durable when it returns.
    rc = sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    // The schema is written once; opening a store that has it writes nothing, so a full disk
    // still lets the store open and be read.
    int version = 0;
    if (rc == SQLITE_OK) {
      rc = sqlite3_exec(
          db_, "PRAGMA user_version",
          [](void* out, int, char** values, char**) {
            *static_cast<int*>(out) = values[0] ? std::atoi(values[0]) : 0;
            return 0;
          },
          &version, nullptr);
    }
    if (rc == SQLITE_OK && version < 1) rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
      // A damaged file (cut short, overwritten) shows here rather than at some later Save.
      bool ok = false;
      rc = sqlite3_exec(
          db_, "PRAGMA quick_check(1)",
          [](void* flag, int, char** values, char**) {
            *static_cast<bool*>(flag) = values[0] && std::string(values[0]) == "ok";
            return 0;
          },
          &ok, nullptr);
      // quick_check reports damage as result text, not as an error code, so it is turned into one
      // for the recovery below.
      if (rc == SQLITE_OK && !ok) rc = SQLITE_CORRUPT;
    }
  }
  if (rc == SQLITE_OK) return;
  if (IsCorrupt(rc) && allowRecovery && !readOnly_) {
    // Not a database (or damaged beyond use): keep it for support, start an empty store.
    CloseFile();
    const std::string aside = path + ".corrupt";
    // The log files move with the store, so that a leftover one is not taken for the new store's.
    // They are often absent, and the error from renaming them is ignored.
    for (const char* suffix : {"", "-wal", "-shm"}) {
      std::filesystem::rename(path + suffix, aside + suffix, ec);
    }
    Log::Error("The key-value store " + path + " is damaged; it was moved to " + aside + " and a new one begun");
    // Passing false allows one recovery only; if the new file fails as well, the call throws
    // instead of looping.
    OpenFile(false);
    return;
  }
  const int code = ErrnoFor(rc, db_);
  const std::string detail = sqlite3_errmsg(db_);
  CloseFile();
  throw PlayerPrefsException(std::error_code(code, std::generic_category()), "cannot use " + path + ": " + detail);
}

void PrefsDatabase::CloseFile() {
  // Statements belong to the connection. They are finalized before it closes, and the cache is
  // emptied so that none is used with the next connection.
  for (auto& [id, st] : statements_) sqlite3_finalize(st);
  statements_.clear();
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool PrefsDatabase::EnsureOpen() {
  if (db_) return true;
  try {
    OpenFile(true);
    openFailedLogged_ = false;
    return true;
  } catch (const PlayerPrefsException& e) {
    // Each read tries the open again, but the warning is given once until an open succeeds or the
    // folder changes.
    if (!openFailedLogged_) Log::Warning(std::string("Key-value store unavailable, defaults are read: ") + e.what());
    openFailedLogged_ = true;
    return false;
  }
}

sqlite3_stmt* PrefsDatabase::Statement(int id) {
  auto it = statements_.find(id);
  if (it != statements_.end()) {
    // A cached statement is rewound and its old parameters are cleared, so a value bound for an
    // earlier key cannot carry over.
    sqlite3_reset(it->second);
    sqlite3_clear_bindings(it->second);
    return it->second;
  }
  sqlite3_stmt* st = nullptr;
  // The id packs table and kind: table 1 with kInsertIfAbsent is 1 * 6 + 5 = 11, and 11 / 6 and 11
  // % 6 give back 1 and 5.
  const int rc = sqlite3_prepare_v2(db_, kSql[id / kKinds][id % kKinds], -1, &st, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(st);
    return nullptr;
  }
  statements_[id] = st;
  return st;
}

std::optional<PrefValue> PrefsDatabase::ReadFile(PrefsTable table, const std::string& key) {
  sqlite3_stmt* st = Statement(static_cast<int>(table) * kKinds + kGet);
  if (!st) return std::nullopt;
  BindText(st, 1, key);
  const int rc = sqlite3_step(st);
  std::optional<PrefValue> value;
  if (rc == SQLITE_ROW) {
    value = RowValue(st, 0);
  } else if (rc != SQLITE_DONE) {
    Log::Warning("Key-value store read of \"" + key + "\" failed: " + sqlite3_errmsg(db_));
  }
  // Ends the read, so the cached statement does not hold a read lock on the file. The value was
  // copied out before this.
  sqlite3_reset(st);
  return value;
}

std::optional<PrefValue> PrefsDatabase::Get(PrefsTable table, const std::string& key) {
  FollowDataDir();
  Overlay& o = overlay_[static_cast<int>(table)];
  // The overlay answers first. An entry without a value marks a key deleted since the last commit,
  // and returning it hides what the file still holds.
  if (auto it = o.values.find(key); it != o.values.end()) return it->second;
  if (o.cleared) return std::nullopt;
  if (!EnsureOpen()) {
    // Answered with "absent" without knowing: what this session writes under the key must not
    // replace a value the file may hold.
    o.unread.insert(key);
    return std::nullopt;
  }
  return ReadFile(table, key);
}

void PrefsDatabase::Set(PrefsTable table, const std::string& key, PrefValue value) {
  FollowDataDir();
  RequireWritable("set");
  overlay_[static_cast<int>(table)].values[key] = std::move(value);
}

void PrefsDatabase::Delete(PrefsTable table, const std::string& key) {
  FollowDataDir();
  RequireWritable("delete");
  // Leaves a marker instead of erasing the entry; without it the file's old value would show again
  // and Commit would have nothing to delete.
  overlay_[static_cast<int>(table)].values[key] = std::nullopt;
}

void PrefsDatabase::DeleteAll(PrefsTable table) {
  FollowDataDir();
  RequireWritable("delete all");
  Overlay& o = overlay_[static_cast<int>(table)];
  // Earlier pending changes are moot once the table is to be emptied. Values set later go into the
  // overlay again and are written after the delete.
  o.values.clear();
  o.cleared = true;
}

std::vector<PrefEntry> PrefsDatabase::Entries(PrefsTable table) {
  FollowDataDir();
  const Overlay& o = overlay_[static_cast<int>(table)];
  std::map<std::string, PrefValue> all;
  if (!o.cleared && EnsureOpen()) {
    if (sqlite3_stmt* st = Statement(static_cast<int>(table) * kKinds + kList)) {
      int rc;
      while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        if (auto value = RowValue(st, 1)) all.emplace(ColumnText(st, 0), std::move(*value));
      }
      if (rc != SQLITE_DONE) Log::Warning(std::string("Key-value store listing failed: ") + sqlite3_errmsg(db_));
      sqlite3_reset(st);
    }
  }
  // Pending changes go over the file's rows: with a=1 and b=2 in the file, b deleted and c=3 set,
  // the result is a=1, c=3. The map keeps the keys sorted.
  for (const auto& [key, value] : o.values) {
    if (value) {
      all.insert_or_assign(key, *value);
    } else {
      all.erase(key);
    }
  }
  std::vector<PrefEntry> out;
  out.reserve(all.size());
  for (auto& [key, value] : all) out.push_back({key, std::move(value)});
  return out;
}

// Lets callers learn of an unusable store by exception, where Get would quietly answer with
// "absent".
void PrefsDatabase::RequireReadable() {
  FollowDataDir();
  if (db_) return;
  std::error_code ec;
  // In read-only mode a store that does not exist counts as readable and empty.
  if (readOnly_ && !std::filesystem::exists(PathIn(dir_), ec)) return;
  OpenFile(true);
  openFailedLogged_ = false;
}

void PrefsDatabase::Save() {
  FollowDataDir();
  // Comes before the writable check, so saving with nothing pending does not throw in read-only
  // mode.
  if (!HasPendingWrites()) return;
  RequireWritable("save");
  Commit();
}

void PrefsDatabase::Commit() {
  if (!db_) OpenFile(true);
  // Takes the write lock at once, so a conflict with another writer shows before anything is
  // changed.
  int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) Fail(rc, "cannot begin saving");
  auto step = [&](sqlite3_stmt* st) {
    // A statement that could not be prepared counts as a failed step, which ends the loops and
    // leads to the rollback.
    const int r = st ? sqlite3_step(st) : SQLITE_ERROR;
    if (st) sqlite3_reset(st);
    return r == SQLITE_DONE ? SQLITE_OK : r;
  };
  int kept = 0;
  for (int t = 0; t < 2 && rc == SQLITE_OK; ++t) {
    const Overlay& o = overlay_[t];
    // The table is emptied before its values go in; the other way round would wipe out values set
    // after DeleteAll.
    if (o.cleared) rc = step(Statement(t * kKinds + kDeleteAll));
    for (auto it = o.values.begin(); it != o.values.end() && rc == SQLITE_OK; ++it) {
      const auto& [key, value] = *it;
      // A key read while the file could not be: its value goes in only where the file has none.
      const bool unread = o.unread.count(key) > 0;
      if (!value) {
        if (unread) continue;
        sqlite3_stmt* st = Statement(t * kKinds + kDelete);
        if (st) BindText(st, 1, key);
        rc = step(st);
        continue;
      }
      sqlite3_stmt* st = Statement(t * kKinds + (unread ? kInsertIfAbsent : kUpsert));
      if (st) {
        BindText(st, 1, key);
        if (const auto* i = std::get_if<int32_t>(&*value)) {
          sqlite3_bind_int(st, 2, kInt);
          sqlite3_bind_int64(st, 3, *i);
        } else if (const auto* f = std::get_if<float>(&*value)) {
          sqlite3_bind_int(st, 2, kFloat);
          sqlite3_bind_double(st, 3, static_cast<double>(*f));
        } else {
          sqlite3_bind_int(st, 2, kString);
          BindText(st, 3, std::get<std::string>(*value));
        }
      }
      rc = step(st);
      // No changed row means the insert was ignored because the file already had the key.
      if (rc == SQLITE_OK && unread && sqlite3_changes(db_) == 0) ++kept;
    }
  }
  if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    // Taken before the rollback, which would replace the connection's last error.
    const int code = ErrnoFor(rc, db_);
    const std::string detail = sqlite3_errmsg(db_);
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw PlayerPrefsException(std::error_code(code, std::generic_category()),
                               "saving the key-value store " + PathIn(dir_) + " failed: " + detail);
  }
  if (kept > 0) {
    Log::Warning(std::to_string(kept) +
                 " key-value store values that could not be read when they were used were kept as stored");
  }
  // Reached only after a successful COMMIT. On failure the overlay stays whole, reads still see
  // its values, and a later Save can try again.
  ForgetOverlay();
  // The log is folded into the file after each save, so it never grows past one save's worth.
  sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

void PrefsDatabase::Close() {
  // Unlike Save, a failed commit does not throw: it is logged and the writes are dropped.
  if (HasPendingWrites() && !readOnly_) {
    try {
      Commit();
    } catch (const std::exception& e) {
      Log::Error(std::string("Unsaved key-value writes lost: ") + e.what());
    }
  }
  ForgetOverlay();
  CloseFile();
  // Makes the next use take up the current data folder afresh.
  dirKnown_ = false;
}

void PrefsDatabase::DiscardAndClose() {
  // Dropping the overlay without a commit leaves the file as the last commit left it.
  ForgetOverlay();
  CloseFile();
  dirKnown_ = false;
}

void PrefsDatabase::ForgetOverlay() {
  for (auto& o : overlay_) o = Overlay{};
}

}  // namespace wobu
