/*
 * Checks the path of a table from an enciphered JSON resource to typed records, and the JSON
 * helper, score bands and colour parsing underneath. The fixture points the asset roots at a
 * temporary folder holding an avatar table and an export date; tests add or damage resources there
 * and ask a SpreadsheetDataManager for rows. The order matters: the date is read when a manager
 * starts, so it must be written beforehand, while a table is read on first request and then kept.
 * A table that fails to load leaves nothing behind, so it can be requested again.
 */
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "data/Const.h"
#include "data/GameDataManager.h"
#include "data/JsonHelper.h"
#include "data/SpreadsheetDataManager.h"
#include "data/tables/AvatarData.h"
#include "data/tables/LanguageData.h"
#include "data/tables/MissionData.h"
#include "data/tables/MissionSpawnData.h"
#include "data/tables/PetData.h"
#include "data/tables/SpawnData.h"
#include "data/tables/SpawnSetData.h"
#include "engine/base/Log.h"
#include "engine/crypto/StringCipher.h"
#include "engine/harness/Harness.h"
#include "engine/platform/Paths.h"

namespace wobu {
namespace {

// Three rows that the tests below count on. Row 5 has a fractional ratio and condition 10, which
// reads as OwnedFromStart; row 1001 has colours as six digits, eight digits, a name and a word
// that does not parse. Changing the ids or the number of rows breaks expectations further down.
const char* kAvatars = R"([
  {"ratio":1,"id":1,"nameId":1,"category":1,"assetName":"Girl01","acquisitionCondition":1,"value":0,
   "defaultCameraColor":"","feverCameraColor":"","defaultSpriteColor":"","feverSpriteColor":"","silhouette":false},
  {"ratio":2.5,"id":5,"nameId":5,"category":1,"assetName":"Girl05engel","acquisitionCondition":10,"value":0,
   "defaultCameraColor":"","feverCameraColor":"","defaultSpriteColor":"","feverSpriteColor":"","silhouette":true},
  {"ratio":0,"id":1001,"nameId":1001,"category":2,"assetName":"Town","acquisitionCondition":1,"value":0,
   "defaultCameraColor":"#102030","feverCameraColor":"#ff000080","defaultSpriteColor":"white",
   "feverSpriteColor":"bogus","silhouette":false}
])";

// Tables in a folder of their own, found through the asset roots.
class TablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The asset roots are static, so they outlive the test. They are put back in TearDown, or
    // later tests would look for assets in this folder.
    savedRoots = Paths::AssetRoots();
    Paths::SetAssetRoots({dir.str()});
    WriteTable("AvatarData", kAvatars);
    WriteTable("DownloadDate", "2026/06/01");
  }
  void TearDown() override { Paths::SetAssetRoots(savedRoots); }

  // Enciphers as the loader expects. WriteRaw stores the text untouched, for damaged input or for
  // text that is enciphered already.
  void WriteTable(const std::string& name, const std::string& json) { WriteRaw(name, StringCipher::Encrypt(json)); }
  void WriteRaw(const std::string& name, const std::string& text) { dir.Write("Data/" + name, text); }

  // Runs one frame before handing out the manager, so that its first-frame work is done. Resources
  // the manager reads at its start have to be written before this call.
  SpreadsheetDataManager* MakeManager() {
    auto* m = GameObject::Create("Tables")->AddComponent<SpreadsheetDataManager>();
    h.Frame();
    return m;
  }

  // Members are destroyed in reverse order, so the harness goes before the folder does.
  test::TempDir dir;
  std::vector<std::string> savedRoots;
  Harness h;
};

// Each call returns a new vector of pointers to the same records. Erasing from a list affects that
// caller alone, but changing a record is seen by everyone who holds it.
TEST_F(TablesTest, ListsAreTheCallersAndRecordsAreShared) {
  auto* tables = MakeManager();
  EXPECT_FALSE(tables->ExistsDataList("AvatarData"));
  auto first = tables->GetBaseDataList<AvatarData>(Const::AvatarDataSheet);
  // No resource was written under another name, so this constant has to lead to the same table;
  // the pointer comparison below confirms it.
  auto second = tables->GetBaseDataList<AvatarData>(Const::AvatarDataTimesSheet);
  EXPECT_TRUE(tables->ExistsDataList("AvatarData"));
  ASSERT_EQ(first.size(), 3u);
  EXPECT_NE(&first, &second);
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].get(), second[i].get());

  first.erase(first.begin());
  EXPECT_EQ(second.size(), 3u);
  EXPECT_EQ(tables->GetBaseDataList<AvatarData>("AvatarData").size(), 3u);

  second[1]->value = 99;  // a state kept in memory
  // The changed value is still there on a later request, which shows that the kept records are
  // returned and the resource is not read again.
  EXPECT_EQ(tables->GetBaseDataList<AvatarData>("AvatarData")[1]->value, 99);
}

