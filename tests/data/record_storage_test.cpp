// The record through the real storage: the file Main_Data and the backup key, across processes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "data/Const.h"
#include "data/GameDataManager.h"
#include "data/KemriStorageManager.h"
#include "data/KemriTestSupport.h"
#include "data/SaveFailureCause.h"
#include "engine/storage/PrefsDatabase.h"
#include "engine/harness/Harness.h"
#include "engine/storage/PlayerPrefs.h"

namespace wobu {
namespace {

using K = KemriStorageManager;
constexpr auto Main = KemriStorageFilename::Main_Data;

class RecordStorageTest : public test::KemriTest {
 protected:
  void SetUp() override {
    KemriTest::SetUp();
    Fresh();
  }
  void TearDown() override {
    GameDataManager::Reset();
    GameDataManager::SetStore(nullptr);
    GameDataManager::SetAnalyticsSink(nullptr);
    KemriTest::TearDown();
  }
  // As a new process would start: nothing cached, the game's own store.
  void Fresh() {
    GameDataManager::Reset();
    GameDataManager::SetStore(nullptr);
    K::Reset();
    PlayerPrefs::Close();
    analytics = std::make_shared<DataAnalyticsLog>();
    GameDataManager::SetAnalyticsSink(analytics);
  }

  Harness h;
  std::shared_ptr<DataAnalyticsLog> analytics;
};

TEST_F(RecordStorageTest, SavedRecordIsInTheFileAndTheBackupKey) {
  GameDataManager::GameData().highScore = 120;
  GameDataManager::SaveGameData();
  EXPECT_TRUE(K::Exists(Main));
  EXPECT_EQ(K::Load<std::string>(Main, "GameData"), PlayerPrefs::GetString("Main_Data?tag=GameData"));
  EXPECT_TRUE(analytics->Events().empty());

  Fresh();
  EXPECT_TRUE(GameDataManager::ExistsGameData());
  EXPECT_EQ(GameDataManager::GameData().highScore, 120);
  EXPECT_TRUE(analytics->Events().empty());
}

TEST_F(RecordStorageTest, InvalidMainFileFallsBackToTheBackup) {
  GameDataManager::GameData().playCount = 12;
  GameDataManager::SaveGameData();
  dir.Write("Main_Data.kemri", "{ this is not json");
  Fresh();
  EXPECT_EQ(GameDataManager::GameData().playCount, 12);
  // The file was read: what it holds is damage, not a clash.
  EXPECT_EQ(analytics->Events(), (std::vector<DataAnalyticsEvent>{{"DataLoadWarning", "DeserializeFailed"},
                                                                   {"DataLoadWarning", "DeserializeFailed_Succeeded"}}));
  // The next save replaces the broken file with a good one and keeps the broken one aside.
  GameDataManager::SaveGameData();
  EXPECT_EQ(dir.Read("Main_Data.kemri.broken"), "{ this is not json");
  Fresh();
  EXPECT_EQ(GameDataManager::GameData().playCount, 12);
  EXPECT_TRUE(analytics->Events().empty());
}

TEST_F(RecordStorageTest, MainEntryThatDoesNotDecipherFallsBackToTheBackup) {
  GameDataManager::GameData().playCount = 5;
  GameDataManager::SaveGameData();
  K::Save<std::string>(Main, "GameData", "garbage");
  Fresh();
  EXPECT_EQ(GameDataManager::GameData().playCount, 5);
  EXPECT_EQ(analytics->Events().front().state, "DeserializeFailed");
}

// Damage inside the enciphered text (the JSON around it intact) is kept aside like damage to
// the JSON, before the next save writes the good record over it.
TEST_F(RecordStorageTest, AMainCopyDamagedInsideItsCipherTextIsKeptAside) {
  GameDataManager::GameData().playCount = 5;
  GameDataManager::SaveGameData();
  std::string text = K::Load<std::string>(Main, "GameData");
  text[text.size() / 2] = text[text.size() / 2] == 'A' ? 'B' : 'A';
  K::Save<std::string>(Main, "GameData", text);
  const std::string damaged = dir.Read("Main_Data.kemri");
  Fresh();
  EXPECT_EQ(GameDataManager::GameData().playCount, 5) << "from the backup";
  GameDataManager::SaveGameData();
  EXPECT_EQ(dir.Read("Main_Data.kemri.broken"), damaged);
  Fresh();
  EXPECT_EQ(GameDataManager::GameData().playCount, 5);
  EXPECT_TRUE(analytics->Events().empty()) << "the main copy is good again";
}

// Runs `body` in a child process as a user without rights to the files the test made (the
// tests may run as root, which reads anything); returns the child's exit code.
template <typename Body>
int AsAnotherUser(Body body) {
  PlayerPrefs::Close();
  const pid_t child = fork();
  if (child == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
    int code = 1;
    try {
      code = body();
    } catch (...) {
      code = 91;
    }
    _exit(code);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

// Copies the player's user may not read are not damage: the session plays on a new record in
// memory, writes nothing over them, says so once, and the real record is there again once the
// files read. (It once wrote a new record over the main copy, and that record then won over
// the real one by its play count.)
TEST_F(RecordStorageTest, CopiesThatCannotBeReadForPermissionAreNeverWrittenOver) {
  GameDataManager::GameData().playCount = 40;
  GameDataManager::SaveGameData();
  PlayerPrefs::Close();
  const std::string mainFile = dir.File("Main_Data.kemri");
  const std::string store = dir.File(PrefsDatabase::FileName);
  const std::string mainBefore = dir.Read("Main_Data.kemri");
  const std::string storeBefore = dir.Read(PrefsDatabase::FileName);
  ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
  ASSERT_EQ(::chmod(mainFile.c_str(), 0), 0);
  ASSERT_EQ(::chmod(store.c_str(), 0), 0);

  const int code = AsAnotherUser([&] {
    Fresh();
    int dialogs = 0;
    SaveFailureCause cause = SaveFailureCause::Other;
    GameDataManager::SetSaveFailedHandler([&](std::exception_ptr m, std::exception_ptr b) {
      ++dialogs;
      cause = SaveFailureCauseOf(m, b);
    });
    GameData& d = GameDataManager::GameData();
    if (d.playCount != 0 || !GameDataManager::IsInMemoryOnly()) return 2;
    for (int run = 1; run <= 50; ++run) {
      d.playCount = run;
      GameDataManager::SaveGameData();
    }
    GameDataManager::SetSaveFailedHandler({});
    if (dialogs != 1) return 3;
    if (cause != SaveFailureCause::UnreadableCopy) return 4;
    return 0;
  });
  ASSERT_EQ(code, 0);

  ASSERT_EQ(::chmod(mainFile.c_str(), 0644), 0);
  ASSERT_EQ(::chmod(store.c_str(), 0644), 0);
  EXPECT_EQ(dir.Read("Main_Data.kemri"), mainBefore);
  EXPECT_EQ(dir.Read(PrefsDatabase::FileName), storeBefore);
  EXPECT_FALSE(dir.Exists("Main_Data.kemri.broken"));
  Fresh();
  EXPECT_EQ(GameDataManager::GameData().playCount, 40) << "the real record, not the session's";
  EXPECT_FALSE(GameDataManager::IsInMemoryOnly());
}

// One copy that cannot be read is left alone; the other goes on being saved.
TEST_F(RecordStorageTest, AnUnreadableMainCopyIsLeftAloneWhileTheBackupIsSaved) {
  GameDataManager::GameData().playCount = 7;
  GameDataManager::SaveGameData();
  const std::string mainFile = dir.File("Main_Data.kemri");
  const std::string mainBefore = dir.Read("Main_Data.kemri");
  ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
  ASSERT_EQ(::chmod(dir.File(PrefsDatabase::FileName).c_str(), 0666), 0);
  ASSERT_EQ(::chmod(mainFile.c_str(), 0), 0);
  const int code = AsAnotherUser([&] {
    Fresh();
    GameData& d = GameDataManager::GameData();
    if (d.playCount != 7 || GameDataManager::IsInMemoryOnly()) return 2;
    d.playCount = 8;
    GameDataManager::SaveGameData();
    PlayerPrefs::Close();
    return analytics->Events().back() == DataAnalyticsEvent{"DataSaveWarning", "GameData MainFailed"} ? 0 : 3;
  });
  ASSERT_EQ(code, 0);
  ASSERT_EQ(::chmod(mainFile.c_str(), 0644), 0);
  EXPECT_EQ(dir.Read("Main_Data.kemri"), mainBefore);
  Fresh();
  EXPECT_EQ(GameDataManager::GameData().playCount, 8) << "the backup is further and wins";
}

TEST_F(RecordStorageTest, FullDiskForTheFileStillWritesTheBackup) {
  GameDataManager::GameData().point = 3;
  auto fs = InjectFaults();
  fs->FailForever(test::FsOp::Write, ENOSPC);
  GameDataManager::SaveGameData();
  EXPECT_EQ(analytics->Events(), (std::vector<DataAnalyticsEvent>{{"DataSaveWarning", "GameData MainFailed"}}));
  fs->Clear();
  Fresh();
  EXPECT_EQ(GameDataManager::GameData().point, 3) << "read from the backup";
}

TEST_F(RecordStorageTest, ARecordWrittenByOneProcessIsReadByAnother) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    int code = 1;
    try {
      Harness childHarness;
      Fresh();
      GameData& d = GameDataManager::GameData();
      d.playCount = 33;
      d.avatarIdList.push_back(17);
      d.AddMissionFailedCount(2, 4);
      GameDataManager::SaveGameData();
      PlayerPrefs::Close();
      code = analytics->Events().empty() ? 0 : 2;
    } catch (...) {
    }
    _exit(code);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  Fresh();
  const GameData& d = GameDataManager::GameData();
  EXPECT_EQ(d.playCount, 33);
  EXPECT_EQ(d.avatarIdList, (std::vector<int32_t>{1, 1001, 2001, 17}));
  EXPECT_EQ(d.GetMissionFailedCount(2, 4), 1);
  EXPECT_TRUE(analytics->Events().empty());
}

}  // namespace
}  // namespace wobu
