#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/PrefsDatabase.h"

namespace wobu {

// The encrypted key-value store for counters and flags a player should not edit: the same
// typed get/set-with-default as PlayerPrefs, in its own table of the same file (its keys never
// meet the plain store's), each value enciphered with StringCipher together with its type.
// A value that does not decipher (edited, damaged) or holds another type reads as the default.
// Durability is the plain store's: writes are committed by Save (of either store) or at exit.
class EncryptedKeyValueStore {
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

  struct Entry {
    std::string key;
    std::optional<PrefValue> value;  // empty: does not decipher
  };
  // Every key with its deciphered value, sorted (tools and support).
  static std::vector<Entry> Entries();
};

}  // namespace wobu