TEST_F(TablesTest, RowsReadEveryField) {
  auto rows = MakeManager()->GetBaseDataList<AvatarData>("AvatarData");
  const AvatarData& angel = *rows[1];
  EXPECT_FLOAT_EQ(angel.ratio, 2.5f);
  EXPECT_EQ(angel.id, 5);
  EXPECT_EQ(angel.Category(), AvatarCategory::Avatar);
  EXPECT_EQ(angel.AcquisitionCondition(), AcquisitionCondition::OwnedFromStart);
  EXPECT_EQ(angel.assetName, "Girl05engel");
  EXPECT_TRUE(angel.IsAngel());
  EXPECT_TRUE(angel.silhouette);
  const AvatarData& town = *rows[2];
  // Each pair of hex digits is one byte. In the eight-digit form the last pair is alpha, so
  // #ff000080 gives 255, 0, 0 and alpha 128.
  EXPECT_EQ(town.DefaultCameraColor(), Color::FromBytes(0x10, 0x20, 0x30));
  EXPECT_EQ(town.FeverCameraColor(), Color::FromBytes(255, 0, 0, 0x80));
  EXPECT_EQ(town.DefaultSpriteColor(), Color::white());
  EXPECT_EQ(town.FeverSpriteColor(), Color::white()) << "unparsable colours are white";
}

TEST_F(TablesTest, SecondManagerRemovesItselfWithoutReadingTheDate) {
  auto* first = MakeManager();
  EXPECT_EQ(first->DownloadDateString(), "2026/06/01");
  // The date is rewritten after the first manager has read it, so a second manager that read it
  // too would not be left with an empty string.
  WriteTable("DownloadDate", "changed");
  // Held as a Ref because the component is gone after the next frame: a Ref then tests false,
  // while a raw pointer would dangle.
  Ref<SpreadsheetDataManager> second = GameObject::Create("Tables2")->AddComponent<SpreadsheetDataManager>();
  EXPECT_TRUE(second->DownloadDateString().empty());
  h.Frame();
  EXPECT_FALSE(second);
  EXPECT_EQ(SpreadsheetDataManager::Instance(), first);
}

TEST_F(TablesTest, DateWrittenAsAJsonStringIsTheDateItself) {
  // Replaces the bare date from SetUp with a quoted one and a line end. Both forms must give the
  // plain date.
  WriteTable("DownloadDate", "\"2026-12-23\"\n");
  EXPECT_EQ(MakeManager()->DownloadDateString(), "2026-12-23");
}

TEST_F(TablesTest, MissingDateIsLoggedNotFatal) {
  std::filesystem::remove(dir.path() / "Data/DownloadDate");
  // Has to exist before the manager does, since the error is logged while the manager starts.
  LogCapture log;
  auto* tables = MakeManager();
  EXPECT_TRUE(tables->DownloadDateString().empty());
  EXPECT_EQ(log.Count(LogLevel::Error, "export date"), 1);
}

TEST_F(TablesTest, AFailedTableIsNotCachedAndIsTriedAgain) {
  auto* tables = MakeManager();
  // SetUp writes no PetData, so the first request fails. The same manager finds the table once it
  // is written, because the failure was not remembered.
  EXPECT_THROW(tables->GetBaseDataList<PetData>(Const::PetDataSheet), TableResourceError);
  EXPECT_FALSE(tables->ExistsDataList("PetData"));
  WriteTable("PetData", R"([{"id":1,"avatarId":2001}])");
  EXPECT_EQ(tables->GetBaseDataList<PetData>(Const::PetDataSheet).at(0)->avatarId, 2001);
}

