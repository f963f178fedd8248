/*
 * Reads a folder of plain tables into typed rows and cross-checks them, gathering problems in a
 * report instead of stopping at the first. Run loads the tables that become typed rows before the
 * first check, because the checks look into each other's tables. The catalogue, mission and pet
 * checks also note the word ids their rows use, and the word check later looks those up in each
 * language. Bad rows are left out on reading, so one fault can bring further errors about rows
 * that refer to the missing one.
 */
#include "data/TableValidator.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "data/Const.h"
#include "data/GameReferences.h"
#include "data/tables/AvatarData.h"
#include "data/tables/LanguageData.h"
#include "data/tables/MissionData.h"
#include "data/tables/MissionSpawnData.h"
#include "data/tables/PetData.h"
#include "data/tables/RecordJson.h"
#include "data/tables/SpawnData.h"
#include "data/tables/SpawnSetData.h"
#include "engine/files/SafeFile.h"

namespace wobu {
namespace {

// Holds the state of a single run. The row vectors are filled once and not changed afterwards,
// which keeps the pointers that Avatar and CheckMissions take into them valid.
class Checker {
 public:
  explicit Checker(std::string dir) : dir_(std::move(dir)) {}

  // A path that is not a folder ends the run with that one error. CheckWords must come after
  // CheckCatalogue, CheckMissions and CheckPets, which fill contentIdsUsed_; called earlier, it
  // would miss the words those rows need.
  ValidationReport Run() {
    if (!std::filesystem::is_directory(dir_)) {
      Error(dir_ + " is not a folder");
      return report_;
    }
    avatars_ = Read<AvatarData>(Const::AvatarDataSheet);
    spawnSets_ = Read<SpawnSetData>(Const::SpawnSetDataSheet);
    spawns_ = Read<SpawnData>(Const::SpawnDataSheet);
    missions_ = Read<MissionData>(Const::MissionDataSheet);
    missionSpawns_ = Read<MissionSpawnData>(Const::MissionSpawnDataSheet);
    pets_ = Read<PetData>(Const::PetDataSheet);
    // Each pair names a content table and its UI table. A table that cannot be read leaves an
    // empty list here, so CheckWords then also reports the words missing from it.
    for (const auto& [content, ui] : GameReferences::WordTables()) {
      contentWords_[content] = Read<LanguageData>(content);
      uiWords_[ui] = Read<LanguageData>(ui);
    }
    CheckCatalogue();
    CheckSpawnSets();
    CheckMissions();
    CheckPets();
    CheckWords();
    CheckTerms();
    CheckDownloadDate();
    return report_;
  }

 private:
  void Error(const std::string& text) { report_.errors.push_back(text); }
  void Warning(const std::string& text) { report_.warnings.push_back(text); }

  // Gives the parsed table, or nothing after a failure. `required` matters only for an absent
  // file; other read errors and bad JSON are reported either way.
  std::optional<nlohmann::json> ReadJson(const std::string& table, bool required) {
    const std::filesystem::path path = std::filesystem::path(dir_) / (table + ".json");
    std::string text;
    try {
      text = SafeFile::ReadAll(path.string(), SafeFile::MaxAssetSize);
    } catch (const std::system_error& e) {
      if (e.code().value() != ENOENT) Error(table + ": cannot be read: " + e.what());
      else if (required) Error(table + ": missing (" + path.string() + ")");
      return std::nullopt;
    }
    try {
      return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
      Error(table + ": not JSON: " + e.what());
      return std::nullopt;
    }
  }

