/*
 * Builds a small set of game tables that the validator accepts, then breaks it in one way at a
 * time and checks that the report names the fault. The row helpers turn records into JSON,
 * ValidContent puts those rows together with the rows, words and terms that GameReferences names,
 * and Validate writes the tables to a temporary folder and runs TableValidator on it. A test then
 * searches the joined error texts for a piece of the expected message. Tables are rebuilt for each
 * case, so no change leaks into the next one. The fault cases lean on the ids and scores chosen in
 * ValidContent, so the two have to be changed together.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "DataTestSupport.h"
#include "data/GameReferences.h"
#include "data/TableValidator.h"
#include "data/tables/AvatarData.h"
#include "data/tables/LanguageData.h"
#include "data/tables/MissionData.h"
#include "data/tables/MissionSpawnData.h"
#include "data/tables/PetData.h"
#include "data/tables/RecordJson.h"
#include "data/tables/SpawnData.h"
#include "data/tables/SpawnSetData.h"

namespace wobu {
namespace {

using nlohmann::json;
using Tables = std::map<std::string, json>;

// The member names come from the record writer and are not spelled out here, so the rows follow
// the record types when those gain or lose a field.
template <class T>
json RowOf(const T& record) {
  json j;
  RecordJson::WriteRecord(j, record);
  return j;
}

// The category follows from the id: 7 gives Avatar, 1001 Background, 2001 Pet. The border ids 1000
// and 2000 fall into the upper kind, which is why the case that adds row 2000 gets a message about
// a pet.
json Avatar(int32_t id, AcquisitionCondition condition = AcquisitionCondition::Gacha) {
  AvatarData a;
  a.id = id;
  a.nameId = id;
  a.category = static_cast<int32_t>(id < 1000 ? AvatarCategory::Avatar
                                    : id < 2000 ? AvatarCategory::Background
                                                : AvatarCategory::Pet);
  a.assetName = "asset" + std::to_string(id);
  a.acquisitionCondition = static_cast<int32_t>(condition);
  a.ratio = 1;
  return RowOf(a);
}

// The group is what ties a row to a SpawnSetData row. Both ranges keep their minimum below their
// maximum.
json Spawn(int32_t id, int32_t group, WobuType type = WobuType::Default) {
  SpawnData s;
  s.id = id;
  s.group = group;
  s.intervalMin = 1, s.intervalMax = 2, s.speedMin = 3, s.speedMax = 4;
  s.spawnPositionType = 1;
  s.wobuType = static_cast<int32_t>(type);
  return RowOf(s);
}

// The mission is fixed at 1, the one mission in ValidContent, so a caller chooses just the stage
// within it.
json MissionSpawn(int32_t id, int32_t stage, WobuType type = WobuType::Default) {
  MissionSpawnData s;
  s.id = id;
  s.missionId = 1;
  s.stage = stage;
  s.intervalMin = 1, s.intervalMax = 2, s.speedMin = 3, s.speedMax = 4;
  s.spawnPositionType = 2;
  s.wobuType = static_cast<int32_t>(type);
  return RowOf(s);
}

// The smallest content that passes every check.
Tables ValidContent() {
  Tables t;
  json avatars = json::array();
  // Collects the name ids that the word tables must hold; the four here belong to the rows added
  // by hand below.
  std::vector<int32_t> nameIds = {1, 1001, 2001, 7};
  avatars.push_back(Avatar(1, AcquisitionCondition::Default));
  avatars.push_back(Avatar(1001, AcquisitionCondition::Default));
  avatars.push_back(Avatar(2001, AcquisitionCondition::Default));
  avatars.push_back(Avatar(7));
  for (const auto& named : GameReferences::CatalogueRows()) {
    // These three are already in the table, and a second copy would be reported as a duplicate id.
    // Row 7 is not skipped, so the content stays valid only while the catalogue does not name 7.
    if (named.id == 1 || named.id == 1001 || named.id == 2001) continue;
    // A catalogue row that demands a condition gets it, since another value would be an error, as
    // the case for row 66 shows. The rest take Gacha.
    avatars.push_back(Avatar(named.id, named.condition.value_or(AcquisitionCondition::Gacha)));
    nameIds.push_back(named.id);
  }
  t["AvatarData"] = avatars;

  SpawnSetData set;
  set.id = 1, set.group = 1, set.ratio = 1;
  SpawnSetData late;
  // This set starts at score 100, so below that set 1 stands alone. Giving set 1 a ratio of 0
  // therefore leaves 0-99 without a selectable set.
  late.id = 2, late.group = 2, late.ratio = 3, late.selectableScoreMin = 100;
  t["SpawnSetData"] = json::array({RowOf(set), RowOf(late)});
  // Group 2 has a single row, and both groups must have one because a set pointing at an empty
  // group is an error.
  t["SpawnData"] = json::array({Spawn(1, 1), Spawn(2, 1, WobuType::FailObject), Spawn(3, 2)});

  MissionData mission;
  mission.id = 1, mission.nameId = 10001, mission.maxStage = 2, mission.backgroundId = 1001;
  // Rows 68 and 1002 are not added by hand; they come from the catalogue loop above, and must be
  // of the kind that the reward field asks for.
  mission.rewardAvatarId = 68, mission.rewardBackgroundId = 1002, mission.firstInterval = 1.5f;
  t["MissionData"] = json::array({RowOf(mission)});
  // Stage 2 has one ordinary block beside a fail object. Turning row 2 into a fail object leaves
  // that stage nothing to land on.
  t["MissionSpawnData"] = json::array({MissionSpawn(1, 1), MissionSpawn(2, 2), MissionSpawn(3, 2, WobuType::OverFailObject)});

  PetData defaultPet;
  // The default pet must point at row 2001. It goes in first, so pet 2 is at index 1, which the
  // message "PetData row 1 (id 2)" counts from zero.
  defaultPet.id = 1, defaultPet.avatarId = 2001, defaultPet.nameId = 2001, defaultPet.assetName = "pet_none";
  t["PetData"] = json::array({RowOf(defaultPet)});
  for (int32_t petRow : {2002, 2006, 2007}) {
    PetData p;
    // The record id is the avatar id less 2000, so 2006 becomes pet 6.
    p.id = petRow - 2000, p.avatarId = petRow, p.nameId = petRow, p.assetName = "pet", p.ratio = 1;
    t["PetData"].push_back(RowOf(p));
  }

  nameIds.push_back(10001);
  for (const auto& w : GameReferences::ContentWords()) nameIds.push_back(w.id);
  for (const auto& [content, ui] : GameReferences::WordTables()) {
    json contentWords = json::array(), uiWords = json::array();
    // An id may be collected twice, for instance as a row name and as a content word, and must
    // still give one row per table.
    std::set<int32_t> seen;
    for (int32_t id : nameIds)
      if (seen.insert(id).second) contentWords.push_back({{"id", id}, {"word", "w"}});
    for (const auto& w : GameReferences::UiWords()) uiWords.push_back({{"id", w.id}, {"word", "u"}});
    t[content] = contentWords;
    t[ui] = uiWords;
  }
  json terms = json::array();
  for (const auto& term : GameReferences::Terms()) {
    json row = {{"term", term.name}, {"note", "n"}};
    for (const auto& language : GameReferences::TermLanguages()) row[language] = "text";
    terms.push_back(row);
  }
  t["LocalizationTerms"] = terms;
  return t;
}

// Returns a reference into the table, so a case can edit the row in place. A missing id throws, so
// a case whose row has gone fails loudly and does not test unchanged content.
json& RowWithId(json& table, int32_t id) {
  for (auto& row : table)
    if (row["id"] == id) return row;
  throw std::runtime_error("no row " + std::to_string(id));
}

// Erasing yields the position after the removed row, so the loop steps forward itself only when a
// row stays. Stepping in both cases would skip the row after an erased one.
void EraseRow(json& table, const std::function<bool(const json&)>& match) {
  for (auto it = table.begin(); it != table.end();)
    it = match(*it) ? table.erase(it) : it + 1;
}

ValidationReport Validate(const Tables& tables, const std::map<std::string, std::string>& raw = {}) {
  test::TempDir dir;
  for (const auto& [name, j] : tables) dir.Write(name + ".json", j.dump(2));
  // Raw texts go in after the tables, so a text with a table's name takes that table's place.
  for (const auto& [name, text] : raw) dir.Write(name + ".json", text);
  dir.Write("DownloadDate.json", "\"2026-06-01\"");
  return TableValidator::ValidateDirectory(dir.str());
}

std::string Joined(const ValidationReport& r) {
  std::string all;
  for (const auto& e : r.errors) all += e + "\n";
  return all;
}

// The base for the fault cases: if this content had an error of its own, they could not show that
// their change caused the report to fail.
TEST(TableValidatorTest, ValidContentPasses) {
  const ValidationReport report = Validate(ValidContent());
  EXPECT_TRUE(report.ok()) << Joined(report);
}

// The expected text is searched for, not compared with the whole report, because one change may
// cause several errors. Erasing avatar row 2002, for example, also leaves pet 2 pointing nowhere.
TEST(TableValidatorTest, EachFaultIsFound) {
  struct Case {
    const char* name;
    std::function<void(Tables&)> change;
    std::string expected;
  };
  const Case cases[] = {
      {"duplicate id", [](Tables& t) { t["AvatarData"].push_back(Avatar(7)); }, "(id 7): id 7 appears twice"},
      {"avatar id in the background range", [](Tables& t) { RowWithId(t["AvatarData"], 7)["id"] = 1500; },
       "AvatarData id 1500: the id is outside the range of an avatar"},
      {"pet id at the border", [](Tables& t) { t["AvatarData"].push_back(Avatar(2000)); },
       "AvatarData id 2000: the id is outside the range of a pet"},
      {"unknown category", [](Tables& t) { RowWithId(t["AvatarData"], 7)["category"] = 4; }, "category 4 is not 1, 2 or 3"},
      {"unknown condition", [](Tables& t) { RowWithId(t["AvatarData"], 7)["acquisitionCondition"] = 18; },
       "acquisitionCondition 18 is not 1 to 17"},
      {"misspelt member",
       [](Tables& t) {
         json& row = RowWithId(t["AvatarData"], 7);
         // The value moves to a name that differs in one letter's case, so the row has an unknown
         // member and also lacks a known one.
         row["nameID"] = row["nameId"];
         row.erase("nameId");
       },
       "unknown member \"nameID\""},
      {"missing member", [](Tables& t) { RowWithId(t["PetData"], 2).erase("getValue"); },
       "PetData row 1 (id 2): missing member \"getValue\""},
      {"member of the wrong kind", [](Tables& t) { RowWithId(t["SpawnData"], 1)["group"] = "1"; },
       "member \"group\" must be a 32-bit integer"},
      {"a row the game names is missing",
       [](Tables& t) { EraseRow(t["AvatarData"], [](const json& r) { return r["id"] == 2002; }); },
       "no AvatarData row 2002"},
      {"an event row with another condition",
       [](Tables& t) { RowWithId(t["AvatarData"], 66)["acquisitionCondition"] = 2; }, "acquisitionCondition must be 12"},
      {"high scores without a spawn set",
       [](Tables& t) {
         // Set 1 now ends where set 2 begins, at 100, and set 2 ends at 500. The maximum itself is
         // not covered, so the gap is reported from 500 on.
         RowWithId(t["SpawnSetData"], 1)["selectableScoreMax"] = 100;
         RowWithId(t["SpawnSetData"], 2)["selectableScoreMax"] = 500;
       },
       "scores 500-100000: no selectable spawn set"},
      {"a band with only weightless sets", [](Tables& t) { RowWithId(t["SpawnSetData"], 1)["ratio"] = 0; },
       "scores 0-99: no selectable spawn set"},
      {"a set whose group is empty", [](Tables& t) { RowWithId(t["SpawnSetData"], 2)["group"] = 9; },
       "SpawnSetData id 2: group 9 has no SpawnData rows"},
      {"a bad block kind", [](Tables& t) { RowWithId(t["SpawnData"], 3)["wobuType"] = 12; }, "wobuType 12 is not 1 to 11"},
      {"a stage without a script",
       [](Tables& t) { EraseRow(t["MissionSpawnData"], [](const json& r) { return r["stage"] == 2; }); },
       "mission 1 stage 2: no MissionSpawnData script"},
      {"a stage of fail objects only",
       [](Tables& t) { RowWithId(t["MissionSpawnData"], 2)["wobuType"] = static_cast<int>(WobuType::FailObject); },
       "mission 1 stage 2: the script has no block to land on"},
      {"a script beyond the last stage", [](Tables& t) { t["MissionSpawnData"].push_back(MissionSpawn(9, 3)); },
       "MissionSpawnData id 9: stage 3 is outside 1-2"},
      {"a mission reward of the wrong kind", [](Tables& t) { RowWithId(t["MissionData"], 1)["rewardAvatarId"] = 1002; },
       "MissionData id 1 rewardAvatarId: AvatarData row 1002 is not an avatar"},
      {"a pet record pointing at an avatar", [](Tables& t) { RowWithId(t["PetData"], 2)["avatarId"] = 68; },
       "PetData id 2 avatarId: AvatarData row 68 is not a pet"},
      {"a pet record pointing nowhere", [](Tables& t) { RowWithId(t["PetData"], 2)["avatarId"] = 2999; },
       "PetData id 2 avatarId: no AvatarData row 2999"},
      {"the default pet record moved", [](Tables& t) { RowWithId(t["PetData"], 1)["avatarId"] = 2002; },
       "the default pet must point at row 2001"},
      {"a UI word missing in one language",
       [](Tables& t) { EraseRow(t["UILangJapanData"], [](const json& r) { return r["id"] == 3005; }); },
       "UILangJapanData: no word 3005"},
      {"a mission name missing in one language",
       [](Tables& t) { EraseRow(t["LangChineseTraditionaldData"], [](const json& r) { return r["id"] == 10001; }); },
       "LangChineseTraditionaldData: no word 10001 (MissionData id 1 nameId)"},
      {"an event row's name missing",
       [](Tables& t) { EraseRow(t["LangEnglishData"], [](const json& r) { return r["id"] == 1015; }); },
       "LangEnglishData: no word 1015"},
      {"a term missing", [](Tables& t) { EraseRow(t["LocalizationTerms"], [](const json& r) { return r["term"] == "AD/BREAK"; }); },
       "no term AD/BREAK"},
      {"a term without one language",
       [](Tables& t) { t["LocalizationTerms"][0]["chineseTraditional"] = ""; }, "has no chineseTraditional text"},
      {"a table missing", [](Tables& t) { t.erase("PetData"); }, "PetData: missing"},
      {"a table that is an object", [](Tables& t) { t["MissionData"] = json::object(); }, "MissionData: not a JSON array"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Tables t = ValidContent();
    c.change(t);
    const ValidationReport report = Validate(t);
    EXPECT_FALSE(report.ok());
    EXPECT_NE(Joined(report).find(c.expected), std::string::npos) << Joined(report);
  }
}

TEST(TableValidatorTest, TextThatIsNotJsonIsReportedNotFatal) {
  // An empty text, an array cut short, binary bytes, and 300000 open brackets, which would exhaust
  // the stack of a parser that calls itself for each level.
  for (const std::string& text : {std::string(""), std::string("[{\"id\":1,"), std::string("\x89PNG\r\n\x1a\n", 8),
                                  std::string(300000, '[')}) {
    const ValidationReport report = Validate(ValidContent(), {{"SpawnData", text}});
    EXPECT_NE(Joined(report).find("SpawnData: not JSON"), std::string::npos) << Joined(report);
  }
}

TEST(TableValidatorTest, MissingFolderIsAnError) {
  // The missing folder must come back as an error in the report; an exception would fail the test.
  const ValidationReport report = TableValidator::ValidateDirectory("/no/such/folder/anywhere");
  EXPECT_FALSE(report.ok());
}

}  // namespace
}  // namespace wobu
