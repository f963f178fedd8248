#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/PrefsDatabase.h"

namespace wobu {

// The engine's plain key-value store: typed values (int, float, string) under string keys in
// a SQLite file in the data folder. A value reads back only as the type it was written with;
// any other type, or a missing key, gives the default.
//
// Writes are seen by reads at once and become durable at Save (one commit). Between two Saves
// they live in memory: a normal exit commits them, a crash loses them (never what was saved).
// Save throws PlayerPrefsException (code ENOSPC for a full disk) and keeps the unsaved writes.
class PlayerPrefs {
 public:
  static void SetInt(const std::string& key, int32_t value);
  static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Save();

  // Every key with its value, sorted (tools and support).
  static std::vector<PrefEntry> Entries();
  // Commits and closes the file (it opens again on the next use). Tests and shutdown.
  static void Close();
  // Inspecting tools open a player's store without creating or changing it.
  static void SetReadOnly(bool readOnly);
  // The store's file in the current data folder.
  static std::string StorePath();
};

}  // namespace wobu
