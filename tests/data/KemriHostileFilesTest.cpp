// Planted links and FIFOs in the data folder: a save never writes through a link, and a read
// never waits on a FIFO.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "DataTestSupport.h"
#include "data/KemriStorageManager.h"
#include "data/KemriTestSupport.h"
#include "engine/base/Log.h"
#include "engine/files/SafeFile.h"

namespace wobu {
namespace {

using K = KemriStorageManager;
using test::KemriTest;
constexpr auto Main = KemriStorageFilename::Main_Data;
constexpr auto Settings = KemriStorageFilename::Settings_Data;

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A link planted where the atomic save's temporary file used to be made (with create and
// truncate, following the link) had its target overwritten with the save.
TEST_F(KemriTest, ASaveNeverWritesThroughALinkPlantedBesideTheFile) {
  test::TempDir elsewhere;
  for (auto file : {Main, Settings}) {
    SCOPED_TRACE(FileOf(file));
    const std::string victim = (elsewhere.path() / ("victim-" + FileOf(file))).string();
    std::ofstream(victim) << "precious";
    std::filesystem::create_symlink(victim, dir.File(FileOf(file) + ".tmp"));
    K::Save(file, "GameData", std::string("the save"));
    K::Save(file, "GameData", std::string("the save again"));
    EXPECT_EQ(Read(victim), "precious");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File(FileOf(file) + ".tmp")));
    EXPECT_EQ(dir.TemporariesOf(FileOf(file)), 0);
    K::Reset();
    EXPECT_EQ(K::Load<std::string>(file, "GameData"), "the save again");
  }
}

// The file itself a link: the save replaces the link with a file and leaves its target alone.
TEST_F(KemriTest, AFileThatIsALinkIsReplacedNotWrittenThrough) {
  test::TempDir elsewhere;
  std::ofstream((elsewhere.path() / "victim").string()) << "precious";
  std::filesystem::create_symlink((elsewhere.path() / "victim").string(), dir.File(FileOf(Settings)));
  K::Save(Settings, "EnabledSE", false);
  EXPECT_EQ(Read((elsewhere.path() / "victim").string()), "precious");
  EXPECT_FALSE(std::filesystem::is_symlink(dir.File(FileOf(Settings))));
  EXPECT_TRUE(std::filesystem::is_regular_file(dir.File(FileOf(Settings))));
}

// Temporaries a killed writer left behind go at the next save (nothing else is touched).
TEST_F(KemriTest, LeftoverTemporariesAreCleanedUp) {
  K::Save(Main, "GameData", std::string("v1"));
  dir.Write(FileOf(Main) + ".tmp-AbC123", "half a save");
  dir.Write(FileOf(Main) + ".tmp-notours", "someone else's");
  K::Save(Main, "GameData", std::string("v2"));
  EXPECT_EQ(dir.TemporariesOf(FileOf(Main)), 0);
  EXPECT_TRUE(dir.Exists(FileOf(Main) + ".tmp-notours"));
}

// A FIFO opened for reading once blocked for ever. Now it is seen for what it is: for the
// progress file an error (and set aside at the next save), for settings the defaults.
TEST_F(KemriTest, AFifoInsteadOfAFileIsReportedNotWaitedOn) {
  ASSERT_EQ(::mkfifo(dir.File(FileOf(Main)).c_str(), 0644), 0);
  ASSERT_EQ(::mkfifo(dir.File(FileOf(Settings)).c_str(), 0644), 0);
  try {
    K::Exists(Main, "GameData");
    FAIL() << "a FIFO is no progress file";
  } catch (const StorageException& e) {
    EXPECT_NE(std::string(e.what()).find("not a regular file"), std::string::npos) << e.what();
  }
  LogCapture log;
  EXPECT_TRUE(K::LoadOrDefault<bool>(Settings, "Vibration", true));
  EXPECT_TRUE(log.Contains("not a regular file"));
  K::Save(Main, "GameData", std::string("fresh"));
  EXPECT_TRUE(std::filesystem::is_fifo(dir.File(FileOf(Main) + ".broken")));
  EXPECT_TRUE(std::filesystem::is_regular_file(dir.File(FileOf(Main))));
}

}  // namespace
}  // namespace wobu
