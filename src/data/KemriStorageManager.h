#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "data/StorageException.h"
#include "data/StorageFileSystem.h"

namespace wobu {

// The storage files; a value's name is its file name.
enum class KemriStorageFilename : int32_t {
  Main_Data = 0,      // the progress record, tag "GameData"
  Settings_Data = 1,  // the player's settings
  Wallet_Data = 2,    // nothing is written to it by this game
};

// One tagged entry of a storage file: `data` is the compact JSON {"target":[value]}.
struct DataSet {
  std::string tag;
  std::string data;
};

// The game's small storage: named files in the data folder, each a JSON list of tagged values
// ({"target":[{"tag":"GameData","data":"{\"target\":[\"...\"]}"}]}), and one-value backups in
// the plain key-value store under "{file}?tag={tag}". Main thread only.
//
// Each file's list is read once and cached; every write rewrites the whole file from it,
// atomically (temporary file, fsync, rename, folder fsync), so a crash or a full disk never
// leaves a half-written file: the file holds the old list or the new one.
//
// Failures: a Settings_Data that cannot be read gives an empty list silently (defaults); any
// other unreadable file throws StorageException at that access, and later accesses see the empty
// list. An unreadable file is moved aside to "<name>.kemri.broken" before it is first
// overwritten, so support can still look at it. A failed write throws (the cache keeps the new
// value). Values are bool, int32_t, float and std::string.
class KemriStorageManager {
 public:
  static constexpr const char* FileExtension = ".kemri";
  static constexpr const char* BackupKeyFormat = "{0}?tag={1}";
  // A storage file larger than this is refused as unreadable instead of read into memory, and
  // is never written.
  static constexpr std::size_t MaxFileSize = 64u * 1024u * 1024u;

  template <typename T>
  static constexpr bool IsStorable = std::is_same_v<T, bool> || std::is_same_v<T, int32_t> ||
                                     std::is_same_v<T, float> || std::is_same_v<T, std::string>;

  // Replaces the first entry with the tag (or appends one), then rewrites the file.
  template <typename T>
  static void Save(KemriStorageFilename file, const std::string& tag, const T& value) {
    static_assert(IsStorable<T>, "storage values are bool, int32_t, float or std::string");
    SaveData(file, tag, Serialize(value));
  }
  static void Save(KemriStorageFilename file, const std::string& tag, const char* value) {
    Save<std::string>(file, tag, value);
  }

  // The value of the first entry with the tag; StorageException when it is absent or holds
  // another type (and when the file is unreadable, as above).
  template <typename T>
  static T Load(KemriStorageFilename file, const std::string& tag) {
    static_assert(IsStorable<T>, "storage values are bool, int32_t, float or std::string");
    T value{};
    Deserialize(file, tag, LoadData(file, tag), value);
    return value;
  }

  // Exists(file, tag) ? Load : defaultValue. An entry of another type also gives the default
  // (with a warning), so a hand-edited settings file never stops the game.
  template <typename T>
  static T LoadOrDefault(KemriStorageFilename file, const std::string& tag, const T& defaultValue) {
    if (!Exists(file, tag)) return defaultValue;
    try {
      return Load<T>(file, tag);
    } catch (const StorageException& e) {
      WarnDefault(e);
      return defaultValue;
    }
  }

  // The file exists on disk.
  static bool Exists(KemriStorageFilename file);
  // The file's list holds the tag (the file is read first when needed).
  static bool Exists(KemriStorageFilename file, const std::string& tag);
  // Removes the first entry with the tag and rewrites the file; nothing when absent.
  static void Remove(KemriStorageFilename file, const std::string& tag);
  // Empties the cache: every file is read again at its next use.
  static void Reset();
  // The file was read but what it holds is damaged: it is moved aside to "<name>.kemri.broken"
  // before it is next written, as an unreadable file is.
  static void SetAside(KemriStorageFilename file);

  // Stores the text under the backup key and commits the key-value store at once; its errors
  // (PlayerPrefsException) propagate.
  static void SaveBackup(KemriStorageFilename file, const std::string& tag, const std::string& value);
  // PlayerPrefsException when the key-value store cannot be read at all (so an unreadable store
  // is not taken for one without the backup).
  static bool ExistsBackup(KemriStorageFilename file, const std::string& tag);
  // StorageException when the key is absent or does not hold text.
  static std::string LoadBackup(KemriStorageFilename file, const std::string& tag);
  // Save<std::string> (a failure is logged and ignored), then SaveBackup (a failure throws).
  static void SaveAndBackup(KemriStorageFilename file, const std::string& tag, const std::string& value);

  // The whole file as text (StorageException when it cannot be read).
  static std::string LoadRawString(KemriStorageFilename file);
  // Replaces the file's content, atomically; the cache is not touched.
  static void SaveRawString(KemriStorageFilename file, const std::string& text);

  // When the error is a full disk (ENOSPC or EDQUOT), shows the disk-full alert with the
  // error's message as title and getDiskFullMessage() as text; any other error is thrown again.
  static void IsDiskFull(std::exception_ptr error, const std::function<std::string()>& getDiskFullMessage);
  static bool IsDiskFullCode(const std::error_code& code);

  // The native alert lives in the services layer; until it plugs in here, a log line.
  using DiskFullAlert = std::function<void(const std::string& title, const std::string& message)>;
  static void SetDiskFullAlert(DiskFullAlert alert);  // empty: the log line again

  // Tests inject a failing file system; empty: the real one.
  static void SetFileSystem(std::shared_ptr<StorageFileSystem> fs);

  static std::string FileName(KemriStorageFilename file);  // "Main_Data"
  static std::string FilePath(KemriStorageFilename file);  // "<data folder>/Main_Data.kemri"
  static std::string BackupKey(KemriStorageFilename file, const std::string& tag);
  // The file's cached list (read first when needed), for tools.
  static std::vector<DataSet> Entries(KemriStorageFilename file);

 private:
  static void SaveData(KemriStorageFilename file, const std::string& tag, std::string data);
  static const std::string& LoadData(KemriStorageFilename file, const std::string& tag);
  static void WarnDefault(const StorageException& e);

  static std::string Serialize(bool value);
  static std::string Serialize(int32_t value);
  static std::string Serialize(float value);
  static std::string Serialize(const std::string& value);
  static void Deserialize(KemriStorageFilename file, const std::string& tag, const std::string& data, bool& out);
  static void Deserialize(KemriStorageFilename file, const std::string& tag, const std::string& data, int32_t& out);
  static void Deserialize(KemriStorageFilename file, const std::string& tag, const std::string& data, float& out);
  static void Deserialize(KemriStorageFilename file, const std::string& tag, const std::string& data,
                          std::string& out);
};

}  // namespace wobu