TEST_F(TablesTest, BadTableResourcesAreErrorsNeverCrashes) {
  const std::string good = StringCipher::Encrypt(kAvatars);
  std::string flipped = good;
  // Swaps between 'x' and 'y' so that the character is sure to change while remaining in the
  // Base64 alphabet.
  flipped[40] = flipped[40] == 'x' ? 'y' : 'x';
  std::string binary;
  // 131 is odd, so the low byte takes all 256 values before repeating, eight times over in 2048
  // bytes.
  for (int i = 0; i < 2048; ++i) binary.push_back(static_cast<char>((i * 131) & 0xff));
  // Arrays nested 300000 deep would exhaust the stack of a parser that recursed without a limit.
  std::string deep(300000, '[');
  deep += std::string(300000, ']');
  struct Case {
    const char* name;
    std::string text;
  };
  // The rows marked "enciphered" decipher properly, so it is the JSON or its member types that
  // must be refused. 4294967296 is 2^32, which would become 0 if it were simply cut to 32 bits.
  const Case cases[] = {
      {"empty", ""},
      {"truncated", good.substr(0, good.size() - 7)},
      {"bit flipped", flipped},
      {"binary", binary},
      {"plain JSON, not enciphered", kAvatars},
      {"very large text", std::string(16 * 1024 * 1024, 'A')},
      {"enciphered, not JSON", StringCipher::Encrypt("id,name\n1,a")},
      {"enciphered, an object", StringCipher::Encrypt(R"({"id":1})")},
      {"enciphered, a row that is not an object", StringCipher::Encrypt("[1,2]")},
      {"enciphered, a string for a number", StringCipher::Encrypt(R"([{"id":"1"}])")},
      {"enciphered, a fraction for an int", StringCipher::Encrypt(R"([{"id":1.5}])")},
      {"enciphered, an int beyond 32 bits", StringCipher::Encrypt(R"([{"id":4294967296}])")},
      {"enciphered, a number for a string", StringCipher::Encrypt(R"([{"assetName":3}])")},
      {"enciphered, a number for a bool", StringCipher::Encrypt(R"([{"silhouette":1}])")},
      {"enciphered, truncated JSON", StringCipher::Encrypt(R"([{"id":1},{"id":)")},
      {"enciphered, deeply nested", StringCipher::Encrypt(deep)},
      {"enciphered, very large", StringCipher::Encrypt("[" + std::string(8 * 1024 * 1024, ' ') + "{]")},
  };
  auto* tables = MakeManager();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteRaw("AvatarData", c.text);
    // Either error type counts as a refusal. An exception of another type leaves the loop and
    // fails the test.
    try {
      tables->GetBaseDataList<AvatarData>("AvatarData");
      ADD_FAILURE() << "accepted";
    } catch (const TableResourceError&) {
    } catch (const TableFormatError&) {
    }
    // Nothing kept also means that the next case, run on the same manager, reads its own text and
    // not an earlier result.
    EXPECT_FALSE(tables->ExistsDataList("AvatarData"));
  }
}

TEST_F(TablesTest, ResetBaseDataListTakesAnotherTable) {
  WriteTable("UILangEnglishData", R"([{"id":1,"word":"sec"}])");
  WriteTable("UILangJapanData", R"([{"id":1,"word":"秒"},{"id":2,"word":"分"}])");
  auto* tables = MakeManager();
  EXPECT_EQ(tables->GetBaseDataList<LanguageData>("UILangEnglishData").at(0)->word, "sec");
  // The first name is the one the rows are kept under, the second is the table to read. Later
  // requests for the English name therefore return the Japanese rows.
  auto replaced = tables->ResetBaseDataList<LanguageData>("UILangEnglishData", "UILangJapanData");
  EXPECT_EQ(replaced.size(), 2u);
  EXPECT_EQ(tables->GetBaseDataList<LanguageData>("UILangEnglishData").at(0)->word, "秒");
}

TEST_F(TablesTest, LoadDecryptDataEnciphersThePlainTable) {
  dir.Write("DecryptData/MissionData.json", R"([{"id":3,"maxStage":9}])");
  // Reads the plain JSON from DecryptData and returns it enciphered, without storing it. The test
  // writes it with WriteRaw, since WriteTable would encipher it a second time.
  const std::string shipped = SpreadsheetDataManager::LoadDecryptData("MissionData");
  EXPECT_EQ(StringCipher::Decrypt(shipped), R"([{"id":3,"maxStage":9}])");
  WriteRaw("MissionData", shipped);
  auto missions = MakeManager()->GetBaseDataList<MissionData>("MissionData");
  // Integer division: a maxStage of 9 gives 4.
  EXPECT_EQ(missions.at(0)->HalfStage(), 4);
  EXPECT_THROW(SpreadsheetDataManager::LoadDecryptData("NoSuchTable"), TableResourceError);
}

