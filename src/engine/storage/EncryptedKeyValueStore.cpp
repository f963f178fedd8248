/*
 * Keeps typed values as enciphered strings in the Encrypted table of PrefsDatabase. A setter goes
 * through Write, where Seal turns the value into a type letter and text and encrypts it; a getter
 * goes through Read and Open, which undo this, and GetAs then checks the type. Pending writes,
 * commits and the read-only rule are those of the database object, which the plain store shares.
 */
#include "engine/storage/EncryptedKeyValueStore.h"

#include <charconv>
#include <set>

#include "engine/base/Log.h"
#include "engine/crypto/StringCipher.h"

namespace wobu {
namespace {

PrefsDatabase& Db() { return PrefsDatabase::Instance(); }

// The plain text of a value: a type letter, then the value ("i42", "f0.8", "stext").
std::string Seal(const PrefValue& value) {
  std::string plain;
  if (const auto* i = std::get_if<int32_t>(&value)) {
    plain = "i" + std::to_string(*i);
  } else if (const auto* f = std::get_if<float>(&value)) {
    char buf[32];
    // Gives the shortest text that reads back as the same float, whatever the locale; the buffer
    // has ample room for it.
    auto res = std::to_chars(buf, buf + sizeof buf, *f);
    plain = "f" + std::string(buf, res.ptr);
  } else {
    plain = "s" + std::get<std::string>(value);
  }
  return StringCipher::Encrypt(plain);
}

std::optional<PrefValue> Open(const std::string& sealed) {
  std::optional<std::string> plain = StringCipher::Decrypt(sealed);
  // A stored empty string is not empty here, as its plain text is still "s".
  if (!plain || plain->empty()) return std::nullopt;
  const char* first = plain->data() + 1;
  const char* last = plain->data() + plain->size();
  switch ((*plain)[0]) {
    case 'i': {
      int32_t v = 0;
      auto res = std::from_chars(first, last, v);
      // The number must fill the whole text and fit its type: "i42x" leaves the x unread and
      // "i3000000000" is out of range, so both are refused.
      if (res.ec != std::errc() || res.ptr != last) return std::nullopt;
      return PrefValue(v);
    }
    case 'f': {
      float v = 0;
      auto res = std::from_chars(first, last, v);
      if (res.ec != std::errc() || res.ptr != last) return std::nullopt;
      return PrefValue(v);
    }
    case 's': return PrefValue(plain->substr(1));
    default: return std::nullopt;
  }
}

std::optional<PrefValue> Read(const std::string& key) {
  auto stored = Db().Get(PrefsTable::Encrypted, key);
  // A missing key is ordinary and gives no warning; only a value that is there but cannot be
  // opened is reported.
  if (!stored) return std::nullopt;
  const auto* sealed = std::get_if<std::string>(&*stored);
  std::optional<PrefValue> value = sealed ? Open(*sealed) : std::nullopt;
  if (!value) {
    // Once per key and process: a counter read every frame must not flood the log.
    static std::set<std::string> reported;
    if (reported.insert(key).second) Log::Warning("Encrypted value \"" + key + "\" does not decipher; the default is used");
  }
  return value;
}

template <typename T>
T GetAs(const std::string& key, T defaultValue) {
  auto value = Read(key);
  if (!value) return defaultValue;
  // There is no conversion between types: a value set as an int gives GetFloat its default,
  // without a warning.
  if (const T* v = std::get_if<T>(&*value)) return *v;
  return defaultValue;
}

void Write(const std::string& key, const PrefValue& value) { Db().Set(PrefsTable::Encrypted, key, Seal(value)); }

}  // namespace

void EncryptedKeyValueStore::SetInt(const std::string& key, int32_t value) { Write(key, value); }
int32_t EncryptedKeyValueStore::GetInt(const std::string& key, int32_t defaultValue) {
  return GetAs(key, defaultValue);
}
void EncryptedKeyValueStore::SetFloat(const std::string& key, float value) { Write(key, value); }
float EncryptedKeyValueStore::GetFloat(const std::string& key, float defaultValue) { return GetAs(key, defaultValue); }
void EncryptedKeyValueStore::SetString(const std::string& key, const std::string& value) { Write(key, value); }
std::string EncryptedKeyValueStore::GetString(const std::string& key, const std::string& defaultValue) {
  return GetAs(key, defaultValue);
}
// Looks for the stored value without deciphering it, so this can be true for a key whose getter
// returns the default.
bool EncryptedKeyValueStore::HasKey(const std::string& key) {
  return Db().Get(PrefsTable::Encrypted, key).has_value();
}
void EncryptedKeyValueStore::DeleteKey(const std::string& key) { Db().Delete(PrefsTable::Encrypted, key); }
void EncryptedKeyValueStore::DeleteAll() { Db().DeleteAll(PrefsTable::Encrypted); }
// Commits the pending writes of both tables, not just the encrypted one.
void EncryptedKeyValueStore::Save() { Db().Save(); }

std::vector<EncryptedKeyValueStore::Entry> EncryptedKeyValueStore::Entries() {
  std::vector<Entry> out;
  for (auto& e : Db().Entries(PrefsTable::Encrypted)) {
    const auto* sealed = std::get_if<std::string>(&e.value);
    // Values that do not open stay in the result with an empty value, so tools can see their keys.
    out.push_back({e.key, sealed ? Open(*sealed) : std::nullopt});
  }
  return out;
}

}  // namespace wobu
