/*
 * Checks how the game record is loaded from a main and a backup copy, kept in memory and saved to
 * both again. The first call of GameData() loads, later calls return the same object, and
 * SaveGameData() writes it out. A MemoryStore stands in for the real copies and can be told to
 * fail, while an analytics log and a save-failed handler show what the manager reports. The
 * manager is static, so the store, sink and handler are set up afresh for each test and for each
 * case of the tables.
 */
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "data/GameDataManager.h"
#include "data/LocalCacheManager.h"
#include "data/SaveFailureCause.h"
#include "data/StorageException.h"
#include "engine/storage/PrefsDatabase.h"
#include "engine/base/Log.h"
#include "engine/harness/Harness.h"
#include "engine/platform/Application.h"

namespace wobu {
namespace {

using Ids = std::vector<int32_t>;
using Events = std::vector<DataAnalyticsEvent>;

class GameDataManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameDataManager::Reset();
    auto store = std::make_unique<test::MemoryStore>();
    // Taken before the store moves into the manager. Both sides share this state, so a test can
    // plant texts, switch on failures and count saves afterwards.
    copies = store->s;
    GameDataManager::SetStore(std::move(store));
    analytics = std::make_shared<DataAnalyticsLog>();
    GameDataManager::SetAnalyticsSink(analytics);
    GameDataManager::SetSaveFailedHandler({});
  }
  void TearDown() override {
    GameDataManager::Reset();
    GameDataManager::SetStore(nullptr);
    GameDataManager::SetAnalyticsSink(nullptr);
    // Handlers set by the tests capture local variables by reference, so none may stay installed
    // after its test.
    GameDataManager::SetSaveFailedHandler({});
  }

  std::string RecordText(int32_t playCount, const std::string& version = "0.1.0") {
    GameData d;
    d.playCount = playCount;
    d.lastPlayedVersion = version;
    // The last id marks which copy a record came from: RecordText(41) has the id 141, so a test
    // can tell that the whole record was taken and not just the play count.
    d.avatarIdList = {1, 1001, 2001, 100 + playCount};
    return GameDataManager::GameDataToString(d);
  }

  Harness h;
  std::shared_ptr<test::MemoryStore::Shared> copies;
  std::shared_ptr<DataAnalyticsLog> analytics;
};

// Builds the expected load warnings in the order they are reported.
Events Load(std::initializer_list<const char*> states) {
  Events events;
  for (const char* s : states) events.push_back({"DataLoadWarning", s});
  return events;
}