  // Rows of a table; a row with a wrong member is reported and left out.
  template <class T>
  std::vector<T> Read(const std::string& table) {
    std::vector<T> rows;
    std::optional<nlohmann::json> json = ReadJson(table, true);
    if (!json) return rows;
    if (!json->is_array()) {
      Error(table + ": not a JSON array of rows");
      return rows;
    }
    // Member names are compared in both directions, so a misspelt member shows up twice: once as
    // unknown and once as missing.
    const std::vector<std::string> fields = RecordJson::FieldNames<T>();
    std::set<int32_t> ids;
    for (size_t i = 0; i < json->size(); ++i) {
      const nlohmann::json& row = (*json)[i];
      std::string where = table + " row " + std::to_string(i);
      // The id is added to the message only when it is an integer; a row without a usable id is
      // still found by its index, which counts from 0.
      if (row.is_object() && row.contains("id") && row["id"].is_number_integer())
        where += " (id " + std::to_string(row["id"].get<int64_t>()) + ")";
      if (!row.is_object()) {
        Error(where + ": not an object");
        continue;
      }
      // Collects the verdict instead of leaving at the first fault, so one run lists the row's
      // unknown members, its missing members and a conversion error together.
      bool good = true;
      for (const auto& [name, value] : row.items()) {
        if (std::find(fields.begin(), fields.end(), name) == fields.end()) {
          Error(where + ": unknown member \"" + name + "\"");
          good = false;
        }
      }
      for (const auto& name : fields) {
        if (!row.contains(name)) {
          Error(where + ": missing member \"" + name + "\"");
          good = false;
        }
      }
      // The conversion is tried even when the names were already wrong, so that a value of the
      // wrong type is reported in the same run.
      T record{};
      try {
        RecordJson::ReadRecord(row, record);
      } catch (const TableFormatError& e) {
        Error(where + ": " + e.what());
        good = false;
      }
      if (!good) continue;
      // A repeated id is an error, but the row is kept. With two AvatarData rows of id 5, both are
      // checked and Avatar(5) finds the first.
      if (!ids.insert(record.id).second) Error(where + ": id " + std::to_string(record.id) + " appears twice");
      rows.push_back(std::move(record));
    }
    return rows;
  }

  // The first row with the id, or null when there is none; callers must test the result.
  const AvatarData* Avatar(int32_t id) const {
    for (const auto& a : avatars_)
      if (a.id == id) return &a;
    return nullptr;
  }

  static std::string CategoryName(AvatarCategory c) {
    switch (c) {
      case AvatarCategory::Avatar: return "an avatar";
      case AvatarCategory::Background: return "a background";
      case AvatarCategory::Pet: return "a pet";
    }
    // Reached only by a value that is none of the enumerators, which a cast from a number can
    // produce.
    return "category " + std::to_string(static_cast<int>(c));
  }

  // A row `what` names must exist with the category its id range gives.
  void ExpectRow(int32_t id, AvatarCategory category, const std::string& what) {
    const AvatarData* row = Avatar(id);
    // Reports one error at most: the category is looked at only when the row exists.
    if (!row) Error(what + ": no AvatarData row " + std::to_string(id));
    else if (row->Category() != category)
      Error(what + ": AvatarData row " + std::to_string(id) + " is not " + CategoryName(category));
  }

  void CheckCatalogue() {
    for (const auto& a : avatars_) {
      const std::string where = "AvatarData id " + std::to_string(a.id);
      // The category number is tested first because it decides which id range applies below.
      if (a.category < 1 || a.category > 3) {
        Error(where + ": category " + std::to_string(a.category) + " is not 1, 2 or 3");
      } else {
        // The bounds themselves belong to no category. By the ranges in the message, an avatar row
        // with id 999 passes and one with id 1000 fails, while a background may start at 1001.
        const bool inRange = a.Category() == AvatarCategory::Avatar ? a.id > 0 && a.id < AvatarData::backgroundIdMin
                             : a.Category() == AvatarCategory::Background
                                 ? a.id > AvatarData::backgroundIdMin && a.id < AvatarData::petIdMin
                                 : a.id > AvatarData::petIdMin;
        if (!inRange)
          Error(where + ": the id is outside the range of " + CategoryName(a.Category()) +
                " (avatars 1-999, backgrounds 1001-1999, pets from 2001)");
      }
      if (a.acquisitionCondition < 1 || a.acquisitionCondition > 17)
        Error(where + ": acquisitionCondition " + std::to_string(a.acquisitionCondition) + " is not 1 to 17");
      if (a.assetName.empty()) Error(where + ": empty assetName");
      // Noted here and looked up by CheckWords, together with the text that says which row needs
      // the word.
      contentIdsUsed_.push_back({a.nameId, where + " nameId"});
    }
    for (const auto& named : GameReferences::CatalogueRows()) {
      const std::string what = std::string("row ") + std::to_string(named.id) + " (" + named.usedBy + ")";
      ExpectRow(named.id, named.category, what);
      const AvatarData* row = Avatar(named.id);
      // A named row without a condition accepts whatever the table holds. A missing row was
      // already reported by ExpectRow, so it is passed over here.
      if (row && named.condition && row->AcquisitionCondition() != *named.condition)
        Error(what + ": acquisitionCondition must be " + std::to_string(static_cast<int>(*named.condition)));
    }
  }

