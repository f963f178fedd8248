/*
 * Passes typed reads and writes to the Plain table of the shared PrefsDatabase, which holds them
 * in memory until a commit. GetAs is where the getters meet: it turns a missing key or a value of
 * another type into the caller's default.
 */
#include "engine/storage/PlayerPrefs.h"

#include "engine/platform/Paths.h"

namespace wobu {
namespace {

PrefsDatabase& Db() { return PrefsDatabase::Instance(); }

template <typename T>
T GetAs(const std::string& key, T defaultValue) {
  auto value = Db().Get(PrefsTable::Plain, key);
  if (!value) return defaultValue;
  // An int 5 read through GetFloat gives the default, not 5.0, because the variant must hold
  // exactly T.
  if (const T* v = std::get_if<T>(&*value)) return *v;
  return defaultValue;
}

}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int32_t value) { Db().Set(PrefsTable::Plain, key, value); }
int32_t PlayerPrefs::GetInt(const std::string& key, int32_t defaultValue) { return GetAs(key, defaultValue); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Db().Set(PrefsTable::Plain, key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return GetAs(key, defaultValue); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
  Db().Set(PrefsTable::Plain, key, value);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return GetAs(key, defaultValue);
}
bool PlayerPrefs::HasKey(const std::string& key) { return Db().Get(PrefsTable::Plain, key).has_value(); }
void PlayerPrefs::DeleteKey(const std::string& key) { Db().Delete(PrefsTable::Plain, key); }
void PlayerPrefs::DeleteAll() { Db().DeleteAll(PrefsTable::Plain); }
// Also commits what is pending in the encrypted table.
void PlayerPrefs::Save() { Db().Save(); }
std::vector<PrefEntry> PlayerPrefs::Entries() { return Db().Entries(PrefsTable::Plain); }
void PlayerPrefs::Close() { Db().Close(); }
// A change of mode closes the store, after committing writes that are still pending.
void PlayerPrefs::SetReadOnly(bool readOnly) { Db().SetReadOnly(readOnly); }
std::string PlayerPrefs::StorePath() { return PrefsDatabase::PathIn(Paths::DataDir()); }

}  // namespace wobu
