/*
 * Keeps tagged text values in JSON files in the data folder. A file is read once into a cache,
 * answered from there, and written out whole whenever an entry changes. Values are nested twice:
 * Serialize makes a small text {"target":[value]}, and a file is itself {"target":[...]} with a
 * list of entries whose data is such a text; Element and the Deserialize overloads undo the inner
 * layer. Backups skip both the files and the cache and go to the preferences store. The cache, the
 * file system and the disk-full alert sit in one shared state without a lock.
 */
#include "data/KemriStorageManager.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>

#include <nlohmann/json.hpp>

#include "data/Serialization.h"
#include "engine/base/Log.h"
#include "engine/platform/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefsDatabase.h"

namespace wobu {

// Entries are written with "tag" before "data", as the file format shows them.
using OrderedJson = nlohmann::ordered_json;

// Found by nlohmann when WriteFile assigns the list of entries. It is a template so that it also
// works for ordered_json, which keeps the keys in the order they are added; plain json would sort
// "data" before "tag".
template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataSet& d) {
  j = BasicJsonType::object();
  j["tag"] = d.tag;
  j["data"] = d.data;
}

namespace {

struct CachedFile {
  std::vector<DataSet> entries;
  // The file on disk could not be read: move it aside before writing over it.
  bool setAside = false;
};

struct State {
  std::string dir;  // data folder the cache belongs to
  std::map<std::string, CachedFile> cache;
  std::shared_ptr<StorageFileSystem> fs;
  KemriStorageManager::DiskFullAlert alert;
};

State& S() {
  static State state;
  return state;
}

StorageFileSystem& Fs() {
  State& s = S();
  if (!s.fs) s.fs = StorageFileSystem::Posix();
  return *s.fs;
}

// A changed data folder (tests, --data-dir) starts an empty cache.
void FollowDataDir() {
  State& s = S();
  // The stored folder starts out empty, so the first access normally passes through here too.
  // Clearing the cache also drops pending set-aside marks and ends the life of references obtained
  // from GetFile.
  if (s.dir != Paths::DataDir()) {
    s.cache.clear();
    s.dir = Paths::DataDir();
  }
}

// Keeps the system's own code where there is one, because IsDiskFull later recognises a full disk
// by it. Errors without a code count as a general I/O error.
std::error_code CodeOf(const std::exception& e) {
  if (const auto* se = dynamic_cast<const std::system_error*>(&e)) return se->code();
  return std::make_error_code(std::errc::io_error);
}

// All or nothing: a single entry of the wrong shape makes the whole file count as unreadable.
// Repeated tags are kept in file order, and the look-ups by tag take the first.
std::vector<DataSet> ParseList(const std::string& text) {
  // Throws nlohmann's exceptions on anything but the storage shape.
  const nlohmann::json root = nlohmann::json::parse(text);
  if (!root.is_object()) throw std::invalid_argument("the root is not an object");
  const nlohmann::json& target = root.at("target");
  if (!target.is_array()) throw std::invalid_argument("\"target\" is not a list");
  std::vector<DataSet> list;
  list.reserve(target.size());
  for (const auto& item : target) {
    if (!item.is_object()) throw std::invalid_argument("an entry is not an object");
    const auto& tag = item.at("tag");
    const auto& data = item.at("data");
    if (!tag.is_string() || !data.is_string()) throw std::invalid_argument("an entry's tag or data is not text");
    list.push_back({tag.get<std::string>(), data.get<std::string>()});
  }
  return list;
}

// The returned reference stays valid while other files are loaded, until Reset or a change of data
// folder. When a file cannot be read, the first access throws and later ones get an empty list, so
// a caller that must know about the failure has to handle it on that first access.
CachedFile& GetFile(KemriStorageFilename file) {
  FollowDataDir();
  State& s = S();
  const std::string name = KemriStorageManager::FileName(file);
  if (auto it = s.cache.find(name); it != s.cache.end()) return it->second;
  // The entry goes into the cache first, so after a failed read later accesses see it empty.
  CachedFile& cached = s.cache[name];
  const std::string path = KemriStorageManager::FilePath(file);
  try {
    // A missing file is no error: it is cached as empty, and the disk is not asked again for it
    // until the cache is cleared.
    if (!Fs().Exists(path)) return cached;
    cached.entries = ParseList(Fs().ReadAll(path, KemriStorageManager::MaxFileSize));
  } catch (const std::exception& e) {
    cached.entries.clear();
    cached.setAside = true;
    // A std::system_error is taken as a failed read and reported as Io. Anything else, such as a
    // parse error or a missing "target", is reported as Format, so callers can tell an unreadable
    // file from a damaged one.
    const bool io = dynamic_cast<const std::system_error*>(&e) != nullptr;
    const std::string message = name + KemriStorageManager::FileExtension + " cannot be read: " + e.what();
    // Settings are the exception to the throw: the caller just sees no entries. The set-aside mark
    // stays on, so the old file is still kept when settings are next saved.
    if (file == KemriStorageFilename::Settings_Data) {
      Log::Warning(message + "; the settings fall back to their defaults");
      return cached;
    }
    throw StorageException(io ? StorageException::Kind::Io : StorageException::Kind::Format,
                           io ? CodeOf(e) : std::make_error_code(std::errc::illegal_byte_sequence), message);
  }
  return cached;
}

void WriteText(KemriStorageFilename file, const std::string& text) {
  const std::string path = KemriStorageManager::FilePath(file);
  if (text.size() > KemriStorageManager::MaxFileSize) {
    // It would be refused when read back.
    throw StorageException(StorageException::Kind::Io, std::make_error_code(std::errc::file_too_large),
                           "Saving " + KemriStorageManager::FileName(file) + KemriStorageManager::FileExtension +
                               " refused: " + std::to_string(text.size()) + " bytes is more than the game reads");
  }
  try {
    Fs().CreateDirectories(Paths::DataDir());
    Fs().ReplaceAtomically(path, text);
  } catch (const std::exception& e) {
    // The original code travels along in the new exception, so a full disk can still be recognised
    // further up.
    throw StorageException(StorageException::Kind::Io, CodeOf(e),
                           "Saving " + KemriStorageManager::FileName(file) + KemriStorageManager::FileExtension +
                               " failed: " + e.what());
  }
}

// The old file is moved only now, at the first write after it was marked, so it stays in place as
// long as nothing is saved. A failed move is logged and does not stop the save.
void WriteFile(KemriStorageFilename file, CachedFile& cached) {
  if (cached.setAside) {
    const std::string path = KemriStorageManager::FilePath(file);
    try {
      if (Fs().Exists(path)) Fs().Rename(path, path + ".broken");
    } catch (const std::exception& e) {
      Log::Warning(std::string("Could not keep the unreadable file aside: ") + e.what());
    }
    // Cleared so that the next save does not move the newly written file over the ".broken" copy.
    cached.setAside = false;
  }
  OrderedJson root = OrderedJson::object();
  root["target"] = cached.entries;
  WriteText(file, root.dump());
}

// nlohmann refuses to write text that is not UTF-8; refuse it before it reaches the cache, where
// it would make every later save of the file fail.
void RequireUtf8(const std::string& text, const char* what) {
  try {
    (void)nlohmann::json(text).dump();
  } catch (const nlohmann::json::exception&) {
    throw StorageException(StorageException::Kind::Format, std::string(what) + " is not UTF-8 text");
  }
}

// For example, true becomes {"target":[true]}. That text is later stored as a string inside the
// file's JSON, which is why its quotes appear escaped on disk.
template <typename T>
std::string Wrap(const T& value) {
  OrderedJson root = OrderedJson::object();
  root["target"] = OrderedJson::array({value});
  return root.dump();
}

// Element 0 of the entry's {"target":[...]}.
nlohmann::json Element(KemriStorageFilename file, const std::string& tag, const std::string& data) {
  nlohmann::json root;
  try {
    root = nlohmann::json::parse(data);
  } catch (const nlohmann::json::exception& e) {
    throw StorageException(StorageException::Kind::Format, "Entry \"" + tag + "\" of " +
                                                               KemriStorageManager::FileName(file) +
                                                               " is not JSON: " + e.what());
  }
  // The checks run from left to right and must come before the indexing below: on a non-const
  // json, operator[] adds a missing key or element as null instead of reporting it. Elements after
  // the first are ignored.
  if (!root.is_object() || !root.contains("target") || !root["target"].is_array() || root["target"].empty()) {
    throw StorageException(StorageException::Kind::Format,
                           "Entry \"" + tag + "\" of " + KemriStorageManager::FileName(file) + " holds no value");
  }
  return root["target"][0];
}

[[noreturn]] void WrongType(KemriStorageFilename file, const std::string& tag, const char* type) {
  throw StorageException(StorageException::Kind::WrongType,
                         "Entry \"" + tag + "\" of " + KemriStorageManager::FileName(file) + " is not " + type);
}

}  // namespace