  // Checks the spawn rows and the sets that refer to them by group, then makes sure that each
  // score from 0 to HighestCheckedScore has a set to play.
  void CheckSpawnSets() {
    std::set<int32_t> groups;
    for (const auto& s : spawns_) {
      groups.insert(s.group);
      CheckSpawnRecord(s, "SpawnData id " + std::to_string(s.id));
    }
    for (const auto& set : spawnSets_) {
      const std::string where = "SpawnSetData id " + std::to_string(set.id);
      if (set.ratio < 0) Error(where + ": negative ratio");
      // A maximum of 0 is exempt from this test. A set with minimum 50 and maximum 50 gets the
      // warning; one with minimum 50 and maximum 0 does not.
      if (set.selectableScoreMax != 0 && set.selectableScoreMax <= set.selectableScoreMin)
        Warning(where + ": selectable for no score");
      // A set without a positive ratio may name an empty group, since it does not count as
      // playable below either.
      if (set.ratio > 0 && !groups.count(set.group))
        Error(where + ": group " + std::to_string(set.group) + " has no SpawnData rows");
    }
    // Selectability only changes at the band edges, so one score per stretch tells all.
    std::set<int32_t> edges = {0};
    // Starting with 0 covers the scores below the first band edge. Edges above the highest checked
    // score are dropped, so no stretch starts beyond the end.
    for (const auto& set : spawnSets_) {
      for (int32_t e : {set.selectableScoreMin, set.selectableScoreMax})
        if (e > 0 && e <= GameReferences::HighestCheckedScore) edges.insert(e);
    }
    // The set is sorted and free of duplicates, so neighbours bound a stretch. Bands 0 to 10 and
    // 10 to 0 give the starts 0 and 10: the first stretch is 0-9, the second runs from 10 to
    // HighestCheckedScore.
    std::vector<int32_t> starts(edges.begin(), edges.end());
    for (size_t i = 0; i < starts.size(); ++i) {
      const int32_t score = starts[i];
      const int32_t last = i + 1 < starts.size() ? starts[i + 1] - 1 : GameReferences::HighestCheckedScore;
      // One set must meet all three conditions at once; a selectable set with ratio 0 does not
      // make up for another set whose group is empty.
      const bool playable = std::any_of(spawnSets_.begin(), spawnSets_.end(), [&](const SpawnSetData& set) {
        return set.IsSelectable(score) && set.ratio > 0 && groups.count(set.group);
      });
      if (!playable)
        Error("scores " + std::to_string(score) + "-" + std::to_string(last) +
              ": no selectable spawn set with a weight and a non-empty group");
    }
  }

  // Shared by SpawnData and MissionSpawnData rows through their common parent; `where` tells the
  // two apart in the messages.
  void CheckSpawnRecord(const SpawnDataParent& s, const std::string& where) {
    if (!WobuTypeExtensions::IsValid(s.wobuType)) Error(where + ": wobuType " + std::to_string(s.wobuType) + " is not 1 to 11");
    if (s.spawnPositionType < 1 || s.spawnPositionType > 3)
      Error(where + ": spawnPositionType " + std::to_string(s.spawnPositionType) + " is not 1, 2 or 3");
    if (s.intervalMin > s.intervalMax) Error(where + ": intervalMin is above intervalMax");
    if (s.speedMin > s.speedMax) Error(where + ": speedMin is above speedMax");
    // Testing the minimums is enough: a maximum below zero is either under its minimum, reported
    // above, or has a negative minimum too.
    if (s.intervalMin < 0 || s.speedMin < 0) Error(where + ": negative interval or speed");
  }

