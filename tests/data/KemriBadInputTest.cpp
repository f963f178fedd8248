// Files and backups that are damaged, cut short, binary or huge never crash the game: a
// settings file gives defaults, any other file raises once and then reads empty.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "data/KemriStorageManager.h"
#include "data/KemriTestSupport.h"
#include "engine/base/Random.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefsDatabase.h"

namespace wobu {
namespace {

using test::KemriTest;
using K = KemriStorageManager;
constexpr auto Main = KemriStorageFilename::Main_Data;
constexpr auto Settings = KemriStorageFilename::Settings_Data;

// JSON inside JSON: each entry of the outer list pairs a tag with a text, and that text is again
// JSON with the value in a list of one. Vibration is stored as false so that tests can tell it
// from the default true.
const std::string kValid = R"({"target":[{"tag":"GameData","data":"{\"target\":[\"record\"]}"},)"
                           R"({"tag":"Vibration","data":"{\"target\":[false]}"}]})";

// The same seed and length give the same bytes, so a failing case can be repeated.
std::string RandomBytes(uint64_t seed, std::size_t n) {
  Random random(seed);
  std::string out(n, '\0');
  for (auto& c : out) c = static_cast<char>(random.NextInt(256));
  return out;
}

struct BadFile {
  const char* name;
  std::string bytes;
};

std::vector<BadFile> BadFiles() {
  std::string flipped = kValid;
  flipped[0] = static_cast<char>(flipped[0] ^ 0x01);  // '{' becomes 'z'
  std::string badUtf8 = kValid;
  // The bytes 0xff and 0xfe never occur in UTF-8. They replace part of a text value, so the JSON
  // structure around them stays whole and only the encoding is wrong.
  badUtf8.replace(badUtf8.find("record"), 6, "rec\xff\xfe");
  return {
      {"empty", ""},
      {"truncated", kValid.substr(0, kValid.size() / 2)},
      {"cut before the last brace", kValid.substr(0, kValid.size() - 1)},
      {"bit-flipped", flipped},
      {"binary", RandomBytes(7, 4096)},
      {"zeros", std::string(1024, '\0')},
      {"a list", "[]"},
      {"an empty object", "{}"},
      {"target not a list", R"({"target":5})"},
      {"entries not objects", R"({"target":[1,2]})"},
      {"tag not text", R"({"target":[{"tag":1,"data":"x"}]})"},
      {"entry without data", R"({"target":[{"tag":"GameData"}]})"},
      {"not UTF-8", badUtf8},
      {"trailing garbage", kValid + "}"},
  };
}

TEST_F(KemriTest, BadMainFilesRaiseOnceThenReadEmpty) {
  for (const auto& bad : BadFiles()) {
    SCOPED_TRACE(bad.name);
    K::Reset();
    dir.Write(FileOf(Main), bad.bytes);
    // The first access after Reset has to read the file and raises. From then on the file counts
    // as empty, so Exists answers false, while Load still throws because the tag is not there.
    EXPECT_THROW(K::Exists(Main, "GameData"), StorageException);
    EXPECT_FALSE(K::Exists(Main, "GameData"));
    EXPECT_THROW(K::Load<std::string>(Main, "GameData"), StorageException);
  }
}

TEST_F(KemriTest, BadSettingsFilesGiveDefaultsSilently) {
  for (const auto& bad : BadFiles()) {
    SCOPED_TRACE(bad.name);
    K::Reset();
    dir.Write(FileOf(Settings), bad.bytes);
    // The default is true and the undamaged file holds false, so true shows that the default was
    // used.
    EXPECT_NO_THROW(EXPECT_TRUE(K::LoadOrDefault<bool>(Settings, "Vibration", true)));
    EXPECT_NO_THROW(EXPECT_FALSE(K::Exists(Settings, "Vibration")));
  }
}

