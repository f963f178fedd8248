// The record through the real storage: the file Main_Data and the backup key, across processes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "data/Const.h"
#include "data/GameDataManager.h"
#include "data/KemriStorageManager.h"
#include "data/KemriTestSupport.h"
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
  EXPECT_EQ(analytics->Events(), (std::vector<DataAnalyticsEvent>{{"DataLoadWarning", "ExistsClashed"},
                                                                   {"DataLoadWarning", "ExistsClashed_Succeeded"}}));
  // The next save replaces the broken file with a good one.
  GameDataManager::SaveGameData();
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