// The name is part of the path on disk, of the backup key and of the cache key. Renaming one
// leaves existing players' files and backups unreachable.
std::string KemriStorageManager::FileName(KemriStorageFilename file) {
  switch (file) {
    case KemriStorageFilename::Main_Data: return "Main_Data";
    case KemriStorageFilename::Settings_Data: return "Settings_Data";
    case KemriStorageFilename::Wallet_Data: return "Wallet_Data";
  }
  return "Unknown_Data";
}

std::string KemriStorageManager::FilePath(KemriStorageFilename file) {
  return Paths::DataDir() + "/" + FileName(file) + FileExtension;
}

// Main_Data with the tag "GameData" gives "Main_Data?tag=GameData". Backups are found by this
// exact text, so its form must not change.
std::string KemriStorageManager::BackupKey(KemriStorageFilename file, const std::string& tag) {
  return FileName(file) + "?tag=" + tag;
}

std::string KemriStorageManager::Serialize(bool value) { return Wrap(value); }
std::string KemriStorageManager::Serialize(int32_t value) { return Wrap(value); }
std::string KemriStorageManager::Serialize(float value) {
  // Written as the shortest decimal that reads back as the same float ("0.8", not 0.800000011920929).
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  // The short text is parsed as a double because casting the float would bring the extra digits
  // back. The std::string is needed since to_chars writes no terminating zero.
  const double shortest = std::strtod(std::string(buf, res.ptr).c_str(), nullptr);
  // JSON has no infinity or NaN, and nlohmann would write null in their place, which could not be
  // read back as a number.
  if (!std::isfinite(shortest)) throw StorageException(StorageException::Kind::Format, "a float value is not finite");
  return Wrap(shortest);
}
std::string KemriStorageManager::Serialize(const std::string& value) {
  RequireUtf8(value, "The value");
  return Wrap(value);
}