  // Checks the missions first, then assigns each spawn row to a mission and stage, and last walks
  // through the stages to find those without a usable script.
  void CheckMissions() {
    std::map<int32_t, const MissionData*> byId;
    for (const auto& m : missions_) {
      // When an id appears twice, the later row wins, and its maxStage is the one the spawn rows
      // are measured against.
      byId[m.id] = &m;
      const std::string where = "MissionData id " + std::to_string(m.id);
      if (m.maxStage < 1) Error(where + ": maxStage must be at least 1");
      ExpectRow(m.backgroundId, AvatarCategory::Background, where + " backgroundId");
      ExpectRow(m.rewardAvatarId, AvatarCategory::Avatar, where + " rewardAvatarId");
      ExpectRow(m.rewardBackgroundId, AvatarCategory::Background, where + " rewardBackgroundId");
      contentIdsUsed_.push_back({m.nameId, where + " nameId"});
    }
    // Counts the stackable rows for each pair of mission and stage. A missing key means no row at
    // all, while a count of 0 means rows but none that stacks.
    std::map<std::pair<int32_t, int32_t>, int> landable;
    for (const auto& s : missionSpawns_) {
      const std::string where = "MissionSpawnData id " + std::to_string(s.id);
      CheckSpawnRecord(s, where);
      auto it = byId.find(s.missionId);
      if (it == byId.end()) {
        Error(where + ": no mission " + std::to_string(s.missionId));
        continue;
      }
      // A row outside the mission's stages is skipped before it can create an entry, so it does
      // not count as a script.
      if (s.stage < 1 || s.stage > it->second->maxStage) {
        Error(where + ": stage " + std::to_string(s.stage) + " is outside 1-" + std::to_string(it->second->maxStage));
        continue;
      }
      // The lookup creates the entry with 0 even when the row turns out not to stack, and the last
      // loop relies on that. One unstackable row for mission 3, stage 2 gives "no block to land
      // on"; no row gives "no MissionSpawnData script".
      int& count = landable[{s.missionId, s.stage}];
      // The number is checked first so that IsStackable is asked only about a valid type.
      if (WobuTypeExtensions::IsValid(s.wobuType) && WobuTypeExtensions::IsStackable(s.WobuType())) ++count;
    }
    for (const auto& m : missions_) {
      // A mission whose maxStage is below 1 has no pass here; that error was reported above.
      for (int32_t stage = 1; stage <= m.maxStage; ++stage) {
        auto it = landable.find({m.id, stage});
        if (it == landable.end())
          Error("mission " + std::to_string(m.id) + " stage " + std::to_string(stage) + ": no MissionSpawnData script");
        else if (it->second == 0)
          Error("mission " + std::to_string(m.id) + " stage " + std::to_string(stage) +
                ": the script has no block to land on");
      }
    }
  }

  // Checks the link both ways: a PetData row must point at a pet in the catalogue, and a PetEgg
  // row in the catalogue should have a PetData row pointing back.
  void CheckPets() {
    std::set<int32_t> petRows;
    for (const auto& p : pets_) {
      const std::string where = "PetData id " + std::to_string(p.id);
      ExpectRow(p.avatarId, AvatarCategory::Pet, where + " avatarId");
      petRows.insert(p.avatarId);
      if (p.petSkillType < 0 || p.petSkillType > 4)
        Error(where + ": petSkillType " + std::to_string(p.petSkillType) + " is not 0 to 4");
      if (p.getWay < 0 || p.getWay > 1) Error(where + ": getWay " + std::to_string(p.getWay) + " is not 0 or 1");
      if (p.ratio < 0) Error(where + ": negative ratio");
      contentIdsUsed_.push_back({p.nameId, where + " nameId"});
    }
    const auto defaultPet = std::find_if(pets_.begin(), pets_.end(),
                                         [](const PetData& p) { return p.id == GameReferences::DefaultPetRecordId; });
    // The default pet is found by its record id and must also point at the catalogue's default
    // row; either failure is an error of its own.
    if (defaultPet == pets_.end()) Error("PetData: no record 1 (the default pet)");
    else if (defaultPet->avatarId != AvatarData::DefaultPetId)
      Error("PetData id 1: the default pet must point at row " + std::to_string(AvatarData::DefaultPetId));
    for (const auto& a : avatars_) {
      if (a.AcquisitionCondition() == AcquisitionCondition::PetEgg && !petRows.count(a.id))
        Warning("AvatarData id " + std::to_string(a.id) + ": a PetEgg row without a PetData record is never met");
    }
  }