TEST_F(TablesTest, LoadedRecordGetsTheRowsOwnedFromStart) {
  // The manager must be there before the record is loaded, because the rows owned from the start
  // come from its avatar table.
  MakeManager();
  GameDataManager::Reset();
  auto store = std::make_unique<test::MemoryStore>();
  GameDataManager::SetStore(std::move(store));
  // The store is new, so the record begins with its default ids 1, 1001 and 2001; 2001 is not even
  // in the table. Row 5 is appended for its condition 10 and is not listed as new.
  EXPECT_EQ(GameDataManager::GameData().avatarIdList, (std::vector<int32_t>{1, 1001, 2001, 5}));
  EXPECT_TRUE(GameDataManager::GameData().newAvatarIdList.empty());
  // The record and the store are static, so both are cleared for the tests that follow.
  GameDataManager::Reset();
  GameDataManager::SetStore(nullptr);
}

// The tables the build enciphered from assets/DecryptData load as the game loads them.
TEST(ShippedTablesTest, EveryShippedTableLoads) {
  // Looks in the ordinary asset roots and not in the fixture's folder. A build without enciphered
  // tables skips the test instead of failing it.
  if (Paths::FindAsset("Data/" + Const::AvatarDataSheet).empty()) GTEST_SKIP() << "no shipped tables in this build";
  Harness h;
  auto* tables = GameObject::Create("Tables")->AddComponent<SpreadsheetDataManager>();
  h.Frame();
  EXPECT_FALSE(tables->DownloadDateString().empty());
  EXPECT_EQ(tables->DownloadDateString().find('"'), std::string::npos) << "the date itself, not its JSON";
  EXPECT_FALSE(tables->GetBaseDataList<AvatarData>(Const::AvatarDataSheet).empty());
  EXPECT_FALSE(tables->GetBaseDataList<SpawnSetData>(Const::SpawnSetDataSheet).empty());
  EXPECT_FALSE(tables->GetBaseDataList<SpawnData>(Const::SpawnDataSheet).empty());
  EXPECT_FALSE(tables->GetBaseDataList<MissionData>(Const::MissionDataSheet).empty());
  EXPECT_FALSE(tables->GetBaseDataList<MissionSpawnData>(Const::MissionSpawnDataSheet).empty());
  EXPECT_FALSE(tables->GetBaseDataList<PetData>(Const::PetDataSheet).empty());
  for (const auto& sheet : {Const::LangJapanDataSheet, Const::LangEnglishDataSheet,
                            Const::LangChineseTraditionaldDataSheet, Const::LangChineseSimplifiedDataSheet,
                            Const::UILangJapanDataSheet, Const::UILangEnglishDataSheet,
                            Const::UILangChineseTraditionaldDataSheet, Const::UILangChineseSimplifiedDataSheet}) {
    EXPECT_FALSE(tables->GetBaseDataList<LanguageData>(sheet).empty()) << sheet;
  }
}