void KemriStorageManager::Deserialize(KemriStorageFilename file, const std::string& tag, const std::string& data,
                                      bool& out) {
  const nlohmann::json v = Element(file, tag, data);
  if (!v.is_boolean()) WrongType(file, tag, "a bool");
  out = v.get<bool>();
}

void KemriStorageManager::Deserialize(KemriStorageFilename file, const std::string& tag, const std::string& data,
                                      int32_t& out) {
  const nlohmann::json v = Element(file, tag, data);
  // nlohmann holds parsed non-negative integers as unsigned and negative ones as signed, so each
  // needs its own range check. 2147483648 fails the first test and is kept out of the second by
  // its unsigned type; without that exclusion 18446744073709551615 would convert to -1 and be
  // accepted. A number with a fraction part, even 3.0, is refused.
  if (v.is_number_unsigned() && v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
    out = static_cast<int32_t>(v.get<uint64_t>());
  } else if (v.is_number_integer() && !v.is_number_unsigned() && v.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
             v.get<int64_t>() <= std::numeric_limits<int32_t>::max()) {
    out = static_cast<int32_t>(v.get<int64_t>());
  } else {
    WrongType(file, tag, "a 32-bit integer");
  }
}

void KemriStorageManager::Deserialize(KemriStorageFilename file, const std::string& tag, const std::string& data,
                                      float& out) {
  const nlohmann::json v = Element(file, tag, data);
  if (!v.is_number()) WrongType(file, tag, "a number");
  const double d = v.get<double>();
  // Tested before the cast, because converting a double outside float's range is undefined: 1e39
  // is refused here. Whole numbers are accepted, so 1 reads as 1.0.
  if (std::abs(d) > std::numeric_limits<float>::max()) WrongType(file, tag, "a float");
  out = static_cast<float>(d);
}