TEST_F(KemriTest, HugeFilesAreRefusedWithoutReadingThem) {
  // Sparse: larger than any save could be, yet takes no space.
  for (auto file : {Main, Settings}) {
    K::Reset();
    const std::string path = K::FilePath(file);
    dir.Write(FileOf(file), "");
    // truncate lengthens the empty file to one byte over the limit, the smallest size that must be
    // refused.
    ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(K::MaxFileSize) + 1), 0);
    if (file == Main) {
      try {
        K::Exists(Main, "GameData");
        FAIL();
      } catch (const StorageException& e) {
        EXPECT_EQ(e.kind(), StorageException::Kind::Io);
        // The size error must reach the caller as an errno value, not as a parse failure.
        EXPECT_EQ(e.code().value(), EFBIG);
      }
    } else {
      EXPECT_TRUE(K::LoadOrDefault<bool>(Settings, "Vibration", true));
    }
  }
}

TEST_F(KemriTest, LargeAndUnusualButValidFilesLoad) {
  const std::string big(8 * 1024 * 1024, 'r');
  K::Save(Main, "GameData", big);
  // Drops the cached list; without this, Load could answer from memory and the file would not be
  // tested.
  K::Reset();
  EXPECT_EQ(K::Load<std::string>(Main, "GameData"), big);

  K::Reset();
  dir.Write(FileOf(Settings), "\xef\xbb\xbf" + kValid);  // a byte-order mark some editors add
  // Getting false proves the file was parsed, since a refused file would give the default true.
  EXPECT_FALSE(K::LoadOrDefault<bool>(Settings, "Vibration", true));
  K::Reset();
  dir.Write(FileOf(Settings), " \n\t" + kValid + "\n");
  EXPECT_FALSE(K::LoadOrDefault<bool>(Settings, "Vibration", true));
}

TEST_F(KemriTest, BackupValuesOfAnyBytesAndSizeRoundTrip) {
  // The explicit length 10 keeps the zero byte and what follows it (3 + 1 + 6); without it the
  // string would end after "nul".
  const std::string values[] = {"", RandomBytes(3, 5000), std::string(6 * 1024 * 1024, 'b'),
                                std::string("nul\0inside", 10), "日本語"};
  for (const auto& value : values) {
    K::SaveBackup(Main, "GameData", value);
    // Closing makes the next call open the store again, so the value has to come from what was
    // stored.
    PlayerPrefs::Close();
    EXPECT_TRUE(K::ExistsBackup(Main, "GameData"));
    EXPECT_EQ(K::LoadBackup(Main, "GameData"), value) << value.size();
  }
}

TEST_F(KemriTest, BackupsThatAreNotTextOrAbsentAreErrors) {
  EXPECT_THROW(K::LoadBackup(Main, "GameData"), StorageException);
  // Puts a number under the key the backup uses. The key is present, so ExistsBackup is true, and
  // the mismatch shows only on loading.
  PlayerPrefs::SetInt(K::BackupKey(Main, "GameData"), 5);
  EXPECT_TRUE(K::ExistsBackup(Main, "GameData"));
  try {
    K::LoadBackup(Main, "GameData");
    FAIL();
  } catch (const StorageException& e) {
    EXPECT_EQ(e.kind(), StorageException::Kind::WrongType);
  }
}

TEST_F(KemriTest, DamagedKeyValueFileLosesOnlyTheBackup) {
  K::SaveAndBackup(Main, "GameData", "record");
  PlayerPrefs::Close();
  // The store is closed before its files are touched. The write-ahead log and its shared-memory
  // file go too, as a leftover log could bring back pages of the old database.
  for (const char* suffix : {"-wal", "-shm"}) std::filesystem::remove(dir.File(std::string(PrefsDatabase::FileName) + suffix));
  dir.Write(PrefsDatabase::FileName, RandomBytes(11, 8192));
  // A damaged store counts as having no backup and does not throw; the main copy lives in its own
  // file and is still read below.
  EXPECT_FALSE(K::ExistsBackup(Main, "GameData"));
  K::Reset();
  EXPECT_EQ(K::Load<std::string>(Main, "GameData"), "record");
  K::SaveBackup(Main, "GameData", "record");  // a new store takes the next backup
  PlayerPrefs::Close();
  EXPECT_EQ(K::LoadBackup(Main, "GameData"), "record");
}

}  // namespace
}  // namespace wobu
