/*
 * Maps record type names to their readers and uses them to turn a table's JSON text into records.
 * Every way into the registry first adds the game's own types, so no set-up call is needed. The
 * registry is shared by the whole process and has no lock.
 */
#include "data/JsonHelper.h"

#include <map>

#include "data/tables/AvatarData.h"
#include "data/tables/LanguageData.h"
#include "data/tables/MissionData.h"
#include "data/tables/MissionSpawnData.h"
#include "data/tables/PetData.h"
#include "data/tables/SpawnData.h"
#include "data/tables/SpawnSetData.h"

namespace wobu::JsonHelper {
namespace {

// A std::map keeps its elements in place when others are added, so the pointers given out by
// FindRecordType stay valid. It also makes RecordTypeNames come out sorted.
std::map<std::string, RecordType>& Registry() {
  static std::map<std::string, RecordType> registry;
  return registry;
}

// The game's own table types, added on the first look-up (never by static initialisers).
void EnsureGameTypes() {
  static bool done = false;
  if (done) return;
  // Set before the registrations, because each of them comes back here through RegisterRecordType;
  // set afterwards, the calls would recurse without end.
  done = true;
  RegisterRecordType<AvatarData>();
  RegisterRecordType<SpawnSetData>();
  RegisterRecordType<SpawnData>();
  RegisterRecordType<MissionData>();
  RegisterRecordType<MissionSpawnData>();
  RegisterRecordType<PetData>();
  RegisterRecordType<LanguageData>();
}

}  // namespace

// The game's types go in first, so a caller's type under an existing name replaces the game's
// entry instead of being overwritten later.
void RegisterRecordType(RecordType type) {
  EnsureGameTypes();
  std::string name = type.name;
  Registry()[name] = std::move(type);
}

const RecordType* FindRecordType(const std::string& name) {
  EnsureGameTypes();
  auto it = Registry().find(name);
  return it == Registry().end() ? nullptr : &it->second;
}

std::vector<std::string> RecordTypeNames() {
  EnsureGameTypes();
  std::vector<std::string> names;
  for (const auto& [name, type] : Registry()) names.push_back(name);
  return names;
}

RecordList GetJsonArray(const std::string& json, const std::string& typeName) {
  const RecordType* type = FindRecordType(typeName);
  if (!type) throw TableFormatError("no record type named " + typeName);
  nlohmann::json array;
  try {
    array = nlohmann::json::parse(json);
  } catch (const nlohmann::json::exception& e) {
    throw TableFormatError(typeName + " table is not JSON: " + e.what());
  }
  // Checked before reading because nlohmann also iterates over an object's values: {"a":{...}}
  // would otherwise pass as a table of one row.
  if (!array.is_array()) throw TableFormatError(typeName + " table is not a JSON array");
  return type->read(array);
}

}  // namespace wobu::JsonHelper