void KemriStorageManager::Deserialize(KemriStorageFilename file, const std::string& tag, const std::string& data,
                                      std::string& out) {
  const nlohmann::json v = Element(file, tag, data);
  if (!v.is_string()) WrongType(file, tag, "text");
  out = v.get<std::string>();
}

// The cache is changed before the file is written. If the write throws, the new value stays in
// memory: later loads in this session return it, and the next save of any entry in the same file
// tries to write it again.
void KemriStorageManager::SaveData(KemriStorageFilename file, const std::string& tag, std::string data) {
  RequireUtf8(tag, "The tag");
  CachedFile& cached = GetFile(file);
  auto it = std::find_if(cached.entries.begin(), cached.entries.end(), [&](const DataSet& d) { return d.tag == tag; });
  if (it != cached.entries.end()) {
    it->data = std::move(data);
  } else {
    cached.entries.push_back({tag, std::move(data)});
  }
  WriteFile(file, cached);
}

// The reference points into the cached entry, so copy the text before saving or removing entries
// of this file or clearing the cache.
const std::string& KemriStorageManager::LoadData(KemriStorageFilename file, const std::string& tag) {
  const CachedFile& cached = GetFile(file);
  for (const DataSet& d : cached.entries) {
    if (d.tag == tag) return d.data;
  }
  throw StorageException(StorageException::Kind::MissingTag,
                         std::make_error_code(std::errc::no_such_file_or_directory),
                         "No entry \"" + tag + "\" in " + FileName(file));
}

void KemriStorageManager::WarnDefault(const StorageException& e) {
  Log::Warning(std::string(e.what()) + "; the default is used");
}

// Asks the disk and not the cache, so a damaged file counts as existing.
bool KemriStorageManager::Exists(KemriStorageFilename file) {
  FollowDataDir();
  return Fs().Exists(FilePath(file));
}

// Loads the file if it is not cached yet, so it can throw for an unreadable one; once that has
// happened, later calls answer false.
bool KemriStorageManager::Exists(KemriStorageFilename file, const std::string& tag) {
  const CachedFile& cached = GetFile(file);
  return std::any_of(cached.entries.begin(), cached.entries.end(), [&](const DataSet& d) { return d.tag == tag; });
}

void KemriStorageManager::Remove(KemriStorageFilename file, const std::string& tag) {
  CachedFile& cached = GetFile(file);
  auto it = std::find_if(cached.entries.begin(), cached.entries.end(), [&](const DataSet& d) { return d.tag == tag; });
  // An unknown tag ends here without a write, so removing it neither creates a file nor triggers a
  // pending set-aside.
  if (it == cached.entries.end()) return;
  cached.entries.erase(it);
  WriteFile(file, cached);
}

// Clears only what was read from disk. The file system and the alert stay as they were set, and an
// emptied folder name makes the next access take up the data folder again.
void KemriStorageManager::Reset() {
  S().cache.clear();
  S().dir.clear();
}

// Goes through GetFile, so the file is loaded first if needed. Its entries stay in the cache and
// are carried over into the new file; the ".broken" copy is the file as it was on disk.
void KemriStorageManager::SetAside(KemriStorageFilename file) {
  try {
    GetFile(file).setAside = true;
  } catch (const StorageException&) {
    // An unreadable file is set aside already.
  }
}

std::vector<DataSet> KemriStorageManager::Entries(KemriStorageFilename file) { return GetFile(file).entries; }