// The copy with the higher play count wins, and main wins a tie. A backup used in place of a
// faulty or missing main gives two events, first the cause and then the cause with _Succeeded. A
// backup that is merely further gives only Old, and if both copies fail in the same way their
// causes are joined in one event. A bad main without a backup starts a new record with no event.
TEST_F(GameDataManagerTest, LoadChoosesACopyAndReportsWhatWentWrong) {
  struct Case {
    const char* name;
    // Main and backup: "none", "bad" (does not decipher), "clash" (existence test fails),
    // "unreadable" (exists, reading fails) or a play count.
    std::string main, backup;
    int32_t expectedPlayCount;  // -1: a new record
    Events expectedEvents;
  };
  const Case cases[] = {
      {"first start", "none", "none", -1, {}},
      {"unreadable main file, good backup", "clash", "41", 41, Load({"ExistsClashed", "ExistsClashed_Succeeded"})},
      {"main does not decipher, good backup", "bad", "41", 41,
       Load({"DeserializeFailed", "DeserializeFailed_Succeeded"})},
      {"main entry unreadable, good backup", "unreadable", "41", 41,
       Load({"DeserializeFailed", "DeserializeFailed_Succeeded"})},
      {"no main, good backup", "none", "41", 41, Load({"NoFile", "NoFile_Succeeded"})},
      {"backup is further", "40", "41", 41, Load({"Old"})},
      {"main is further", "41", "40", 41, {}},
      {"same play count", "41", "41", 41, {}},
      {"good main, no backup", "41", "none", 41, {}},
      {"good main, bad backup", "41", "bad", 41, {}},
      {"good main, unreadable backup store", "41", "clash", 41, {}},
      {"bad main, no backup", "bad", "none", -1, {}},
      {"bad main, bad backup", "bad", "bad", -1, Load({"DeserializeFailed_DeserializeFailed"})},
      {"unreadable main file, unreadable backup store", "clash", "clash", -1, Load({"ExistsClashed_ExistsClashed"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs its own store and event log. This must come before prepare, since it points
    // copies at the new state.
    SetUp();
    auto prepare = [&](const std::string& what, std::optional<std::string>& slot, bool& failExists, bool& failLoad) {
      if (what == "none") return;
      if (what == "bad") slot = "not a record";
      else if (what == "clash") failExists = true;
      else if (what == "unreadable") slot = "x", failLoad = true;
      else slot = RecordText(std::stoi(what));
    };
    prepare(c.main, copies->main, copies->failExistsMain, copies->failLoadMain);
    prepare(c.backup, copies->backup, copies->failExistsBackup, copies->failLoadBackup);

    EXPECT_FALSE(GameDataManager::IsLoaded());
    const GameData& d = GameDataManager::GameData();
    EXPECT_TRUE(GameDataManager::IsLoaded());
    if (c.expectedPlayCount < 0) {
      EXPECT_EQ(d.playCount, 0);
      // These are the starting ids of a new record. An id of 100 or a little more would show that
      // a copy had been used after all.
      EXPECT_EQ(d.avatarIdList, (Ids{1, 1001, 2001}));
      EXPECT_TRUE(d.newAvatarIdList.empty());
    } else {
      EXPECT_EQ(d.playCount, c.expectedPlayCount);
      EXPECT_EQ(d.avatarIdList, (Ids{1, 1001, 2001, 100 + c.expectedPlayCount}));
    }
    // The planted records carry 0.1.0, so this also checks that loading updates the version in
    // memory.
    EXPECT_EQ(d.lastPlayedVersion, Application::version());
    EXPECT_EQ(analytics->Events(), c.expectedEvents);
    // Loading never writes.
    EXPECT_EQ(copies->mainSaves + copies->backupSaves, 0);
  }
}

TEST_F(GameDataManagerTest, LoadHappensOnceAndKeepsTheSharedRecord) {
  copies->main = RecordText(3);
  GameData& first = GameDataManager::GameData();
  first.point = 77;
  // Planted after the first load. Reading it again would throw away the unsaved 77 points along
  // with the loaded play count of 3.
  copies->main = RecordText(9);
  EXPECT_EQ(&GameDataManager::GameData(), &first);
  EXPECT_EQ(GameDataManager::GameData().point, 77);
  EXPECT_EQ(GameDataManager::GameData().playCount, 3);
}

TEST_F(GameDataManagerTest, LoadWarningsAreLoggedWithTheirStates) {
  LogCapture log;
  copies->failExistsMain = true;
  copies->backup = RecordText(5);
  GameDataManager::GameData();
  EXPECT_EQ(log.Count(LogLevel::Warning, "Load Warning :ExistsClashed_Succeeded"), 1);
}

// The version changes in memory at the load, but the stored copies keep 1.2.0 until the next save,
// which then updates both.
TEST_F(GameDataManagerTest, ChangedVersionIsTakenOnLoadAndSavedNext) {
  copies->main = RecordText(4, "1.2.0");
  copies->backup = copies->main;
  EXPECT_EQ(GameDataManager::GameData().lastPlayedVersion, Application::version());
  EXPECT_EQ(copies->mainSaves, 0) << "not saved by the load";
  GameDataManager::SaveGameData();
  EXPECT_EQ(GameDataManager::StringToGameData(*copies->main).lastPlayedVersion, Application::version());
  EXPECT_EQ(GameDataManager::StringToGameData(*copies->backup).lastPlayedVersion, Application::version());
}

TEST_F(GameDataManagerTest, VersionTextsThatAreNotNumbersAreReplaced) {
  // Covers an empty text, a word, an empty part between two dots and a letter as the middle part.
  // Each must be replaced without an error escaping from the load.
  for (const char* version : {"", "abc", "1..2", "1.x.3"}) {
    SCOPED_TRACE(version);
    SetUp();
    copies->main = RecordText(4, version);
    EXPECT_EQ(GameDataManager::GameData().lastPlayedVersion, Application::version());
  }
}

TEST_F(GameDataManagerTest, SaveWritesTheSameTextToBothCopies) {
  GameDataManager::GameData().highScore = 250;
  GameDataManager::GameData().avatarIdList.push_back(9);
  GameDataManager::SaveGameData();
  ASSERT_TRUE(copies->main && copies->backup);
  EXPECT_EQ(*copies->main, *copies->backup);
  const GameData saved = GameDataManager::StringToGameData(*copies->main);
  EXPECT_EQ(saved.highScore, 250);
  // The list used in play is stored as avatarIdArray, so the 9 added to avatarIdList has to turn
  // up in the array of the parsed text.
  EXPECT_EQ(saved.avatarIdArray, (Ids{1, 1001, 2001, 9}));
  EXPECT_TRUE(analytics->Events().empty());
  EXPECT_TRUE(GameDataManager::ExistsGameData());
}

// One failed copy is reported to analytics only, because the other still holds the record. The
// handler, and with it the dialog, is called just when both writes fail.
TEST_F(GameDataManagerTest, SaveFailuresAreReportedAndTheOtherCopyIsStillWritten) {
  struct Case {
    const char* name;
    bool failMain, failBackup;
    const char* state;
    bool dialog;
  };
  const Case cases[] = {
      {"main", true, false, "GameData MainFailed", false},
      {"backup", false, true, "GameData BackupFailed", false},
      {"both", true, true, "GameData MainAndBackupFailed", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    int dialogs = 0;
    std::string mainError, backupError;
    // Set after SetUp, which clears the handler. It refers to variables of this round, and the
    // SetUp of the next round removes it before it could be called again.
    GameDataManager::SetSaveFailedHandler([&](std::exception_ptr m, std::exception_ptr b) {
      ++dialogs;
      mainError = GameDataManager::Describe(m);
      backupError = GameDataManager::Describe(b);
    });
    copies->failSaveMain = c.failMain;
    copies->failSaveBackup = c.failBackup;
    GameDataManager::GameData().point = 31;
    EXPECT_NO_THROW(GameDataManager::SaveGameData());
    // The store started out empty, so a copy has a value exactly if its write succeeded. With main
    // failing, the backup must still be there.
    EXPECT_EQ(copies->main.has_value(), !c.failMain);
    EXPECT_EQ(copies->backup.has_value(), !c.failBackup);
    EXPECT_EQ(analytics->Events(), (Events{{"DataSaveWarning", c.state}}));
    EXPECT_EQ(dialogs, c.dialog ? 1 : 0);
    if (c.dialog) {
      EXPECT_EQ(mainError, "disk full");
      EXPECT_EQ(backupError, "disk full");
    }
    // The game goes on with the record in memory; the next save tries both copies again.
    EXPECT_EQ(GameDataManager::GameData().point, 31);
    copies->failSaveMain = copies->failSaveBackup = false;
    GameDataManager::SaveGameData();
    EXPECT_TRUE(copies->main && copies->backup);
    EXPECT_EQ(GameDataManager::StringToGameData(*copies->backup).point, 31);
  }
}

TEST_F(GameDataManagerTest, SaveErrorsReachTheDialogThroughTheCache) {
  // CacheSaveErrors hands the two errors over through LocalCacheManager, from where they can be
  // loaded by tag after the save has returned.
  GameDataManager::SetSaveFailedHandler(&GameDataManager::CacheSaveErrors);
  copies->failSaveMain = copies->failSaveBackup = true;
  GameDataManager::SaveGameData();
  EXPECT_EQ(GameDataManager::ExceptionMainTag, "ExceptionMain");
  EXPECT_EQ(GameDataManager::ExceptionBackupTag, "ExceptionBackup");
  const auto main = LocalCacheManager::Load<std::exception_ptr>("ExceptionMain");
  const auto backup = LocalCacheManager::Load<std::exception_ptr>("ExceptionBackup");
  EXPECT_EQ(GameDataManager::Describe(main), "disk full");
  EXPECT_EQ(GameDataManager::Describe(backup), "disk full");
  // This fixture does not clear LocalCacheManager, so the entries are removed here to keep them
  // out of later tests.
  LocalCacheManager::Remove("ExceptionMain");
  LocalCacheManager::Remove("ExceptionBackup");
}

TEST_F(GameDataManagerTest, DoubleFailureWithoutAHandlerIsLogged) {
  LogCapture log;
  copies->failSaveMain = copies->failSaveBackup = true;
  GameDataManager::SaveGameData();
  // Both errors must reach the log, one for each copy, as there is no handler to receive them.
  EXPECT_GE(log.Count(LogLevel::Error, "disk full"), 2);
}

TEST_F(GameDataManagerTest, ExistsGameData) {
  struct Case {
    const char* name;
    bool main, failMain, backup, failBackup, expected;
  };
  // A main file whose existence test fails counts as absent, so the backup alone decides the
  // answer. With both tests failing the answer is false and nothing is thrown.
  const Case cases[] = {
      {"nothing", false, false, false, false, false},
      {"main only", true, false, false, false, true},
      {"backup only", false, false, true, false, true},
      {"unreadable main file, backup", false, true, true, false, true},
      {"unreadable main file, no backup", false, true, false, false, false},
      {"unreadable everything", false, true, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // The text is no valid record. It is enough here, because the question is only whether a copy
    // exists and not whether it can be read.
    if (c.main) copies->main = "x";
    if (c.backup) copies->backup = "x";
    copies->failExistsMain = c.failMain;
    copies->failExistsBackup = c.failBackup;
    EXPECT_EQ(GameDataManager::ExistsGameData(), c.expected);
  }
}

// The save-failed dialog names what went wrong instead of always blaming the free space.
TEST(SaveFailureCauseTest, NamesTheCauseFromTheErrorsOfTheCopies) {
  // The copies fail with different exception classes, StorageException and PlayerPrefsException,
  // so the cause has to be found through the error code that both carry.
  auto io = [](int code) {
    return std::make_exception_ptr(
        StorageException(StorageException::Kind::Io, std::error_code(code, std::generic_category()), "x"));
  };
  auto prefs = [](int code) {
    return std::make_exception_ptr(PlayerPrefsException(std::error_code(code, std::generic_category()), "x"));
  };
  const auto unread = std::make_exception_ptr(GameDataUnreadableError("x"));
  const auto other = std::make_exception_ptr(std::runtime_error("x"));
  struct Case {
    std::exception_ptr main, backup;
    SaveFailureCause expected;
  };
  // A known error code in either copy decides first, so unread with ENOSPC is DiskFull. Without
  // one, an unreadable copy goes before Other. A null pointer stands for a copy without an error,
  // and EIO has no cause of its own.
  const Case cases[] = {
      {io(ENOSPC), prefs(ENOSPC), SaveFailureCause::DiskFull},
      {io(EDQUOT), nullptr, SaveFailureCause::DiskFull},
      {io(EROFS), prefs(EROFS), SaveFailureCause::ReadOnly},
      {io(EACCES), prefs(EACCES), SaveFailureCause::NoPermission},
      {io(ENOENT), prefs(ENOENT), SaveFailureCause::FolderMissing},
      {io(EIO), prefs(EIO), SaveFailureCause::Other},
      {other, prefs(EROFS), SaveFailureCause::ReadOnly},
      {unread, unread, SaveFailureCause::UnreadableCopy},
      {unread, prefs(ENOSPC), SaveFailureCause::DiskFull},
      {other, unread, SaveFailureCause::UnreadableCopy},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SaveFailureCauseOf(c.main, c.backup), c.expected) << ToString(c.expected);
  }
}

// The backup is good in both rounds, so only the state of main differs. The load itself sets a
// main copy aside when it cannot be deciphered, and leaves a readable one in place.
TEST_F(GameDataManagerTest, DamagedMainCopiesAreSetAsideForTheNextSave) {
  for (const char* what : {"bad", "good"}) {
    SCOPED_TRACE(what);
    SetUp();
    copies->main = std::string(what) == "bad" ? "not a record" : RecordText(3);
    copies->backup = RecordText(3);
    GameDataManager::GameData();
    EXPECT_EQ(copies->mainSetAside, std::string(what) == "bad" ? 1 : 0);
  }
}

TEST_F(GameDataManagerTest, CreateDataTakesTheApplicationVersion) {
  const GameData d = GameDataManager::CreateData();
  EXPECT_EQ(d.lastPlayedVersion, Application::version());
  EXPECT_EQ(d.playCount, 0);
  // The starting pet is one of the ids a new record already has in its avatar list.
  EXPECT_EQ(d.petId, 2001);
}

}  // namespace
}  // namespace wobu
