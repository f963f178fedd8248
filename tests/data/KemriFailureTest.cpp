// Every step of a file write can fail: the failure reaches the caller, the previous file stays
// readable, and no temporary file is left behind.
#include <gtest/gtest.h>

#include <cerrno>

#include "data/KemriStorageManager.h"
#include "data/KemriTestSupport.h"
#include "engine/base/Log.h"

namespace wobu {
namespace {

using test::FsOp;
using test::KemriTest;
using K = KemriStorageManager;
constexpr auto Main = KemriStorageFilename::Main_Data;
constexpr auto Settings = KemriStorageFilename::Settings_Data;

// What the file on disk holds, read as a fresh process would.
std::string OnDisk(KemriStorageFilename file) {
  // Both calls are needed: Reset drops the cached values and the null file system takes out
  // injected faults. Faults armed by the caller therefore no longer act after this returns.
  K::Reset();
  K::SetFileSystem(nullptr);
  std::string value = K::Load<std::string>(file, "GameData");
  return value;
}

// Covers 6 steps, 2 errors and 2 durations, 24 cases in all. Each case saves "old" without faults,
// then tries "new" and "newer" with the fault armed, and finally compares the disk with what the
// failed step should have left.
TEST_F(KemriTest, EachWriteStepFailingLeavesThePreviousFileAndReportsTheError) {
  struct Step {
    FsOp op;
    bool renamed;  // the new file is in place when this step fails
  };
  const Step steps[] = {{FsOp::Open, false}, {FsOp::Write, false},  {FsOp::Sync, false},
                        {FsOp::Close, false}, {FsOp::Rename, false}, {FsOp::SyncDir, true}};
  for (const Step& step : steps) {
    for (int error : {ENOSPC, EIO}) {
      for (bool forever : {false, true}) {
        SCOPED_TRACE(std::string(test::FsOpName(step.op)) + (error == ENOSPC ? " ENOSPC" : " EIO") +
                     (forever ? " forever" : " once"));
        // A folder for each case keeps the files of one case out of the next.
        test::ScopedDataDir caseDir;
        K::Reset();
        K::SetFileSystem(nullptr);
        K::Save(Main, "GameData", "old");

        auto fs = InjectFaults();
        if (forever) {
          fs->FailForever(step.op, error);
        } else {
          fs->Fail(step.op, error);
        }
        try {
          K::Save(Main, "GameData", "new");
          ADD_FAILURE() << "a failed save was reported as success";
        } catch (const StorageException& e) {
          EXPECT_EQ(e.code().value(), error);
          EXPECT_EQ(e.kind(), StorageException::Kind::Io);
          EXPECT_EQ(K::IsDiskFullCode(e.code()), error == ENOSPC);
        }
        // Memory and disk differ here on purpose: the failed save keeps its value in the cache, so
        // the game goes on with the newest state.
        EXPECT_EQ(K::Load<std::string>(Main, "GameData"), "new") << "the cache holds the new value";
        EXPECT_EQ(caseDir.TemporariesOf(FileOf(Main)), 0);

        // A one-time fault was used up by the first save, so the second goes through; a lasting
        // one stops both.
        const bool secondFails = forever;
        try {
          K::Save(Main, "GameData", "newer");
          EXPECT_FALSE(secondFails);
        } catch (const StorageException&) {
          EXPECT_TRUE(secondFails);
        }
        // The folder sync comes after the rename, so even when it keeps failing the disk holds
        // "newer". A lasting fault in an earlier step leaves "old", and a one-time fault gives
        // "newer" through the second save.
        const bool newest = !secondFails || step.renamed;
        EXPECT_EQ(OnDisk(Main), newest ? "newer" : "old");
      }
    }
  }
}

TEST_F(KemriTest, RemoveAndRawSavesReportWriteFailuresToo) {
  K::Save(Main, "GameData", "old");
  K::Save(Main, "Other", 1);
  auto fs = InjectFaults();
  fs->Fail(FsOp::Rename, ENOSPC);
  EXPECT_THROW(K::Remove(Main, "Other"), StorageException);
  // The rename fault was used up by Remove, so this save meets only the write fault.
  fs->Fail(FsOp::Write, EIO);
  EXPECT_THROW(K::SaveRawString(Main, "text"), StorageException);
  K::Reset();
  K::SetFileSystem(nullptr);
  EXPECT_TRUE(K::Exists(Main, "Other")) << "the file on disk is the old one";
  EXPECT_EQ(K::Load<std::string>(Main, "GameData"), "old");
}

TEST_F(KemriTest, SaveAndBackupGoesOnToTheBackupWhenTheFileFails) {
  K::SaveAndBackup(Main, "GameData", "v1");
  auto fs = InjectFaults();
  fs->FailForever(FsOp::Write, ENOSPC);
  LogCapture log;
  EXPECT_NO_THROW(K::SaveAndBackup(Main, "GameData", "v2"));
  EXPECT_EQ(log.Count(LogLevel::Warning, "only the backup is written"), 1);
  EXPECT_EQ(K::LoadBackup(Main, "GameData"), "v2");
  // Comes last because OnDisk takes the faults out.
  EXPECT_EQ(OnDisk(Main), "v1");
}

TEST_F(KemriTest, ReadFailuresFollowTheFileRules) {
  K::Save(Main, "GameData", "x");
  K::Save(Settings, "Vibration", false);
  // Without this the values just saved would come from the cache and the read fault would not be
  // met.
  K::Reset();
  auto fs = InjectFaults();
  fs->FailForever(FsOp::Read, EIO);
  // The file holds false, so true can only be the default.
  EXPECT_TRUE(K::LoadOrDefault<bool>(Settings, "Vibration", true)) << "settings: defaults, silently";
  try {
    K::Exists(Main, "GameData");
    FAIL();
  } catch (const StorageException& e) {
    EXPECT_EQ(e.kind(), StorageException::Kind::Io);
    EXPECT_EQ(e.code().value(), EIO);
  }
  // The read fault is still armed, yet no exception comes: after one report the file counts as
  // empty.
  EXPECT_FALSE(K::Exists(Main, "GameData"));
}

}  // namespace
}  // namespace wobu