// The text is stored as it is, without the {"target":[...]} wrapping, so LoadBackup returns it
// without a Deserialize step.
void KemriStorageManager::SaveBackup(KemriStorageFilename file, const std::string& tag, const std::string& value) {
  PlayerPrefs::SetString(BackupKey(file, tag), value);
  PlayerPrefs::Save();
}

bool KemriStorageManager::ExistsBackup(KemriStorageFilename file, const std::string& tag) {
  if (PlayerPrefs::HasKey(BackupKey(file, tag))) return true;
  // A missing key alone does not prove that there is no backup. An exception from this call
  // reaches the caller in place of a false answer.
  PrefsDatabase::Instance().RequireReadable();
  return false;
}

std::string KemriStorageManager::LoadBackup(KemriStorageFilename file, const std::string& tag) {
  const std::string key = BackupKey(file, tag);
  // Read from the database directly because its result keeps the value's type, so a missing backup
  // and one that is not text give different errors.
  auto value = PrefsDatabase::Instance().Get(PrefsTable::Plain, key);
  if (!value) {
    throw StorageException(StorageException::Kind::MissingTag,
                           std::make_error_code(std::errc::no_such_file_or_directory), "No backup under " + key);
  }
  auto* text = std::get_if<std::string>(&*value);
  if (!text) throw StorageException(StorageException::Kind::WrongType, "The backup under " + key + " is not text");
  return std::move(*text);
}

void KemriStorageManager::SaveAndBackup(KemriStorageFilename file, const std::string& tag, const std::string& value) {
  try {
    Save<std::string>(file, tag, value);
  } catch (const std::exception& e) {
    // The backup below still holds the value; the caller learns of a failure of that one.
    Log::Warning(std::string(e.what()) + "; only the backup is written");
  }
  SaveBackup(file, tag, value);
}

// Bypasses the cache and the parser, so it also returns the text of a file that GetFile would
// refuse.
std::string KemriStorageManager::LoadRawString(KemriStorageFilename file) {
  FollowDataDir();
  try {
    return Fs().ReadAll(FilePath(file), MaxFileSize);
  } catch (const std::exception& e) {
    throw StorageException(StorageException::Kind::Io, CodeOf(e),
                           "Reading " + FileName(file) + FileExtension + " failed: " + e.what());
  }
}

// The text is written without checking its shape, and the cache is left alone. Call Reset
// afterwards if the entries are to be read from the new text; otherwise a cached file keeps its
// old entries, and its next save writes those.
void KemriStorageManager::SaveRawString(KemriStorageFilename file, const std::string& text) {
  FollowDataDir();
  WriteText(file, text);
}

bool KemriStorageManager::IsDiskFullCode(const std::error_code& code) {
  // An error number has its errno meaning only in these two categories; the same number in another
  // category may stand for something else.
  if (code.category() != std::generic_category() && code.category() != std::system_category()) return false;
  return code.value() == ENOSPC || code.value() == EDQUOT;
}

// A normal return means that there was no error or that a full disk has been reported. Any other
// error leaves this method as an exception, whether it is a system error with a different code or
// another type altogether, so the caller must be ready to catch it. The message function is called
// only for a full disk.
void KemriStorageManager::IsDiskFull(std::exception_ptr error, const std::function<std::string()>& getDiskFullMessage) {
  if (!error) return;
  try {
    std::rethrow_exception(error);
  } catch (const std::system_error& e) {
    if (!IsDiskFullCode(e.code())) throw;
    const std::string text = getDiskFullMessage ? getDiskFullMessage() : std::string();
    if (S().alert) {
      S().alert(e.what(), text);
    } else {
      Log::Error(std::string("Disk full: ") + e.what() + (text.empty() ? "" : " - " + text));
    }
  }
}

void KemriStorageManager::SetDiskFullAlert(DiskFullAlert alert) { S().alert = std::move(alert); }

// Files already cached are not read again through the new file system until the cache is cleared.
// Passing null brings back the Posix one at the next use.
void KemriStorageManager::SetFileSystem(std::shared_ptr<StorageFileSystem> fs) { S().fs = std::move(fs); }

}  // namespace wobu