// The top level must be an array: an object and a cut-off array both throw, though the test does
// not fix the exception type.
TEST(JsonHelperTest, JsonToArrayReadsABareArray) {
  EXPECT_EQ(JsonHelper::JsonToArray<int>("[1, 2, 3]"), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(JsonHelper::JsonToArray<int>("[]").empty());
  EXPECT_ANY_THROW(JsonHelper::JsonToArray<int>("{\"a\":1}"));
  EXPECT_ANY_THROW(JsonHelper::JsonToArray<int>("[1,"));
  const auto spawns = JsonHelper::JsonToArray<SpawnData>(R"([{"id":4,"group":2,"wobuType":9,"speedMax":3.5}])");
  EXPECT_EQ(spawns.at(0).group, 2);
  EXPECT_EQ(spawns.at(0).WobuType(), WobuType::AppearGhost);
  EXPECT_FLOAT_EQ(spawns.at(0).speedMax, 3.5f);
}

TEST(JsonHelperTest, GetJsonArrayFindsTheTypeByName) {
  const auto list = JsonHelper::GetJsonArray(R"([{"id":2,"missionId":3,"stage":4,"spawnPositionType":2}])",
                                             "MissionSpawnData");
  const auto rows = list.As<MissionSpawnData>();
  EXPECT_EQ(rows.at(0)->stage, 4);
  EXPECT_EQ(rows.at(0)->SpawnPositionType(), SpawnPositionType::Left);
  EXPECT_EQ(rows.at(0)->WobuType(), WobuType::Default) << "absent members keep their defaults";
  // The list remembers which type it was made for, and asking for another throws instead of
  // treating the rows as that type.
  EXPECT_THROW(list.As<SpawnData>(), std::logic_error);
  EXPECT_THROW(JsonHelper::GetJsonArray("[]", "NoSuchType"), TableFormatError);
  // Member names are exact: another spelling is not the field.
  const auto other = JsonHelper::GetJsonArray(R"([{"Id":7,"missionID":3}])", "MissionSpawnData");
  // "Id" and "missionID" differ from the fields in case alone. They are ignored like unknown
  // members, so both fields keep 0.
  EXPECT_EQ(other.As<MissionSpawnData>().at(0)->id, 0);
  EXPECT_EQ(other.As<MissionSpawnData>().at(0)->missionId, 0);
}

TEST(JsonHelperTest, EveryTableTypeIsRegisteredWithItsMembers) {
  using Names = std::vector<std::string>;
  // The vectors are compared in order, so a new field must be added here at the position in which
  // it is registered. A registered type that is missing from this map goes unnoticed.
  const std::map<std::string, Names> expected = {
      {"AvatarData",
       {"ratio", "id", "nameId", "category", "assetName", "acquisitionCondition", "value", "defaultCameraColor",
        "feverCameraColor", "defaultSpriteColor", "feverSpriteColor", "silhouette"}},
      {"SpawnSetData", {"ratio", "id", "selectableScoreMin", "selectableScoreMax", "group"}},
      {"SpawnData",
       {"id", "intervalMin", "intervalMax", "speedMin", "speedMax", "spawnPositionType", "wobuType", "fValue1",
        "fValue2", "group"}},
      {"MissionData",
       {"id", "nameId", "maxStage", "backgroundId", "jumpPower", "gravity", "rewardAvatarId", "rewardBackgroundId",
        "firstInterval"}},
      {"MissionSpawnData",
       {"id", "intervalMin", "intervalMax", "speedMin", "speedMax", "spawnPositionType", "wobuType", "fValue1",
        "fValue2", "missionId", "stage"}},
      {"PetData",
       {"ratio", "id", "avatarId", "nameId", "assetName", "petSkillType", "skillValue", "skillRatio", "getWay",
        "getValue"}},
      {"LanguageData", {"id", "word"}},
  };
  for (const auto& [name, fields] : expected) {
    SCOPED_TRACE(name);
    const JsonHelper::RecordType* type = JsonHelper::FindRecordType(name);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->fields, fields);
  }
}

TEST(RecordTypesTest, SpawnSetScoreBands) {
  struct Case {
    int32_t min, max, score;
    bool selectable;
  };
  // The minimum is included and the maximum is not: with 10 to 50, scores 10 and 49 pass while 9
  // and 50 do not. A maximum of 0 means no upper limit, but the minimum still holds, so 10 to 0
  // refuses 9.
  const Case cases[] = {
      {0, 0, 0, true},       {0, 0, 100000, true},  {10, 0, 9, false},  {10, 50, 10, true},
      {10, 50, 49, true},    {10, 50, 50, false},   {10, 50, 9, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.min << ".." << c.max << " @" << c.score);
    SpawnSetData set;
    set.selectableScoreMin = c.min;
    set.selectableScoreMax = c.max;
    EXPECT_EQ(set.IsSelectable(c.score), c.selectable);
  }
}

// Accepts #RRGGBB, #RRGGBBAA and colour names in any case. Three or seven digits, a non-hex digit,
// a missing # and an unknown name give no value, which ParseHtmlColorOrWhite turns into white.
TEST(RecordTypesTest, HtmlColours) {
  EXPECT_EQ(AvatarData::ParseHtmlColor("#FF8800"), Color::FromBytes(255, 136, 0));
  EXPECT_EQ(AvatarData::ParseHtmlColor("#ff880040"), Color::FromBytes(255, 136, 0, 64));
  EXPECT_EQ(AvatarData::ParseHtmlColor("Navy"), Color::FromBytes(0, 0, 128));
  for (const char* bad : {"", "#", "#fff", "#ff88000", "#gg8800", "ff8800", "rainbow"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(AvatarData::ParseHtmlColor(bad).has_value());
    EXPECT_EQ(AvatarData::ParseHtmlColorOrWhite(bad), Color::white());
  }
}

}  // namespace
}  // namespace wobu