  // Joins the word ids gathered from the rows with those the code names, then looks for them in
  // each language's content table. UI words are checked against the paired UI table.
  void CheckWords() {
    std::vector<std::pair<int32_t, std::string>> content = contentIdsUsed_;
    for (const auto& w : GameReferences::ContentWords()) content.push_back({w.id, w.usedBy});
    for (const auto& [contentTable, uiTable] : GameReferences::WordTables()) {
      std::set<int32_t> contentIds, uiIds;
      for (const auto& w : contentWords_[contentTable]) contentIds.insert(w.id);
      for (const auto& w : uiWords_[uiTable]) uiIds.insert(w.id);
      // Limits the report to one error per word and table, naming its first user. If two rows need
      // word 40 and a table lacks it, that table gets one line.
      std::set<int32_t> reported;
      for (const auto& [id, usedBy] : content) {
        if (!contentIds.count(id) && reported.insert(id).second)
          Error(contentTable + ": no word " + std::to_string(id) + " (" + usedBy + ")");
      }
      for (const auto& w : GameReferences::UiWords()) {
        if (!uiIds.count(w.id)) Error(uiTable + ": no word " + std::to_string(w.id) + " (" + w.usedBy + ")");
      }
    }
  }

  // Indexes the terms by name, then requires each term the code names to have a non-empty text in
  // each listed language.
  void CheckTerms() {
    std::optional<nlohmann::json> json = ReadJson(GameReferences::TermsTable, true);
    if (!json) return;
    const std::string table = GameReferences::TermsTable;
    if (!json->is_array()) {
      Error(table + ": not a JSON array of terms");
      return;
    }
    // The pointers refer to rows inside `json`, which must outlive this map and stay unchanged.
    std::map<std::string, const nlohmann::json*> terms;
    for (const auto& row : *json) {
      if (!row.is_object() || !row.contains("term") || !row["term"].is_string()) {
        Error(table + ": a row without a \"term\" string");
        continue;
      }
      // The first row of a repeated term is kept and used for the language checks; later ones are
      // only reported.
      if (!terms.emplace(row["term"].get<std::string>(), &row).second)
        Error(table + ": term " + row["term"].get<std::string>() + " appears twice");
    }
    for (const auto& t : GameReferences::Terms()) {
      auto it = terms.find(t.name);
      if (it == terms.end()) {
        Error(table + ": no term " + t.name + " (" + t.usedBy + ")");
        continue;
      }
      for (const auto& language : GameReferences::TermLanguages()) {
        const nlohmann::json& row = *it->second;
        // The order matters: reading an absent member of a const JSON object is undefined, and get
        // would throw on a value that is not a string.
        if (!row.contains(language) || !row[language].is_string() || row[language].get<std::string>().empty())
          Error(table + ": term " + t.name + " has no " + language + " text");
      }
    }
  }

  // Tests only that the file exists; its contents are not read, and its absence does not make the
  // report fail.
  void CheckDownloadDate() {
    const std::filesystem::path path = std::filesystem::path(dir_) / "DownloadDate.json";
    if (!std::filesystem::exists(path)) Warning("DownloadDate.json: missing (the tables' export date)");
  }

  std::string dir_;
  ValidationReport report_;
  std::vector<AvatarData> avatars_;
  std::vector<SpawnSetData> spawnSets_;
  std::vector<SpawnData> spawns_;
  std::vector<MissionData> missions_;
  std::vector<MissionSpawnData> missionSpawns_;
  std::vector<PetData> pets_;
  std::map<std::string, std::vector<LanguageData>> contentWords_, uiWords_;
  // A word id and the place that uses it, repeated when several rows share a word.
  std::vector<std::pair<int32_t, std::string>> contentIdsUsed_;
};

}  // namespace

// A new Checker for each call, so nothing carries over from an earlier folder.
ValidationReport TableValidator::ValidateDirectory(const std::string& dir) { return Checker(dir).Run(); }

}  // namespace wobu
